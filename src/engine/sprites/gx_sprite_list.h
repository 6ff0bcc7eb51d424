// Sprites kept under state names, such as a unit's "walk" and "attack". Only the current state's is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/gx_sprite_container.h"

class hxGxSpriteList : public hxGxSpriteContainer {
public:
    static hxGxSpriteList* create();

    /// The first sprite becomes the current one. A second sprite for a state is ignored.
    void addSprite(const std::string& state, hxGxSprite* sprite);
    /// Null when there is no such state.
    hxGxSprite* getSprite(const std::string& state) const;
    bool isExistSpriteState(const std::string& state) const { return getSprite(state) != nullptr; }

    /// Shows the state's sprite from its start. Asking for the current state changes nothing.
    void setSpriteState(const std::string& state) override;
    const std::string& getSpriteState() const { return m_state; }

    void update(float dt) override;
    void resetAnimation() override;
    void setReverseAnimation(bool reverse) override;

private:
    void removeMembers() override;

    std::string m_state;
    /// The state of each member, in the members' order, which is the states' bytewise order. There are too few for
    /// a map to pay.
    std::vector<std::string> m_states;
};
