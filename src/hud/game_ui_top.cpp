/*
 * Builds its children once in initGameUi and then lives on the frame tick: update polls the gifts
 * and achievements for the new marks and counts down to the next gift box. The population gauge is
 * not polled and moves when updatePopulationInfo is called. showAddResourceEffect takes its
 * positions from the resource bar, so it needs initGameUi to have run. The countdown is kept in
 * the player's record and not in the layer, so a new layer goes on from where the last one
 * stopped.
 */
#include "hud/game_ui_top.h"

#include "engine/logger.h"
#include "engine/ui/layout.h"
#include "engine/ui/number_display.h"
#include "flow/achievement_manager.h"
#include "flow/dev/state_test_page.h"
#include "flow/states/state_switch.h"
#include "hud/displays/layer_buff.h"
#include "hud/displays/layer_earth_population.h"
#include "hud/displays/layer_game_resource.h"
#include "hud/displays/layer_spawn_info.h"
#include "hud/displays/random_gift_box_in_menu.h"
#include "hud/z_order.h"
#include "online/gift_data.h"
#include "platform/actions/actions.h"
#include "progress/save.h"
#include "windows/dialogs/account/window_config.h"
#include "windows/dialogs/account/window_message.h"
#include "windows/dialogs/account/window_ranking.h"
#include "windows/dialogs/game/window_achievement.h"

using namespace platform;

namespace {

constexpr int kGiftBoxZ = 9999;
// Above kGiftBoxZ, so a gain is drawn over a gift box that crosses it.
constexpr int kGainTextZ = 10000;

// Design units, measured from the window's top edge and the side that the part hugs.
constexpr float kLeftMargin = 2;
constexpr float kGaugeTopMargin = 4;
constexpr double kGaugeScale = 0.85;
constexpr float kSpawnInfoDrop = 112;
constexpr float kSideButtonDrop = 165;

struct SideButton {
    hxGameUiTop::Button id;
    const char* sprite;
    // From the window's right edge to the button's centre, in design units.
    float fromRight;
    double scale;
};

// The centres stand 54 units apart, so a further button to the left would go at 245.
constexpr SideButton kSideButtons[] = {
    {hxGameUiTop::Button::Settings, "ui/ui_113", 29, 0.6},
    {hxGameUiTop::Button::Message, "ui/ui_375", 83, 0.67},
    {hxGameUiTop::Button::Ranking, "ui/ui_340", 137, 0.67},
    {hxGameUiTop::Button::Achievement, "ui/ui_339", 191, 0.67},
};

// The fractions of the screen's scale are taken in double precision, as the layout has always had them.
float scaledBy(double fraction, float s) {
    return static_cast<float>(fraction * s);
}
constexpr Vec2 kNewMarkCorner{78, 78};

constexpr int kShownAssets = getAssetBit(Asset::Intelligence) | getAssetBit(Asset::Heart) | getAssetBit(Asset::Soul);

constexpr ui::TextStyle kGainStyle{
    .size = 24, .align = HAlign::Center, .vAlign = VAlign::Center, .outline = {ui::kDarkOutline.color, 2}};
constexpr Vec2 kGainFromRowCorner{-188, -28};
constexpr float kGainRise = 48;
constexpr float kGainRiseSeconds = 1;
constexpr float kGainHoldSeconds = 0.2f;
constexpr float kGainFadeSeconds = 1;

}  // namespace

hxGameUiTop::hxGameUiTop() {
    // Set at construction, before initGameUi has built the gauge and the bar, so a caller in
    // between would still find those two null.
    g_gameUiTop = this;
}

void hxGameUiTop::initGameUi() {
    initInfoUi();
    initMenu();
    initTestPage();
    updateSubMenuNewMark(0);
    scheduleUpdate();
}

void hxGameUiTop::initInfoUi() {
    const float s = ui::scale();
    const float top = ui::windowSize().height;

    // The plate's lower edge. Its height takes both kGaugeScale and the screen's scale because the
    // plate is drawn shrunk; the margin above it takes the screen's scale alone.
    const auto gaugeTop =
        static_cast<float>(top - hxLayerEarthPopulation::kPlateSize.height * kGaugeScale * s - kGaugeTopMargin * s);
    m_populationGauge = create<hxLayerEarthPopulation>();
    m_populationGauge->initLayer("ui/ui_population", "ui/ui_63", playerRecord().getRequireKillPopulation());
    ui::place(this, m_populationGauge, {.at = {kLeftMargin * s, gaugeTop}, .scale = scaledBy(kGaugeScale, s)});
    // Has to follow the gauge's creation, since it writes through m_populationGauge.
    updatePopulationInfo();

    m_resourceBar = hxLayerGameResource::make(kShownAssets, hxLayerGameResource::kDefaultPos);
    addChild(m_resourceBar);
    addChild(create<hxLayerBuff>());
    ui::place(this, create<hxLayerSpawnInfo>(), {.at = {kLeftMargin * s, top - kSpawnInfoDrop * s}, .scale = s});
}

void hxGameUiTop::initMenu() {
    const float s = ui::scale();
    const Size window = ui::windowSize();

    auto* menu = create<Menu>();
    for (const SideButton& side : kSideButtons) {
        // At scale 1 in a window of 960 by 640 the settings button is centred at (931, 475); at
        // scale 2 in one of 1920 by 1280, at (1862, 950).
        const Vec2 centre{window.width - side.fromRight * s, window.height - kSideButtonDrop * s};
        // The id given here is what menuCallback reads back as the item's local z order, so
        // restacking a button would change what it opens.
        MenuItem* button = makeMenu(menu, ui::makeSprite(side.sprite), static_cast<int>(side.id), centre,
                                    [this](MenuItem* sender) { menuCallback(sender); });
        button->setAnchorPoint(kAnchorCentre);
        button->setScale(scaledBy(side.scale, s));
        // The marks are bound to their buttons here, which is why initGameUi refreshes them only
        // after initMenu.
        if (side.id == Button::Message) m_messageMark = NewMark(button, kNewMarkCorner);
        if (side.id == Button::Achievement) m_achievementMark = NewMark(button, kNewMarkCorner);
    }
    addChild(menu);
}

void hxGameUiTop::menuCallback(MenuItem* sender) {
    hxLogger::log(LogLevel::Debug, "hxGameUiTop::menuCallback click=%d", sender->getLocalZOrder());
    // An id without a case does nothing. The dialogs are handed this layer's parent, so the layer
    // must already be in the scene when a button is pressed.
    switch (static_cast<Button>(sender->getLocalZOrder())) {
        case Button::Settings: hxWindowConfig::make(getParent(), kDialogZ); break;
        case Button::Message: hxWindowMessage::make(getParent(), kDialogZ); break;
        case Button::Ranking: hxWindowRanking::make(getParent(), kDialogZ); break;
        case Button::Achievement: hxWindowAchievement::make(getParent(), kDialogZ); break;
        case Button::TestPage:
            ui::playSound(ui::kSoundDing);
            switchState<hxStateTestPage>();
            break;
    }
}

void hxGameUiTop::update(float dt) {
    updateSubMenuNewMark(dt);
    updateShowRandomGiftBox(dt);
}

void hxGameUiTop::updateSubMenuNewMark(float dt) {
    // The timer is fed the elapsed time and ends most calls here, so the achievements are not
    // queried on every frame.
    if (!m_newMarkTimer.isDue(dt)) return;
    m_messageMark.setShown(g_gift_size > 0);
    m_achievementMark.setShown(hxAchievementManager::getInstance()->isExistNotReceivedRewardAchievement());
}

void hxGameUiTop::updateShowRandomGiftBox(float dt) {
    hxGameProgressData& progress = playerRecord();
    // Runs on even while a box is out, and may go below zero. With 5 seconds left and a box that
    // stays for 20, it reaches -15, and the next box comes on the frame after the one that removes
    // the old box.
    progress.remainGetRandomGiftBoxTime -= dt;
    if (!m_giftBoxes.empty()) {
        updateRandomGiftBox(dt);
        return;
    }
    // The countdown runs only during play, so a player who has been away for a day gets a box at once.
    const bool isOverdue = progress.lastSpawnRandomGiftBoxTime.getPassSeconds() >= kSecondsPerDay;
    if (isOverdue || progress.remainGetRandomGiftBoxTime <= 0) spawnRandomGiftBox();
}

void hxGameUiTop::updateRandomGiftBox(float /*dt*/) {
    // A box leaves the layer and the list in the same pass. The list holds bare pointers, so an
    // entry that outlived removeChild could dangle.
    std::erase_if(m_giftBoxes, [this](hxRandomGiftBoxInMenu* box) {
        if (!box->isNeedRemove()) return false;
        removeChild(box);
        return true;
    });
}

// Does not look for a box that is already out: updateShowRandomGiftBox has done so, while a direct
// call adds one more to the list.
void hxGameUiTop::spawnRandomGiftBox() {
    hxSave* save = hxSave::getInstance();
    // Renews the times that updateShowRandomGiftBox tests; otherwise the next box would follow as
    // soon as this one was gone.
    save->getGameProgressDataRef().initGetRandomGiftBoxTime();

    auto* box = create<hxRandomGiftBoxInMenu>();
    addChild(box, kGiftBoxZ);
    box->initGiftBox();
    m_giftBoxes.push_back(box);
    save->reserveSaveGame();
}

void hxGameUiTop::updatePopulationInfo() {
    m_populationGauge->setValue(playerRecord().killedPopulation);
}

void hxGameUiTop::showAddResourceEffect(const hxGameResourceData& gained) {
    // Stops after the slots for which the bar has a position. An asset with an amount of zero is
    // passed over, so a gain of one kind floats one text.
    for (const Asset asset : std::span(kAssetSlots).first(hxLayerGameResource::kPositionCount)) {
        if (const long long amount = gained.getValue(asset)) showGain(m_resourceBar->getResourceShowPos(asset), amount);
    }
}

void hxGameUiTop::showGain(Vec2 rowCorner, long long amount) {
    const float s = ui::scale();
    Label* text = ui::addLabel(this, "+" + number_fmt(amount, ','), kGainStyle.scaled(),
                               {.at = rowCorner + kGainFromRowCorner * s, .anchor = kAnchorCentre, .z = kGainTextZ});
    // The text starts 28 units below the row's corner and ends 20 above it. The rise takes 1
    // second and the fade 1.2 with its delay, so the text stands still for the last 0.2 before it
    // is removed. No pointer to it is kept.
    Action* rise = act::moveBy(kGainRiseSeconds, {0, kGainRise * s});
    Action* fade = act::sequence({act::delay(kGainHoldSeconds), act::fadeOut(kGainFadeSeconds)});
    text->runAction(act::sequence({act::together({rise, fade}), act::removeSelf()}));
}
