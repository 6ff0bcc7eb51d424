/*
 * Keeps an object's components in a list sorted by update order, with an index by name beside it,
 * and runs their updates, messages and drawing. What adding and removing do depends on whether a
 * walk over the list is running: additions during an update wait in a pending list, and a
 * component removed at once is retired instead of destroyed. The index holds iterators into the
 * list, so a name must be forgotten before its entry is erased.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/sprites/gx_sprite.h"
#include "platform/render/renderer.h"

// Clears the components while the object's fields still exist, since a component's destructor may
// call back into the object.
hxObject::~hxObject() {
    clearAllComponent();
}

void hxObject::setPos(const CVector2<float>& position) {
    setPosition(position);
    m_pos = position;
}

void hxObject::setDrawPriority(int priority) {
    m_drawPriority = priority;
    setLocalZOrder(priority);
}

void hxObject::setSprite(hxGxSprite* sprite) {
    // Setting the current sprite again would first take it off its parent, which could drop the
    // last reference to it.
    const platform::Retained<hxGxSprite> keptAlive(sprite);
    if (m_sprite) m_sprite->removeFromParent();
    m_sprite = sprite;
    if (sprite) addChild(sprite, 0);
}

bool hxObject::isCollidedWithRect(const hxRect<float>& rect) {
    // Tests the sprite at the position last given to setPos; an object without a sprite collides
    // with nothing.
    return m_sprite && rect.overlaps(m_sprite->getCollisionRect(m_pos, getScale()));
}

void hxObject::addGameComponent(std::unique_ptr<hxObjectComponent> component, bool replace) {
    // The old holder of the name goes first, so that insertComponent finds the name free.
    if (replace) removeGameComponent(component->getName(), true);
    component->m_parent = this;
    if (m_updating) {
        m_pendingComponents.push_back(std::move(component));
    } else {
        insertComponent(std::move(component));
    }
}

void hxObject::insertComponent(Slot component) {
    if (isExistGameComponent(component->getName())) {
        m_retiredComponents.push_back(std::move(component));
        return;
    }
    // Looks for the first slot of a greater order, so equal orders keep their order of arrival: a
    // 5 joining 1, 5, 9 lands just before the 9. Empty slots are passed over.
    const auto runsLater = [&](const Slot& slot) { return slot && slot->m_updateOrder > component->m_updateOrder; };
    const auto place = std::ranges::find_if(m_components, runsLater);
    const auto inserted = m_components.insert(place, std::move(component));
    m_componentNames.emplace((*inserted)->getName(), inserted);
}

void hxObject::removeGameComponent(std::string_view name, bool immediately) {
    const auto found = m_componentNames.find(name);
    if (found == m_componentNames.end()) return;
    if (immediately) {
        vacate(*found->second);
    } else {
        (*found->second)->m_markedForRemoval = true;
    }
}

hxObjectComponent* hxObject::getGameComponent(std::string_view name) const {
    const auto found = m_componentNames.find(name);
    return found != m_componentNames.end() ? found->second->get() : nullptr;
}

void hxObject::forgetName(const Slot& slot) {
    if (!slot) return;
    const auto found = m_componentNames.find(slot->getName());
    // The entry goes only if it points at this very component; another one of the same name stays
    // findable.
    if (found != m_componentNames.end() && found->second->get() == slot.get()) m_componentNames.erase(found);
}

void hxObject::clearAllComponent() {
    for (Slot& slot : m_components) {
        vacate(slot);
    }
    // In the middle of a walk the retired list may hold the component whose code is running, so
    // nothing is destroyed yet. Pending components then still join when the update ends.
    if (m_updating || m_messageDepth > 0) return;
    m_pendingComponents.clear();
    m_retiredComponents.clear();
}

// During an update or a message the component may be the very one that is running.
void hxObject::vacate(Slot& slot) {
    forgetName(slot);
    if (m_updating || m_messageDepth > 0) {
        // The emptied slot stays in the list, which keeps the iterator of the running walk valid.
        m_retiredComponents.push_back(std::move(slot));
    } else {
        slot.reset();
    }
}

void hxObject::setMessage(const hxMessage& message) {
    // A depth and not a flag, because a handler may send this object another message, and the end
    // of the inner one must not lift the protection of the outer.
    ++m_messageDepth;
    for (const Slot& slot : m_components) {
        if (slot) slot->handleMessage(message);
    }
    --m_messageDepth;
}

void hxObject::prefetchForUpdate(Prefetch what) const {
    if (what == Prefetch::OwnFields) {
        __builtin_prefetch(&m_components);
        m_componentEntries.prefetch();
        __builtin_prefetch(&m_sprite);
        return;
    }
    if (what == Prefetch::Further) return;
    m_sprite.prefetch();
    for (const Slot& component : m_components)
        __builtin_prefetch(component.get());
}

void hxObject::update(float dt) {
    m_updating = true;
    for (auto slot = m_components.begin(); slot != m_components.end();) {
        if (*slot && !(*slot)->m_markedForRemoval) {
            (*slot)->update(dt);
            // The component may have emptied its own slot during its update. The list entry is
            // still there to step from, and the next update erases it.
            ++slot;
        } else {
            // Destroyed before the slot goes, because a destructor may walk the list.
            forgetName(*slot);
            slot->reset();
            slot = m_components.erase(slot);
        }
    }
    for (Slot& component : m_pendingComponents) {
        insertComponent(std::move(component));
    }
    m_pendingComponents.clear();
    m_updating = false;
}

void hxObject::draw(platform::Renderer& renderer, const platform::Affine& toWorld) {
    for (const Slot& slot : m_components) {
        if (!slot || !slot->m_draw) continue;
        if (slot->m_updateOrder <= hxObjectComponent::kLastInSceneOrder) {
            renderer.runCommand(toWorld, [&] { slot->onDraw(toWorld); });
        } else {
            // The weak handle and the copied transform let the command run later, even after the
            // component has been destroyed.
            renderer.runCommandOnTop(toWorld, [component = platform::Weak(slot.get()), toWorld] {
                if (component) component->onDraw(toWorld);
            });
        }
    }
}
