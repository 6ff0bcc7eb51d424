/*
 * Counts down the two timed buffs in the player record, shows what is left of them, and sets the
 * scheduler's time scale from the speed-up. Each frame updateBuffInfo decides by the current stage
 * whether the buffs run, and turns the scaled frame time back into real seconds for both
 * countdowns. The time scale belongs to the shared scheduler and outlasts a frame, so the branches
 * that need normal speed set it back themselves.
 */
#include "hud/displays/layer_buff.h"

#include "battle/stage/stage_progress.h"
#include "engine/logger.h"
#include "engine/string_helper.h"
#include "engine/ui/layout.h"
#include "engine/ui/time_display.h"
#include "platform/base/numeric.h"
#include "platform/scene/director.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr int kAttackColumn = 0;
constexpr int kSpeedUpColumn = 1;
constexpr float kFirstIconX = 172;
constexpr float kIconsBelowTop = 104;
constexpr float kIconPitch = 48;
constexpr float kIconScale = 0.8f;

constexpr Size kLabelArea{46, 24};
constexpr ui::TextStyle kTimeStyle{
    .size = 14, .area = kLabelArea, .align = HAlign::Center, .outline = ui::kBlackOutline};
constexpr ui::TextStyle kMultiplierStyle{.size = 12,
                                         .area = kLabelArea,
                                         .align = HAlign::Center,
                                         .vAlign = VAlign::Bottom,
                                         .outline = {ui::kBlackOutline.color, 2}};
constexpr ui::Placement kMultiplierPlacement{.at = {14, 0}, .anchor = kAnchorBottomLeft};

constexpr float kNormalSpeed = 1;

Scheduler& scheduler() {
    return Director::get().scheduler();
}

}  // namespace

void hxLayerBuff::Icon::showRemaining(float seconds) const {
    picture->setVisible(true);
    time->setText(getSmallTimeStringForBuff(truncateTo<int>(seconds)));
}

bool hxLayerBuff::init() {
    initLayer();
    return true;
}

void hxLayerBuff::initLayer() {
    // Both icons have to exist before updateBuffInfo, which may touch either picture.
    m_attack = addIcon("inapp/6", kAttackColumn);
    updateSprBuffSpeedUp();
    // Both icons start shown; this first look hides those of buffs that do not run.
    updateBuffInfo(0);
    scheduleUpdate();
}

// At a ui scale of 1, column 0 lies at x = 172 and column 1 at 172 + 0.8 * 48 = 210.4. The height
// is measured down from the window's top.
hxLayerBuff::Icon hxLayerBuff::addIcon(const std::string& spriteId, int column) {
    const float s = ui::scale();
    // The icons stand side by side, each as wide as it is drawn.
    const float x = kFirstIconX * s + static_cast<float>(column) * (kIconScale * kIconPitch * s);
    const Vec2 corner{x, ui::windowSize().height - kIconsBelowTop * s};
    Node* picture = ui::addSprite(this, spriteId, {.at = corner, .anchor = kAnchorBottomLeft, .scale = kIconScale * s});
    // A child of the picture, so hiding or removing the picture takes the time with it.
    return {picture, ui::addLabel(picture, "", kTimeStyle, {})};
}

void hxLayerBuff::updateSprBuffSpeedUp() {
    if (m_speedUp.picture) m_speedUp.picture->removeFromParent();
    // Replaces the picture and the time label together, since the old label went with the old
    // picture.
    m_speedUp = addIcon("inapp/5", kSpeedUpColumn);
    ui::addLabel(m_speedUp.picture, hxStringHelper::toString(playerRecord().buffSpeedUp) + "X", kMultiplierStyle,
                 kMultiplierPlacement);
}

void hxLayerBuff::updateBuffInfo(float dt) {
    const hxStageProgress* stage = hxStageProgress::getCurrent();
    if (!stage) {
        scheduler().setTimeScale(kNormalSpeed);
        m_attack.picture->setVisible(false);
        m_speedUp.picture->setVisible(false);
        return;
    }
    // While a result shows, a speed-up goes on without being used up.
    if (stage->isEndStage()) return;
    // The buffs pause in a dungeon: this returns before the countdowns, so no time is used up and
    // the icons stay as they were.
    if (stage->getCurrentStageData().isDungeon) {
        scheduler().setTimeScale(kNormalSpeed);
        return;
    }
    // At a multiplier of 2, a real frame of 0.02 seconds arrives as 0.04; undivided, the buffs
    // would run out in half their time. The scale is read here, before updateBuffSpeedUp can
    // change it.
    const float realSeconds = dt / scheduler().getTimeScale();
    updateBuffAttackUp(realSeconds);
    updateBuffSpeedUp(realSeconds);
}

void hxLayerBuff::updateBuffAttackUp(float realSeconds) {
    float& remaining = playerRecord().remainBuffAttackSeconds;
    // Tested before the subtraction, so the value may end a little below 0: with 0.01 left, a
    // frame of 0.02 leaves -0.01, and the next frame hides the icon.
    if (remaining <= 0) {
        m_attack.picture->setVisible(false);
        return;
    }
    remaining -= realSeconds;
    m_attack.showRemaining(remaining);
}

void hxLayerBuff::updateBuffSpeedUp(float realSeconds) {
    float& remaining = playerRecord().remainBuffSpeedUpSeconds;
    // A multiplier of 0 would stop the game, and this countdown with it, for good.
    if (remaining <= 0 || playerRecord().buffSpeedUp <= 0) {
        scheduler().setTimeScale(kNormalSpeed);
        m_speedUp.picture->setVisible(false);
        return;
    }
    remaining -= realSeconds;
    // A hidden icon may carry the multiplier of an earlier speed-up, so it is built anew as it
    // comes back.
    if (!m_speedUp.picture->isVisible()) updateSprBuffSpeedUp();
    m_speedUp.showRemaining(remaining);
    // Set on every frame, so that the speed returns after a dungeon or a time without a stage has
    // put it back to normal.
    scheduler().setTimeScale(playerRecord().buffSpeedUp);
}

void hxLayerBuff::menuCallback(MenuItem* sender) {
    hxLogger::log(LogLevel::Debug, "hxLayerBuff::menuCallback click=%d", sender->getLocalZOrder());
}
