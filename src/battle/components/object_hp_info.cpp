/*
 * Builds a hidden bar over the unit's head and refreshes it whenever the unit reports damage. A
 * wound shows the bar and restarts its clock, while update counts that clock and hides the bar
 * when it runs out. init has to come first, with the component already on its unit; until then the
 * other methods do nothing.
 */
#include "battle/components/object_hp_info.h"

#include "engine/sprites/sprite_manager.h"
#include "platform/widgets/progress_timer.h"

using namespace platform;

namespace {

constexpr char kBackgroundSprite[] = "ui/ui_148";
constexpr char kBarSprite[] = "ui/ui_149";
constexpr Vec2 kAboveHead{0, 3};
constexpr Vec2 kBuildingLift{0, 16};
constexpr float kBuildingScale = 2.0f;
constexpr Vec2 kBarTopLeft{1, 4};
constexpr float kFullPercent = 100.0f;
// Seconds after the last wound; longer than any battle.
constexpr float kHideAfter = 999999.0f;

}  // namespace

void hxObjectHpInfo::init() {
    hxGxSprite* background = hxSpriteManager::getInstance()->makeGxsprite(kBackgroundSprite);
    hxGxSprite* fill = hxSpriteManager::getInstance()->makeGxsprite(kBarSprite);
    // Leaves before either member is set, so the background alone tells the other methods whether
    // there is a bar to work with.
    if (!background || !fill) return;

    hxDefaultObject& unit = getUnit();
    Vec2 pos = unit.getHeadPos() + kAboveHead;
    m_background = background;
    m_background->setAnchorPoint(kAnchorBottom);
    if (unit.isBuilding()) {
        pos += kBuildingLift;
        m_background->setScale(kBuildingScale);
    }
    m_background->setPosition(pos);
    m_background->setVisible(false);
    unit.addChild(m_background);

    m_bar = create<ProgressTimer>(fill);
    m_bar->setType(ProgressTimer::Type::Bar);
    m_bar->setAnchorPoint(kAnchorTopLeft);
    m_bar->setPosition(kBarTopLeft);
    // With the midpoint at the left and change along x only, the bar shrinks from its right end.
    m_bar->setMidpoint({0, 0});
    m_bar->setBarChangeRate({1, 0});
    m_bar->setPercentage(kFullPercent);
    m_background->addChild(m_bar);
}

void hxObjectHpInfo::update(float dt) {
    // The clock stands still while the bar is hidden.
    if (!m_background || !m_background->isVisible()) return;
    m_visibleTime += dt;
    if (m_visibleTime >= kHideAfter) m_background->setVisible(false);
}

void hxObjectHpInfo::handleMessage(const hxMessage& message) {
    if (message.getCommand<BattleCommand>() == COMMAND_DAMAGE) updateHpBar();
}

void hxObjectHpInfo::updateHpBar() {
    if (!m_background) return;
    // Asked as "full?" and not as "wounded?": a unit without any health at all has a ratio that is not a number, and
    // shows an empty bar.
    const float ratio = getUnit().getHealthRatio();
    if (ratio >= 1.0f || getUnit().isDead()) {
        m_background->setVisible(false);
        return;
    }
    m_background->setVisible(true);
    // A unit with 30 of 120 health has a ratio of 0.25 and shows a quarter of the bar.
    m_bar->setPercentage(ratio * kFullPercent);
    m_visibleTime = 0.0f;
}
