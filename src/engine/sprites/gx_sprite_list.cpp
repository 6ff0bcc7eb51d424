/*
 * Finds a state's sprite by binary search in the sorted names, whose positions match those of the
 * members. Adding and clearing must therefore change both lists alike. Switching hides all
 * members, resets the chosen one and only then shows it.
 */
#include "engine/sprites/gx_sprite_list.h"

#include <algorithm>

#include "engine/logger.h"

hxGxSpriteList* hxGxSpriteList::create() {
    return platform::create<hxGxSpriteList>();
}

void hxGxSpriteList::addSprite(const std::string& state, hxGxSprite* sprite) {
    const auto place = std::ranges::lower_bound(m_states, state);
    if (place != m_states.end() && *place == state) return;

    sprite->setVisible(false);
    // With "attack" and "walk" present, "idle" gets place 1 in both lists.
    insertMember(static_cast<std::size_t>(place - m_states.begin()), sprite);
    m_states.insert(place, state);
    if (m_states.size() == 1) setSpriteState(state);
}

hxGxSprite* hxGxSpriteList::getSprite(const std::string& state) const {
    const auto found = std::ranges::lower_bound(m_states, state);
    if (found == m_states.end() || *found != state) return nullptr;
    return getMembers()[static_cast<std::size_t>(found - m_states.begin())].get();
}

void hxGxSpriteList::setSpriteState(const std::string& state) {
    if (state == m_state) return;

    hxGxSprite* next = getSprite(state);
    // A failed request leaves the present state and its sprite as they were.
    if (!next) {
        hxLogger::log(LogLevel::Error, "hxSpriteList::setSpriteState(%s) not exist sprite", state.c_str());
        return;
    }
    m_state = state;
    m_current = next;
    forward(&hxGxSprite::setVisible, false);
    next->reset();
    next->setVisible(true);
}

void hxGxSpriteList::update(float dt) {
    if (m_current) m_current->update(dt);
}

void hxGxSpriteList::resetAnimation() {
    if (m_current) m_current->resetAnimation();
}

void hxGxSpriteList::setReverseAnimation(bool reverse) {
    if (m_current) m_current->setReverseAnimation(reverse);
}

void hxGxSpriteList::removeMembers() {
    // Were the old name kept, choosing it again after a refill would return early from
    // setSpriteState and leave no current sprite.
    m_state.clear();
    m_states.clear();
    hxGxSpriteContainer::removeMembers();
}
