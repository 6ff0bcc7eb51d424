/*
 * Puts the stage title at the top of the screen and passes touches and frame time on to the touch
 * weapon. The constructor creates the weapon and publishes the layer through g_gameUi. initGameUi
 * must follow while a stage is current, because the title is read from it without a null check,
 * and it is built just once.
 */
#include "hud/game_ui.h"

#include "battle/skills/touch_weapon.h"
#include "battle/stage/stage_progress.h"
#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr ui::TextStyle kTitleStyle{
    .size = 22, .area = {256, 28}, .align = HAlign::Center, .vAlign = VAlign::Center, .outline = ui::kThickGreyOutline};
constexpr float kTitleDrop = 76;

// An ordinary stage is numbered by the game's current index, a dungeon by the level that the
// player's record holds for its type.
std::string getStageTitle(const hxStageData& stage) {
    if (!stage.isDungeon) return formatText(getText("msg_000001"), hxGame::getInstance()->getCurrentStageIndex());
    const auto& dungeon = playerRecord().dungeonProgressData[stage.dungeonType];
    return formatText(getText("msg_000057"), dungeon.dungeonProgressLevel);
}

}  // namespace

hxGameUi::hxGameUi() : m_touchWeapon(std::make_unique<hxTouchWeapon>()) {
    g_gameUi = this;
}

// Defined here because the header only declares hxTouchWeapon, and unique_ptr needs the complete
// type to delete it.
hxGameUi::~hxGameUi() = default;

void hxGameUi::initGameUi() {
    addListener({.onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                 .onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                 .onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); }});
    initInfoUi();
    addDebugMenu();
    scheduleUpdate();
}

void hxGameUi::initInfoUi() {
    const Size window = ui::windowSize();
    // The drop grows with the UI scale: at a scale of 2 the title's top edge lies 152 pixels below
    // the window's.
    const Vec2 top{window.centre().x, window.height - kTitleDrop * ui::scale()};
    ui::addLabel(this, getStageTitle(hxStageProgress::getCurrent()->getCurrentStageData()), kTitleStyle,
                 {.at = top, .anchor = kAnchorTop, .scale = ui::scale()});
}

void hxGameUi::update(float dt) {
    m_touchWeapon->update(dt);
}

bool hxGameUi::onTouchBegan(const Touch& touch) {
    m_touchWeapon->onTouchBegan(touch);
    // Claims the touch, so that its moves and its end arrive here as well.
    return true;
}

void hxGameUi::onTouchMoved(const Touch& touch) {
    m_touchWeapon->onTouchMoved(touch);
}

void hxGameUi::onTouchEnded(const Touch& touch) {
    m_touchWeapon->onTouchEnded(touch);
}

void hxGameUi::menuCallback(MenuItem* sender) {
    hxLogger::log(LogLevel::Debug, "hxGameUi::menuCallback click=%d", sender->getLocalZOrder());
}
