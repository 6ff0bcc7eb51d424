// Updates the live objects of one map in the order they came, and finds them by id. The scene owns the objects; one
// that it destroys behind the manager's back simply drops out.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/base/weak.h"

class hxObject;

class hxObjectManager {
public:
    hxObjectManager() = default;
    hxObjectManager(const hxObjectManager&) = delete;
    hxObjectManager& operator=(const hxObjectManager&) = delete;
    virtual ~hxObjectManager();

    // Updates each object, and removes it if it is marked by then.
    virtual void update(float dt);
    // An object added during the update joins at its end.
    virtual void addObject(hxObject* object);
    virtual void realAddObject(hxObject* object);
    // Only takes the object out of the scene, which may destroy it. To remove an object, mark it.
    virtual void removeObject(hxObject* object);

    hxObject* getObject(long id) const;
    // May hold empty handles.
    const std::vector<platform::Weak<hxObject>>& getObjects() const { return m_objects; }

    // During the update this waits for its end, and spares the objects added meanwhile.
    void removeAllObject();
    void removeAllObjectExcept(hxObject* keep);

private:
    void updateObjects(float dt);
    void removeListedObjects(hxObject* keep);

    std::vector<platform::Weak<hxObject>> m_objects;
    std::vector<platform::Weak<hxObject>> m_pendingObjects;
    std::unordered_map<long, platform::Weak<hxObject>> m_objectsById;
    bool m_updating = false;
    bool m_removeAllRequested = false;
};
