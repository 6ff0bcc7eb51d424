// What the sprites that are made of other sprites share. The group's own node draws nothing: its position and
// visibility move and hide the members together, while every other setter is passed on to each member. One member
// is the current one and answers the questions about rectangles.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/sprites/gx_sprite.h"

class hxGxSpriteGroup : public hxGxSprite {
public:
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setSkewX(float degrees) override;
    void setSkewY(float degrees) override;
    void setRotation(float degrees) override;
    void setRotationSkewX(float degrees) override;
    void setRotationSkewY(float degrees) override;
    void setAnchorPoint(platform::Vec2 anchor) override;
    void ignoreAnchorPointForPosition(bool ignore) override;
    void setOpacity(std::uint8_t opacity) override;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    void setAlpha(float alpha) override;
    using hxGxSprite::setColor;
    void setColor(const hxColorF& color) override;
    void setBlendMode(const platform::Blend& blend) override;

    /// Leaves the group without members.
    void clearTextures(bool remove) override;

    /// While there is no member this is null, and the group's own empty box answers the questions below.
    hxGxSprite* getCurrentSprite() override { return m_current; }
    platform::Vec2 getAnchorPoint() const override;
    hxRect<float> getSpriteRect(const CVector2<float>& position) const override;
    using hxGxSprite::getCollisionRect;
    hxRect<float> getCollisionRect(const CVector2<float>& position, float scale) const override;

protected:
    using Members =
        std::vector<platform::Retained<hxGxSprite>, platform::ObjectAllocator<platform::Retained<hxGxSprite>>>;

    void addMember(hxGxSprite* sprite, int zOrder = 0);
    /// Puts the member at that place among the others, which is where the setters reach it.
    void insertMember(std::size_t place, hxGxSprite* sprite, int zOrder = 0);
    const Members& getMembers() const { return m_members; }
    /// Takes every member off the node. A subclass that refers to members forgets them here.
    virtual void removeMembers();

    template <class Setter, class... Args>
    void forward(Setter setter, const Args&... args) {
        for (const auto& member : m_members) {
            (member.get()->*setter)(args...);
        }
    }

    hxGxSprite* m_current = nullptr;

private:
    /// Held, since a member that removes itself at the end of its animation is still spoken to.
    Members m_members;
};
