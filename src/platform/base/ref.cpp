#include "platform/base/ref.h"

#include <limits>
#include <vector>

namespace platform {
namespace {

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

}  // namespace

void Ref::release() {
    if (--m_references > 0) return;
    // A destructor may take and drop a reference to its own object; that must not destroy it again.
    m_references = std::numeric_limits<int>::max() / 2;
    expireHandles();
    delete this;
}

void Ref::autorelease() {
    pool().push_back(this);
}

void drainAutoreleasePool() {
    // Destructors may add to the pool as it drains.
    std::vector<Ref*>& objects = pool();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (Ref* object = std::exchange(objects[i], nullptr)) object->release();
    }
    objects.clear();
}

}  // namespace platform
