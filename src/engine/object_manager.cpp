/*
 * Walks the objects through weak handles, updating each and dropping those that are marked or
 * already destroyed. Additions and a request to remove everything wait until the walk ends, so
 * that its index into the list stays valid. The removal then comes first and the queued objects
 * join after it, which is how they survive it. The map of ids follows the list and is trimmed with
 * it.
 */
#include "engine/object_manager.h"

#include <utility>

#include "engine/object.h"

hxObjectManager::~hxObjectManager() {
    // Within a destructor the virtual removeObject resolves to this class's own version, not to a
    // subclass's override.
    removeListedObjects(nullptr);
}

void hxObjectManager::update(float dt) {
    m_updating = true;
    updateObjects(dt);
    if (m_removeAllRequested) {
        removeListedObjects(nullptr);
        m_removeAllRequested = false;
    }
    // By index, since an override may queue more.
    for (std::size_t i = 0; i < m_pendingObjects.size(); ++i) {
        if (hxObject* object = m_pendingObjects[i].get()) realAddObject(object);
    }
    m_pendingObjects.clear();
    m_updating = false;
}

// Like the scheduler's walk, this one asks for each object's memory some turns ahead: first the object, then its
// components.
void hxObjectManager::updateObjects(float dt) {
    // With i at 0, object 12 itself is asked for, then the fields of object 8 and the components
    // of object 4. An object further down the list thus passes through all three stages before its
    // turn.
    constexpr std::size_t kObjectAhead = 12;
    constexpr std::size_t kFieldsAhead = 8;
    constexpr std::size_t kComponentsAhead = 4;
    for (std::size_t i = 0; i < m_objects.size();) {
        const auto ahead = [&](std::size_t distance) {
            return i + distance < m_objects.size() ? m_objects[i + distance].get() : nullptr;
        };
        if (i + kObjectAhead < m_objects.size()) m_objects[i + kObjectAhead].prefetch();
        if (const hxObject* object = ahead(kFieldsAhead))
            object->prefetchForUpdate(platform::Node::Prefetch::OwnFields);
        if (const hxObject* object = ahead(kComponentsAhead)) {
            object->prefetchForUpdate(platform::Node::Prefetch::Pointees);
        }
        // Held, because an object may leave the scene in its own update.
        const platform::Retained<hxObject> object(m_objects[i].get());
        if (object) object->update(dt);
        if (object && !object->isMarkedForRemoval()) {
            ++i;
            continue;
        }

        // The next object moves into place i, so i does not advance. Erasing, unlike swapping with
        // the last, keeps the order of arrival.
        m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
        if (object) {
            m_objectsById.erase(object->getUniqueId());
            removeObject(object.get());
        } else {
            // A destroyed object can no longer tell its id, so the whole map is searched for empty
            // handles.
            std::erase_if(m_objectsById, [](const auto& entry) { return !entry.second; });
        }
    }
}

void hxObjectManager::addObject(hxObject* object) {
    if (m_updating) {
        m_pendingObjects.emplace_back(object);
    } else {
        realAddObject(object);
    }
}

void hxObjectManager::realAddObject(hxObject* object) {
    m_objects.emplace_back(object);
    m_objectsById.try_emplace(object->getUniqueId(), object);
}

void hxObjectManager::removeObject(hxObject* object) {
    if (object) object->removeFromParent();
}

hxObject* hxObjectManager::getObject(long id) const {
    const auto found = m_objectsById.find(id);
    return found != m_objectsById.end() ? found->second.get() : nullptr;
}

void hxObjectManager::removeAllObject() {
    if (m_updating) {
        m_removeAllRequested = true;
    } else {
        removeListedObjects(nullptr);
    }
}

void hxObjectManager::removeAllObjectExcept(hxObject* keep) {
    if (!m_updating) {
        removeListedObjects(keep);
        return;
    }
    // Only marks, because the walk is indexing the list. An object that the walk has already
    // passed is updated once more and goes in the next update.
    for (const auto& object : m_objects) {
        if (object && object != keep) object->markForRemoval();
    }
}

void hxObjectManager::removeListedObjects(hxObject* keep) {
    // The list is emptied before the first removal, so a removal that calls back into the manager
    // cannot disturb this loop. The object to keep is put back when its turn comes.
    for (const auto& handle : std::exchange(m_objects, {})) {
        hxObject* object = handle.get();
        if (!object) continue;
        if (object == keep) {
            m_objects.push_back(handle);
        } else {
            m_objectsById.erase(object->getUniqueId());
            removeObject(object);
        }
    }
    // Clears the entries of objects destroyed elsewhere, which the loop had to skip for want of an
    // id.
    std::erase_if(m_objectsById, [](const auto& entry) { return !entry.second; });
}
