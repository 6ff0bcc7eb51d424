/*
 * Counts a finished conquest, pays its rewards, sends its figures out and draws them as labels,
 * then clears the cycle so that the next can start. initLayer runs these steps in a fixed order:
 * recordBests stores the region and the duration in members, and the analytics and labels read
 * them afterwards. The reset is left to update, after a few seconds, or to the OK button,
 * whichever comes first, and a flag lets it happen once. Code that reads the old cycle must
 * therefore run inside initLayer, before either of them.
 */
#include "flow/layer_conquer_success.h"

#include <algorithm>
#include <bit>
#include <span>

#include "data/string_manager.h"
#include "engine/screen.h"
#include "engine/sprites/gx_sprite.h"
#include "engine/sprites/sprite_manager.h"
#include "engine/text_format.h"
#include "engine/ui/number_display.h"
#include "engine/ui/time_display.h"
#include "engine/ui/widget_makers.h"
#include "flow/bgm.h"
#include "flow/game.h"
#include "flow/game_result.h"
#include "flow/trophy.h"
#include "flow/tutorial_bits.h"
#include "hud/layer_show_get_bonus.h"
#include "hud/layer_zombie_message.h"
#include "hud/z_order.h"
#include "online/analytics.h"
#include "online/network_commands.h"
#include "online/qv_log.h"
#include "platform/base/numeric.h"
#include "platform/scene/director.h"
#include "progress/object_ids.h"
#include "progress/save.h"

using namespace platform;

namespace {

// Both the amount that is paid and the number in the message, so the two cannot disagree.
constexpr int kConquestPoints = 1;
constexpr long long kBaseIntelligence = 30;
// The cap includes the base, so it is reached at 14 billion souls: 30 + 70.
constexpr long long kMostIntelligence = 100;
constexpr long long kSoulsPerIntelligence = 200'000'000;
constexpr int kTenthConquest = 10;
// Inclusive: a conquest in region 5 still counts as early, one in region 6 does not.
constexpr int kLastEarlyRegion = 5;
// Used twice: as the time given to showRewards and as the wait in update before the reset.
constexpr float kRewardSeconds = 3;

constexpr Color4B kBackground{51, 51, 51, 255};
constexpr float kWorldMapWidth = 960;
// In the map's own units, since the banner is the map's child: 480 is half of the map width of
// 960, so the banner stays centred at other window widths.
constexpr Vec2 kBannerOnMap{480, 400};

constexpr hxColorF kFigureColor{0.933333f, 0.909804f, 0.882353f, 1};
constexpr hxColorF kHeaderColor{0.980392f, 0.733333f, 0, 1};
constexpr Vec2 kLineArea{560, 128};

// A block of centred lines. The summary stands at fixed depths below the top of the screen; the details hang a
// number of line steps below the first of them.
struct Block {
    int fontSize;
    VAlign align;
    Vec2 anchor;
    int zOrder;
    // Turns the place of a line into a y coordinate, so that addLines can serve both blocks
    // without knowing their units.
    float (*getY)(float windowHeight, float place);
};

// y grows upwards, so a depth is subtracted. In a window 1920 high with a scale of 1.5, depth 300
// gives 1920 - 450 = 1470.
float getSummaryY(float windowHeight, float depth) {
    return windowHeight - depth * g_defaultScale.x;
}

// Fractions of a step are allowed and make gaps. With a window height of 1280 and a scale of 1,
// the first line is at 836, step 2 at 782 and step 7.5 at 633.5.
float getDetailY(float windowHeight, float steps) {
    constexpr float kFirstDepth = 444;
    constexpr float kLineStep = 27;
    const float first = windowHeight - kFirstDepth * g_defaultScale.x;
    return first + -steps * (kLineStep * g_defaultScale.x);
}

// The text area is 128 high, far more than the distance between two lines, so neighbouring areas
// overlap and the alignment inside them decides where the text stands. Anchor and alignment must
// agree: here y is the middle of a line, in kDetails its top.
constexpr Block kSummary{30, VAlign::Center, kAnchorCentre, 2, getSummaryY};
constexpr Block kDetails{22, VAlign::Top, kAnchorTop, 1, getDetailY};

struct Line {
    float place;  // A depth for the summary, a number of steps for the details.
    std::string text;
    hxColorF color = kFigureColor;
};

void addLines(Node& parent, const Block& block, std::initializer_list<Line> lines) {
    const float scale = g_defaultScale.x;
    const Size window = parent.getContentSize();
    for (const Line& line : lines) {
        Label* label = makeTextLabel(line.text, line.color, TEXTURE_FONT_NAME(true), getTextureFontSize(block.fontSize),
                                     kLineArea * scale, HAlign::Center, block.align, true);
        label->setOutline(withAlpha(kBlack), 1);
        label->setAnchorPoint(block.anchor);
        label->setPosition(window.width / 2, block.getY(window.height, line.place));
        parent.addChild(label, block.zOrder);
    }
}

std::string amountText(const char* key, long long amount) {
    return formatTextWithin(kLongFormattedTextSize, getText(key), number_fmt(amount, ','));
}

std::string durationText(const char* key, long long seconds) {
    return formatTextWithin(kLongFormattedTextSize, getText(key), getSmallTimeString(seconds));
}

// The figure travels as text in the event's second argument, while the numeric argument stays 0.
void trackFigure(const std::string& category, long long figure) {
    analyticsTrackEvent(category, std::to_string(figure), "", 0);
}

// A running buff is reported under its source with the whole minutes left: 150 seconds give 2, and
// 45 give 0 but keep the source. A buff that has run out is sent as "none" with 0.
void trackBuff(const char* category, float secondsLeft, const char* source) {
    const bool isRunning = secondsLeft > 0;
    const char* action = isRunning ? source : "none";
    analyticsTrackEvent(category, action, action, isRunning ? truncateTo<int>(secondsLeft / 60) : 0);
}

// Runs after recordBests, so time and stage are the best of all conquests with this one included,
// not the values of this conquest alone.
void sendEventLog() {
    hxQVLog& log = *hxQVLog::getInstance();
    log.qvServerLog("CONQUEST", "", "count", playerRecord().conquerCount);
    log.qvServerLog("CONQUEST", "", "time", static_cast<int>(playerRecord().gamePlayStatistics.minConquerTime));
    log.qvServerLog("CONQUEST", "", "stage", playerRecord().gamePlayStatistics.maxProgressStage);
    log.sendServeLog();
}

}  // namespace

bool hxLayerConquerSuccess::init() {
    return ColorLayer::init(kBackground);
}

// A second call would count and pay the same conquest again.
void hxLayerConquerSuccess::initLayer(bool isWin) {
    hxBGM::getInstance()->stop();
    // Back to normal speed, so that the seconds counted in update are neither stretched nor
    // shortened.
    Director::get().scheduler().setTimeScale(1);
    setAnchorPoint(kAnchorBottomLeft);

    addWorldMap(isWin);
    initShowRewardAndInitConquer();
    // Needs the members that recordBests fills during the reward step; before that the region is
    // still -1 and the duration 0.
    initShowStatistics();
    showMessage(Message::Conquest, formatText(getText("msg_000017"), kConquestPoints));
    sendEventLog();
    scheduleUpdate();
}

void hxLayerConquerSuccess::addWorldMap(bool isWin) {
    hxGxSprite* map = hxSpriteManager::getInstance()->makeGxsprite("ui/world_map");
    // Without the map the banner is left out too, as it has no parent to hang on; the rewards and
    // figures follow regardless.
    if (!map) return;
    map->setAnchorPoint(kAnchorTopLeft);
    map->setPosition(0, getContentSize().height);
    map->setScale(getContentSize().width / kWorldMapWidth);
    addChild(map);

    hxGxSprite* banner = hxSpriteManager::getInstance()->makeGxsprite(getResultBannerId(isWin));
    if (!banner) return;
    banner->setAnchorPoint(kAnchorCentre);
    banner->setPosition(kBannerOnMap);
    map->addChild(banner);
}

void hxLayerConquerSuccess::initShowRewardAndInitConquer() {
    // Raised before it is read, so the first conquest is number 1 in the tests below, in the
    // ranking and on the label.
    const int conquests = ++playerRecord().conquerCount;
    if (conquests == 1) netCheckAndSendCompleteTutorial(TutorialBit::FirstConquest, false);
    if (conquests == kTenthConquest) netCheckAndSendCompleteTutorial(TutorialBit::TenthConquest, false);

    // Runs while the souls are still there, because the amount depends on how many the player
    // holds.
    grantIntelligence();
    // Must come before the ranking and the region test: m_conquestRegion starts at -1, which would
    // pass as an early region.
    recordBests();
    hxSave::getInstance()->addAsset(Asset::ConquestPoint, kConquestPoints);

    const hxGamePlayStatistics& statistics = playerRecord().gamePlayStatistics;
    netSendRankingScore({{kRankingConquestCount, conquests},
                         {kRankingBestConquestTime, statistics.minConquerTime},
                         {kRankingHighestStage, statistics.maxProgressStage},
                         {kRankingTotalIntelligence, statistics.total_intelligence}});
    if (m_conquestRegion <= kLastEarlyRegion) {
        hxGame::getInstance()->unlockAchievement(Trophy::EarlyConquest);
        netCheckAndSendCompleteTutorial(TutorialBit::EarlyConquest, false);
    }
    reportToAnalytics();
}

// The souls that the reset is about to take are worth something.
void hxLayerConquerSuccess::grantIntelligence() {
    hxSave& save = *hxSave::getInstance();
    // Whole steps of 200 million souls count: 5 billion give 30 + 25 = 55, 199 million give the
    // bare 30, and 20 billion would give 130 and are cut to 100.
    const long long amount =
        std::min(kBaseIntelligence + save.getAsset(Asset::Soul) / kSoulsPerIntelligence, kMostIntelligence);
    save.addAsset(Asset::Intelligence, amount);
    showRewards({hxBonusData::makeAsset(Asset::Intelligence, amount)}, kRewardSeconds, this, kOverlayZ);
}

void hxLayerConquerSuccess::recordBests() {
    hxGamePlayStatistics& statistics = playerRecord().gamePlayStatistics;
    m_conquestRegion = playerRecord().currentRegion;
    statistics.maxProgressStage = std::max(statistics.maxProgressStage, m_conquestRegion);

    // A start that was never stamped gives a negative duration, which is no record.
    m_conquestSeconds = playerRecord().startConquerTime.getPassSeconds();
    // A negative minConquerTime means that there is no record yet, so the first valid duration is
    // taken whatever its length. Later ones must be shorter: with a record of 7200, 7100 replaces
    // it and another 7200 does not.
    if (m_conquestSeconds >= 0 && (statistics.minConquerTime < 0 || m_conquestSeconds < statistics.minConquerTime)) {
        statistics.minConquerTime = m_conquestSeconds;
    }
}

void hxLayerConquerSuccess::reportToAnalytics() const {
    const hxGameProgressData& cycle = playerRecord();
    // Here the number goes in the third argument and the second stays empty, unlike in
    // trackFigure.
    analyticsTrackEvent("conquest_count", "", std::to_string(cycle.conquerCount), 0);
    for (int i = 0; i < kMainUpgradeCount; ++i) {
        trackFigure("conquest_main_level_" + std::to_string(i), cycle.mainUpgradeData[i].getLevel());
    }
    for (int i = 0; i < kUserZombieCount; ++i) {
        trackFigure("conquest_zombie_level_" + std::to_string(i), cycle.zombieUpgradeData[i].getLevel());
        trackFigure("conquest_zombie_grade_" + std::to_string(i), cycle.zombieUpgradeData[i].getGrade());
    }
    for (int i = 0; i < kQuestCount; ++i) {
        trackFigure("conquest_quest_level_" + std::to_string(i), cycle.questUpgradeData[i].level);
    }
    trackBuff("conquest_remain_attack_buff", cycle.remainBuffAttackSeconds, "yes");
    trackBuff("conquest_remain_speed_buff", cycle.remainBuffSpeedUpSeconds,
              cycle.remainBuffByHearts ? "hearts" : "ads");
    trackFigure("conquest_region", m_conquestRegion);
    // Whole hours, with a negative duration counted as 0: 7199 seconds give 1.
    trackFigure("conquer_hour", std::max(m_conquestSeconds, 0LL) / 3600);
}

void hxLayerConquerSuccess::initShowStatistics() {
    const hxGamePlayStatistics& statistics = playerRecord().gamePlayStatistics;
    // Saturating, so that very large totals stop at the limit instead of overflowing.
    const long long allSouls =
        saturatingAdd(saturatingAdd(statistics.total_soulGainByBattle, statistics.total_soulGainByQuest),
                      statistics.total_soulGainByShop);
    addLines(*this, kSummary,
             {{300, amountText("msg_000013", playerRecord().conquerCount)},
              {340, formatTextWithin(kLongFormattedTextSize, getText("msg_000019"), statistics.maxProgressStage)},
              {380, durationText("msg_000020", statistics.minConquerTime)}});
    // The text is formatted right here, so the later reset does not change what is on the screen.
    // The second heading stands one and a half steps below the line before it, which sets the two
    // groups apart.
    addLines(*this, kDetails,
             {{0, formatTextWithin(kLongFormattedTextSize, getText("msg_000021")), kHeaderColor},
              {1, durationText("msg_000009", m_conquestSeconds)},
              {2, formatTextWithin(kLongFormattedTextSize, getText("msg_000018"), m_conquestRegion)},
              {3, amountText("msg_000010", statistics.current_soulGainByBattle)},
              {4, amountText("msg_000015", statistics.current_soulGainByQuest)},
              {5, amountText("msg_000012", statistics.current_killed_npc[Faction::Human])},
              {6, amountText("msg_000011", statistics.current_spawn_npc[Faction::Zombie])},
              {7.5f, formatTextWithin(kLongFormattedTextSize, getText("msg_000022")), kHeaderColor},
              {8.5f, durationText("msg_000014", playerRecord().startGameTime.getPassSeconds())},
              {9.5f, amountText("msg_000023", allSouls)},
              {10.5f, amountText("msg_000024", statistics.total_killed_npc[Faction::Human])}});
}

void hxLayerConquerSuccess::showMessage(Message message, const std::string& text) {
    // The number of the message travels as the pointer value itself, 1 or 2, and
    // clickZombieMessageOkButton turns it back. It points to nothing and must not be dereferenced.
    void* userData = std::bit_cast<void*>(static_cast<std::intptr_t>(message));
    hxLayerZombieMessage::make(this, kConquestMessageZ, 0, userData)->setMessage(text, false, this, nullptr);
}

void hxLayerConquerSuccess::update(float dt) {
    m_elapsed += dt;
    // Resets and saves even if the player does not press OK. The condition stays true on later
    // frames, where the flag turns the call away.
    if (m_elapsed >= kRewardSeconds) initForConquerResetAndSave();
}

void hxLayerConquerSuccess::clickZombieMessageOkButton(void* userData) {
    const auto message = static_cast<Message>(std::bit_cast<std::intptr_t>(userData));
    if (message != Message::Conquest && message != Message::ExtraZombies) return;

    // Must come before the count, which is meant for the kinds as the reset leaves them. If the
    // timer was faster, or this is the second message, the call does nothing.
    initForConquerResetAndSave();
    const int extraKinds = getAdditionalOpenedZombiesCount();
    // The second message can follow only the first, so its own OK goes straight to startGame.
    if (message == Message::Conquest && extraKinds > 0) {
        showMessage(Message::ExtraZombies, formatText(getText("msg_000085"), extraKinds));
    } else {
        hxGame::getInstance()->startGame();
    }
}

void hxLayerConquerSuccess::initForConquerResetAndSave() {
    // Sets the flag and tests its old value in one step. Without it, the timer or the second OK
    // would reset the new cycle again.
    if (std::exchange(m_isResetDone, true)) return;
    playerRecord().gamePlayStatistics.initForConquerReset();
    playerRecord().initForConquerReset();
    // Saved after both resets, so the stored game is already that of the new cycle.
    hxSave::getInstance()->saveGame();
}

int hxLayerConquerSuccess::getAdditionalOpenedZombiesCount() const {
    // Leaves out the first kind, at index 0; a result of 0 means that there is no second message.
    const auto laterKinds = std::span(playerRecord().zombieUpgradeData).subspan(1, kUserZombieCount - 1);
    return static_cast<int>(std::ranges::count_if(laterKinds, &hxZombieUpgradeData::isOpened));
}
