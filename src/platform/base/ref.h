#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/base/object_heap.h"
#include "platform/base/weak.h"

namespace platform {

/// A reference-counted object of the main thread. It is born with one reference and destroyed, at once, with its last.
class Ref : public virtual Trackable {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++m_references; }
    void release();
    /// Hands one reference to the pool that is drained at the end of the frame.
    void autorelease();
    int getReferenceCount() const { return m_references; }

    // Counted objects live together, apart from the general heap.
    static void* operator new(std::size_t bytes) { return newObjectMemory(bytes); }
    static void operator delete(void* object, std::size_t bytes) noexcept { deleteObjectMemory(object, bytes); }
    // A counted type aligned beyond the heap's blocks comes here, and is refused where it is made.
    template <class Alignment>
    requires std::same_as<Alignment, std::align_val_t>
    static void* operator new(std::size_t bytes, Alignment) {
        static_assert(sizeof(Alignment) == 0,
                      "a counted object aligns no further than the objects' heap, which aligns to 16 bytes");
        return newObjectMemory(bytes);
    }

private:
    int m_references = 1;
};

void drainAutoreleasePool();

/// Holds one reference for as long as it lives.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(T* object) : m_object(object), m_ref(object) {
        if (m_ref) m_ref->retain();
    }
    Retained(const Retained& other) : m_object(other.m_object), m_ref(other.m_ref) {
        if (m_ref) m_ref->retain();
    }
    Retained(Retained&& other) noexcept { swap(other); }
    Retained& operator=(Retained other) noexcept {
        swap(other);
        return *this;
    }
    ~Retained() {
        if (m_ref) m_ref->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const T* other) const { return m_object == other; }
    void reset() { *this = Retained(); }

private:
    void swap(Retained& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_ref, other.m_ref);
    }

    T* m_object = nullptr;
    Ref* m_ref = nullptr;  // The same object, so that `T` may be incomplete where it is let go.
};

/// Constructs an autoreleased object that has no `init` step, such as an action.
template <class T, class... Args>
T* construct(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Constructs an object that stays out of the pool: the result is its only owner.
template <class T, class... Args>
Retained<T> retainNew(Args&&... args) {
    Retained<T> owner(new T(std::forward<Args>(args)...));
    owner->release();
    return owner;
}

/// Constructs an object and calls its `init` with the arguments. The result is autoreleased, or null if `init` refused.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace platform
