/*
 * Builds a composite member by member; getSprite answers null outside the range, so
 * setMainFrameIndex with such an index leaves no main sprite.
 */
#include "engine/sprites/gx_sprite_frame.h"

hxGxSpriteFrame* hxGxSpriteFrame::create() {
    return platform::create<hxGxSpriteFrame>();
}

void hxGxSpriteFrame::addSprite(hxGxSprite* sprite, int zOrder, bool isMain) {
    addMember(sprite, zOrder);
    if (isMain || !m_current) m_current = sprite;
}

hxGxSprite* hxGxSpriteFrame::getSprite(int index) const {
    return index >= 0 && index < std::ssize(getMembers()) ? getMembers()[index].get() : nullptr;
}
