// The JSON model of saved records and server messages. Nothing here throws or asserts: a missing key, an index out
// of range or a value of the wrong kind reads as null, zero or empty, so readers may walk untrusted text freely.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace json {

class Value;

class Array {
public:
    Array();
    Array(std::initializer_list<Value> values);

    void push_back(Value value);
    // Null beyond the end.
    const Value& operator[](std::size_t index) const;

    std::size_t size() const;
    bool empty() const;
    const Value* begin() const;
    const Value* end() const;

    bool operator==(const Array& other) const;

private:
    std::vector<Value> m_values;
};

// Members are kept, walked and written in the byte order of their keys.
class Object {
public:
    using Members = std::map<std::string, Value, std::less<>>;

    Object();
    Object(std::initializer_list<Members::value_type> members);

    // Adds a null member when the key is new.
    Value& operator[](std::string_view key);
    // Null for a missing key.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    void erase(std::string_view key);

    std::size_t size() const;
    bool empty() const;
    Members::const_iterator begin() const;
    Members::const_iterator end() const;

    bool operator==(const Object& other) const;

private:
    Members m_members;
};

class Value {
public:
    enum class Kind { Null, Bool, Int, Float, Double, String, Array, Object };

    Value() = default;
    Value(bool value) : m_data(value) {}
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T> Value(T value) : m_data(static_cast<long long>(value)) {}
    Value(float value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(Array array) : m_data(std::move(array)) {}
    Value(Object object) : m_data(std::move(object)) {}
    Value(const void*) = delete;  // A pointer would otherwise pass as a bool.

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isNumber() const { return isInt() || kind() == Kind::Float || kind() == Kind::Double; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Any number reads as any number type (integers truncate and saturate); other kinds give the fallback.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.0f) const;
    double asDouble(double fallback = 0.0) const;
    // Also reads a decimal text, the form in which 64-bit amounts travel.
    long long asLongLong(long long fallback = 0) const;
    // Also reads a number, as "not zero".
    bool asBool(bool fallback = false) const;
    // Empty for other kinds.
    const std::string& asString() const;
    const Array& asArray() const;
    const Object& asObject() const;

    bool has(std::string_view key) const { return asObject().has(key); }
    const Value& operator[](std::string_view key) const { return asObject()[key]; }
    const Value& operator[](std::size_t index) const { return asArray()[index]; }
    // The number of elements or members; 0 for other kinds.
    std::size_t size() const;

    bool operator==(const Value& other) const;

private:
    // In the order of Kind.
    std::variant<std::monostate, bool, long long, float, double, std::string, Array, Object> m_data;
};

// Compact text. Floats are written with the fewest digits that read back exactly; one that is not finite becomes null.
std::string Serialize(const Value& value);
// Null for text that is malformed or nested more than 64 deep.
Value Deserialize(std::string_view text);

}  // namespace json
