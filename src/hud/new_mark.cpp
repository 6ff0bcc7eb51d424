/*
 * Puts a badge on a button or takes it off, and paces how often its owner looks for news.
 */
#include "hud/new_mark.h"

#include "engine/ui/layout.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr float kCheckIntervalSeconds = 0.5f;

}  // namespace

NewMark::NewMark(Node* button, Vec2 corner, float scale, int zOrder)
    : m_button(button), m_corner(corner), m_scale(scale), m_zOrder(zOrder) {}

void NewMark::setShown(bool shown) {
    if (!shown) {
        if (m_badge) m_badge->removeFromParent();
        m_badge.reset();
        return;
    }
    // Showing twice adds no second badge, and a button that is gone gets none.
    if (m_badge || !m_button) return;
    m_badge = ui::addSprite(m_button.get(), kNewMarkSprite,
                            {.at = m_corner, .anchor = kAnchorTopRight, .scale = m_scale, .z = m_zOrder});
}

bool NewMarkTimer::isDue(float dt) {
    m_remainingSeconds -= dt;
    if (m_remainingSeconds > 0) return false;
    // The overshoot is not carried over: with 0.1 left, a step of 0.3 still restarts at the full
    // 0.5.
    m_remainingSeconds = kCheckIntervalSeconds;
    return true;
}
