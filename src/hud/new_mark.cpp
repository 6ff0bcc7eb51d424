#include "hud/new_mark.h"

#include "engine/sprites/gx_sprite.h"
#include "engine/sprites/sprite_manager.h"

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
    if (m_badge || !m_button) return;

    hxGxSprite* badge = hxSpriteManager::getInstance()->makeGxsprite("ui/ui_238");
    if (!badge) return;
    badge->setAnchorPoint(kAnchorTopRight);
    badge->setPosition(m_corner);
    badge->setScale(m_scale);
    m_button->addChild(badge, m_zOrder);
    m_badge = badge;
}

bool NewMarkTimer::isDue(float dt) {
    m_remainingSeconds -= dt;
    if (m_remainingSeconds > 0) return false;
    m_remainingSeconds = kCheckIntervalSeconds;
    return true;
}
