// The base of every manager. A singleton is reachable for exactly as long as its owner keeps it alive; there is no
// lazy creation, so getInstance() is null before and after.
#pragma once

// How many singletons have been made in this process, of any class.
inline long long g_singletonsMade = 0;

template <typename T>
class hxSingleton {
public:
    hxSingleton(const hxSingleton&) = delete;
    hxSingleton& operator=(const hxSingleton&) = delete;

    static T* getInstance() { return static_cast<T*>(m_instance); }
    // When the latest one of this class was made, as a count of all singletons made: owners make theirs in a fixed
    // order, and this shows it.
    static long long getCreationSerial() { return m_creationSerial; }

protected:
    hxSingleton() {
        m_instance = this;
        m_creationSerial = ++g_singletonsMade;
    }
    ~hxSingleton() {
        if (m_instance == this) m_instance = nullptr;
    }

private:
    static inline hxSingleton* m_instance = nullptr;
    static inline long long m_creationSerial = 0;
};
