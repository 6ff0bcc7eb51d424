// What map objects and their components tell each other: a list of typed values, of which the first is by convention
// the command. A message of the usual length lives wholly on the stack.
#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/geometry.h"

class hxMessage {
public:
    hxMessage() = default;
    explicit hxMessage(int command) { addMessage(command); }
    explicit hxMessage(const std::string& text) { addMessage(text); }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    explicit hxMessage(Enum command) : hxMessage(static_cast<int>(command)) {}

    void addMessage(const std::string& value) { append(value); }
    void addMessage(float value) { append(value); }
    void addMessage(int value) { append(value); }
    void addMessage(long value) { append(value); }
    void addMessage(long long value) { append(value); }
    void addMessage(void* value) { append(value); }
    void addMessage(const CVector2<float>& value) { append(value); }

    // An entry of another kind, or one that is not there, reads as zero: an int is not a long.
    const std::string& getMessageString(int index) const { return get<std::string>(index); }
    const std::string& getMessage(int index) const { return getMessageString(index); }
    float getMessageFloat(int index) const { return get<float>(index); }
    int getMessageInt(int index) const { return get<int>(index); }
    long getMessageLong(int index) const { return get<long>(index); }
    long long getMessageLongLong(int index) const { return get<long long>(index); }
    void* getMessageVoidPtr(int index) const { return get<void*>(index); }
    const CVector2<float>& getMessageVector2f(int index) const { return get<CVector2<float>>(index); }

    template <typename Enum>
    Enum getCommand() const {
        return static_cast<Enum>(getMessageInt(0));
    }

    int messageSize() const { return m_inlineCount + static_cast<int>(m_overflow.size()); }

private:
    using Entry = std::variant<int, long, long long, float, void*, CVector2<float>, std::string>;
    static constexpr int kInlineCapacity = 11;

    template <typename T>
    void append(const T& value) {
        if (m_inlineCount < kInlineCapacity) {
            m_inline[m_inlineCount++].template emplace<T>(value);
        } else {
            m_overflow.emplace_back(std::in_place_type<T>, value);
        }
    }

    const Entry* find(int index) const {
        if (index < 0 || index >= messageSize()) return nullptr;
        return index < kInlineCapacity ? &m_inline[index] : &m_overflow[index - kInlineCapacity];
    }

    template <typename T>
    const T& get(int index) const {
        static const T kZero{};
        const T* value = std::get_if<T>(find(index));
        return value ? *value : kZero;
    }

    std::array<Entry, kInlineCapacity> m_inline;
    int m_inlineCount = 0;
    std::vector<Entry> m_overflow;
};
