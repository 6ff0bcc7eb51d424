#pragma once

#include <memory>

namespace platform {

/// The base of whatever a `Weak` may refer to. Derive from it virtually, so that a node that is also a listener has
/// one life and not two.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): handles stay with their object, so nothing is copied.
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { expireHandles(); }

protected:
    /// Empties every handle, present and future. Counted objects do so before their first destructor runs.
    void expireHandles() {
        m_expired = true;
        if (m_alive) *m_alive = false;
    }

private:
    template <class T>
    friend class Weak;

    const std::shared_ptr<bool>& aliveFlag() const {
        if (!m_alive) m_alive = std::make_shared<bool>(!m_expired);
        return m_alive;
    }

    mutable std::shared_ptr<bool> m_alive;
    bool m_expired = false;
};

/// A pointer that turns null when its object dies. `T` may be incomplete except where a pointer is assigned.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object) {
        if (object) m_alive = static_cast<const Trackable*>(object)->aliveFlag();
    }

    T* get() const { return m_object && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    /// Asks for the object and its life flag to be brought near, without reading either.
    void prefetch() const {
        __builtin_prefetch(m_object);
        __builtin_prefetch(m_alive.get());
    }

    /// Whether it was given an object that has died since, as opposed to none at all.
    bool hasExpired() const { return m_object && !*m_alive; }
    void reset() { *this = Weak(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace platform
