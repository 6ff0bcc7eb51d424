// What the sprite list and the sprite frame share: they have no clock of their own, and leave all that concerns
// animation to their members.
#pragma once

#include "engine/sprites/gx_sprite_group.h"

class hxGxSpriteContainer : public hxGxSpriteGroup {
public:
    /// True for the sprite frame too, so it does not license a cast to hxGxSpriteList.
    bool isSpriteList() const override { return true; }

    bool isEndAnimation() const override { return m_current && m_current->isEndAnimation(); }
    int getFrameId() const override { return m_current ? m_current->getFrameId() : 0; }
    int getEndFrameId() const override { return m_current ? m_current->getEndFrameId() : 0; }
    void setLoopCnt(int count) override {
        if (m_current) m_current->setLoopCnt(count);
    }

    void setAnimationRatio(float ratio) override { forward(&hxGxSprite::setAnimationRatio, ratio); }
    void setUseAnimationAlpha(bool use) override { forward(&hxGxSprite::setUseAnimationAlpha, use); }
};
