/*
 * Reads and compares JSON values so that lookups can be chained unchecked: an absent member, an
 * index past the end or a value of the wrong kind yields the caller's fallback or a shared blank.
 * Numbers that do not fit the requested type are clamped to its limits. The mutable
 * Object::operator[] differs from the other lookups in that it inserts what it does not find.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "json/json.h"

namespace json {
namespace {

// What a failed lookup refers to.
template <typename T>
const T& blank() {
    // Lives until the program ends, so a reference to it outlasts the value that was asked.
    static const T kBlank;
    return kBlank;
}

template <typename T>
const T& orBlank(const T* value) {
    return value ? *value : blank<T>();
}

long long truncate(double value) {
    // 2^63 is exact as a double, while the largest long long is not, hence the >= below. Casting a
    // double that is out of range is undefined, so 1e19 is turned into the maximum first; -2.9
    // becomes -2.
    constexpr double kLimit = 0x1p63;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<long long>::max();
    if (value <= -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

}  // namespace

Array::Array() = default;

Array::Array(std::initializer_list<Value> values) : m_values(values) {}

void Array::push_back(Value value) {
    m_values.push_back(std::move(value));
}

const Value& Array::operator[](std::size_t index) const {
    return index < size() ? m_values[index] : blank<Value>();
}

std::size_t Array::size() const {
    return m_values.size();
}

bool Array::empty() const {
    return m_values.empty();
}

const Value* Array::begin() const {
    return m_values.data();
}

const Value* Array::end() const {
    return begin() + size();
}

bool Array::operator==(const Array& other) const = default;

Object::Object() = default;

Object::Object(std::initializer_list<Members::value_type> members) : m_members(members) {}

// Even a mere read through a non-const Object adds a blank member when the key is absent.
Value& Object::operator[](std::string_view key) {
    return m_members[std::string(key)];
}

const Value& Object::operator[](std::string_view key) const {
    const auto found = m_members.find(key);
    return found != m_members.end() ? found->second : blank<Value>();
}

bool Object::has(std::string_view key) const {
    return m_members.contains(key);
}

void Object::erase(std::string_view key) {
    m_members.erase(std::string(key));
}

std::size_t Object::size() const {
    return m_members.size();
}

bool Object::empty() const {
    return m_members.empty();
}

Object::Members::const_iterator Object::begin() const {
    return m_members.begin();
}

Object::Members::const_iterator Object::end() const {
    return m_members.end();
}

bool Object::operator==(const Object& other) const = default;

int Value::asInt(int fallback) const {
    if (!isNumber()) return fallback;
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, so 3000000000 becomes 2147483647. Text gives the fallback
    // here, unlike in asLongLong, which parses it.
    return static_cast<int>(std::clamp<long long>(asLongLong(), Limits::min(), Limits::max()));
}

float Value::asFloat(float fallback) const {
    constexpr double kLimit = std::numeric_limits<float>::max();
    return isNumber() ? static_cast<float>(std::clamp(asDouble(), -kLimit, kLimit)) : fallback;
}

double Value::asDouble(double fallback) const {
    switch (kind()) {
        case Kind::Int: return static_cast<double>(std::get<long long>(m_data));
        case Kind::Float: return std::get<float>(m_data);
        case Kind::Double: return std::get<double>(m_data);
        default: return fallback;
    }
}

long long Value::asLongLong(long long fallback) const {
    // Read directly, since a detour through double would round integers beyond 2^53.
    if (isInt()) return std::get<long long>(m_data);
    if (isNumber()) return truncate(asDouble());

    const std::string& text = asString();
    long long value = fallback;
    // from_chars takes the leading digits and leaves value alone when there are none: "12abc"
    // gives 12, while "abc", like a value that is not text, gives the fallback. Text beyond 64
    // bits gives the limit on the side of its sign.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    return value;
}

bool Value::asBool(bool fallback) const {
    if (isBool()) return std::get<bool>(m_data);
    return isNumber() ? asDouble() != 0.0 : fallback;
}

const std::string& Value::asString() const {
    return orBlank(std::get_if<std::string>(&m_data));
}

const Array& Value::asArray() const {
    return orBlank(std::get_if<Array>(&m_data));
}

const Object& Value::asObject() const {
    return orBlank(std::get_if<Object>(&m_data));
}

std::size_t Value::size() const {
    // Text and other single values give 0, since asObject then returns the blank object.
    return isArray() ? asArray().size() : asObject().size();
}

// The text form does not say how wide a fraction was, so one is compared at the narrower of the two widths.
bool Value::operator==(const Value& other) const {
    if (isNumber() && other.isNumber() && kind() != other.kind()) {
        const bool hasFloat = kind() == Kind::Float || other.kind() == Kind::Float;
        // A float 0.1 widens to 0.10000000149011612, which differs from the double 0.1; narrowing
        // the double makes them equal. Equality is therefore not transitive: two different doubles
        // can both equal one float.
        return hasFloat ? asFloat() == other.asFloat() : asDouble() == other.asDouble();
    }
    return m_data == other.m_data;
}

}  // namespace json
