/*
 * Passes settings on to the members and answers questions through the current one. A setter
 * reaches the members present at the call, so one added later does not pick up earlier values. The
 * list holds its own reference to each member besides the node's child list, and both change
 * together when members come or go.
 */
#include "engine/sprites/gx_sprite_group.h"

void hxGxSpriteGroup::setScaleX(float scale) {
    forward(&hxGxSprite::setScaleX, scale);
}

void hxGxSpriteGroup::setScaleY(float scale) {
    forward(&hxGxSprite::setScaleY, scale);
}

void hxGxSpriteGroup::setScale(float scale) {
    for (const auto& member : m_members) {
        member->setScale(scale);
    }
}

void hxGxSpriteGroup::setScale(float scaleX, float scaleY) {
    for (const auto& member : m_members) {
        member->setScale(scaleX, scaleY);
    }
}

void hxGxSpriteGroup::setSkewX(float degrees) {
    forward(&hxGxSprite::setSkewX, degrees);
}

void hxGxSpriteGroup::setSkewY(float degrees) {
    forward(&hxGxSprite::setSkewY, degrees);
}

void hxGxSpriteGroup::setRotation(float degrees) {
    forward(&hxGxSprite::setRotation, degrees);
}

void hxGxSpriteGroup::setRotationSkewX(float degrees) {
    forward(&hxGxSprite::setRotationSkewX, degrees);
}

void hxGxSpriteGroup::setRotationSkewY(float degrees) {
    forward(&hxGxSprite::setRotationSkewY, degrees);
}

void hxGxSpriteGroup::setAnchorPoint(platform::Vec2 anchor) {
    forward(&hxGxSprite::setAnchorPoint, anchor);
}

void hxGxSpriteGroup::ignoreAnchorPointForPosition(bool ignore) {
    forward(&hxGxSprite::ignoreAnchorPointForPosition, ignore);
}

void hxGxSpriteGroup::setOpacity(std::uint8_t opacity) {
    forward(&hxGxSprite::setOpacity, opacity);
}

void hxGxSpriteGroup::setFlipX(bool flip) {
    forward(&hxGxSprite::setFlipX, flip);
}

void hxGxSpriteGroup::setFlipY(bool flip) {
    forward(&hxGxSprite::setFlipY, flip);
}

void hxGxSpriteGroup::setAlpha(float alpha) {
    m_alpha = alpha;
    forward(&hxGxSprite::setAlpha, alpha);
}

void hxGxSpriteGroup::setColor(const hxColorF& color) {
    for (const auto& member : m_members) {
        member->setColor(color);
    }
}

void hxGxSpriteGroup::setBlendMode(const platform::Blend& blend) {
    forward(&hxGxSprite::setBlendMode, blend);
}

void hxGxSpriteGroup::clearTextures(bool remove) {
    // The copy keeps the members alive once removeMembers has emptied the list, so that their
    // textures can still be dropped. Going through removeMembers also lets a subclass forget what
    // it knows of them first.
    const Members former = m_members;
    removeMembers();
    for (const auto& member : former) {
        member->clearTextures(remove);
    }
    hxGxSprite::clearTextures(remove);
}

platform::Vec2 hxGxSpriteGroup::getAnchorPoint() const {
    return m_current ? m_current->getAnchorPoint() : hxGxSprite::getAnchorPoint();
}

hxRect<float> hxGxSpriteGroup::getSpriteRect(const CVector2<float>& position) const {
    return m_current ? m_current->getSpriteRect(position) : hxGxSprite::getSpriteRect(position);
}

hxRect<float> hxGxSpriteGroup::getCollisionRect(const CVector2<float>& position, float scale) const {
    return m_current ? m_current->getCollisionRect(position, scale) : getSpriteRect(position);
}

void hxGxSpriteGroup::addMember(hxGxSprite* sprite, int zOrder) {
    insertMember(m_members.size(), sprite, zOrder);
}

// `place` runs from 0 to the number of members. It decides the order in the list, while zOrder
// goes to the node alone.
void hxGxSpriteGroup::insertMember(std::size_t place, hxGxSprite* sprite, int zOrder) {
    m_members.emplace(m_members.begin() + static_cast<Members::difference_type>(place), sprite);
    addChild(sprite, zOrder);
}

void hxGxSpriteGroup::removeMembers() {
    // The list's references outlast removeFromParent, so the loop does not meet a destroyed
    // member.
    m_current = nullptr;
    for (const auto& member : m_members) {
        member->removeFromParent();
    }
    m_members.clear();
}
