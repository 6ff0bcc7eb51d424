// The base of every manager. A singleton is reachable for exactly as long as its owner keeps it alive; there is no
// lazy creation, so getInstance() is null before and after.
#pragma once

template <typename T>
class hxSingleton {
public:
    hxSingleton(const hxSingleton&) = delete;
    hxSingleton& operator=(const hxSingleton&) = delete;

    static T* getInstance() { return static_cast<T*>(m_instance); }

protected:
    hxSingleton() { m_instance = this; }
    ~hxSingleton() {
        if (m_instance == this) m_instance = nullptr;
    }

private:
    static inline hxSingleton* m_instance = nullptr;
};
