// A thing on the battle map: a node with a sprite and a set of named components. Components may be added and removed
// from inside their own updates and message handlers.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/object_component.h"
#include "platform/base/inline_slots.h"
#include "platform/scene/node.h"

class hxGxSprite;
class hxMessage;

class hxObject : public platform::Node {
public:
    ~hxObject() override;

    // Never reused within a run.
    int getUniqueId() const { return m_uniqueId; }
    void setObjectType(int bits) { m_objectType = bits; }
    int getObjectType() const { return m_objectType; }

    virtual void setPos(const CVector2<float>& position);
    // What setPos was last given, whatever has moved the node since.
    const CVector2<float>& getPos() const { return m_pos; }
    void setDrawPriority(int priority);
    int getDrawPriority() const { return m_drawPriority; }

    void setSprite(hxGxSprite* sprite);
    // Null also once the sprite has removed itself.
    hxGxSprite* getSprite() const { return m_sprite.get(); }
    virtual bool isCollidedWithRect(const hxRect<float>& rect);

    // The object's manager removes a marked object right after updating it.
    void markForRemoval() { m_markedForRemoval = true; }
    bool isMarkedForRemoval() const { return m_markedForRemoval; }

    // A component added during the update joins at its end. One whose name is taken by then never joins, but stays
    // alive as long as the object, since its maker may still point at it.
    virtual void addGameComponent(std::unique_ptr<hxObjectComponent> component, bool replace = false);
    // Makes a component, adds it and returns it.
    template <typename T, typename... Args>
    T* makeGameComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* made = component.get();
        addGameComponent(std::move(component));
        return made;
    }
    // Unless it goes immediately, the component is found and gets messages until the update reaches it.
    virtual void removeGameComponent(std::string_view name, bool immediately = false);
    hxObjectComponent* getGameComponent(std::string_view name) const;
    bool isExistGameComponent(std::string_view name) const { return getGameComponent(name) != nullptr; }
    // A subclass whose components use it in their destructors calls this from its own.
    void clearAllComponent();
    void prefetchForUpdate(Prefetch what) const override;

    // Hands the message to every component, in update order, before returning.
    virtual void setMessage(const hxMessage& message);
    void update(float dt) override;
    void draw(platform::Renderer& renderer, const platform::Affine& toWorld) override;

private:
    using Slot = std::unique_ptr<hxObjectComponent>;

    void insertComponent(Slot component);
    void forgetName(const Slot& slot);
    void vacate(Slot& slot);

    static inline int m_commonObjectUniqueIdx = 1;

    // A unit has a handful of components (its movement, its mind, its health bar, its debuffs), and every frame walks
    // them: their list entries live in the object.
    // Two links and the slot, as the standard library lays out an entry; one that is larger goes to the heap.
    static constexpr std::size_t kListEntryBytes = 2 * sizeof(void*) + sizeof(Slot);
    using EntrySlots = platform::InlineSlots<kListEntryBytes, 8>;
    using Components = std::list<Slot, platform::InlineAllocator<Slot, EntrySlots>>;

    EntrySlots m_componentEntries;
    // A list, so that a walk survives insertions. An immediate removal leaves an empty slot until the next update.
    Components m_components{Components::allocator_type(m_componentEntries)};
    // Every component in the list, by name, so that look-ups need not walk it.
    std::map<std::string, Components::iterator, std::less<>,
             platform::ObjectAllocator<std::pair<const std::string, Components::iterator>>>
        m_componentNames;
    std::vector<Slot> m_pendingComponents;
    // Out of the list, but possibly still pointed at.
    std::vector<Slot> m_retiredComponents;
    int m_messageDepth = 0;
    bool m_updating = false;
    bool m_markedForRemoval = false;

    platform::Weak<hxGxSprite> m_sprite;
    CVector2<float> m_pos;
    int m_uniqueId = m_commonObjectUniqueIdx++;
    int m_objectType = 0;
    int m_drawPriority = -1;
};
