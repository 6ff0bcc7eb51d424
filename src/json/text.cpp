/*
 * Turns value trees into JSON text and back. Serialize recurses through the tree and streams each
 * node into one buffer. Deserialize lets the parser's events drive Builder, which stacks the
 * containers still open and files each finished value in the innermost one, or keeps it as the
 * result when none is open. A handler that returns false stops the parse, and a parse error yields
 * null in place of a partial tree.
 */
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>

#include "json/json.h"

namespace json {
namespace {

// Counts open containers: 64 nested arrays are accepted, and the 65th ends the parse.
constexpr std::size_t kMaxDepth = 64;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

template <typename Real>
void writeReal(Writer& writer, Real value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        writer.Null();
        return;
    }
    // to_chars picks the shortest digits that read back to the same Real, so a float 0.1 stays 0.1
    // and is not widened to 0.10000000149011612. A double needs at most 24 characters.
    std::array<char, 32> digits;
    std::string text(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
    // A whole number would otherwise read back as an Int: 3.0 prints as 3 and needs the suffix,
    // while 1e+30 already shows that it is real.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void writeString(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& writer, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: writer.Null(); break;
        case Value::Kind::Bool: writer.Bool(value.asBool()); break;
        case Value::Kind::Int: writer.Int64(value.asLongLong()); break;
        case Value::Kind::Float: writeReal(writer, static_cast<float>(value.asDouble())); break;
        case Value::Kind::Double: writeReal(writer, value.asDouble()); break;
        case Value::Kind::String: writeString(writer, value.asString()); break;
        case Value::Kind::Array:
            writer.StartArray();
            for (const Value& element : value.asArray()) {
                write(writer, element);
            }
            writer.EndArray();
            break;
        case Value::Kind::Object:
            writer.StartObject();
            for (const auto& [key, member] : value.asObject()) {
                writeString(writer, key);
                write(writer, member);
            }
            writer.EndObject();
            break;
    }
}

// Assembles a value from the parser's events, and stops the parser before hostile nesting can exhaust the stack.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add({}); }
    bool Bool(bool value) { return add(value); }

    // Numbers are converted here: the standard conversion is exact, and sound for any exponent.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const char* end = text + length;
        long long integer = 0;
        // An integer must use up the whole text. 1.5 stops at the point and 9223372036854775808
        // overflows, so both are read again as doubles; 1e400 fits neither and stops the parse.
        if (const auto read = std::from_chars(text, end, integer); read.ec == std::errc() && read.ptr == end) {
            return add(integer);
        }
        double real = 0.0;
        return std::from_chars(text, end, real).ec == std::errc() && add(real);
    }

    bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string(text, length)); }

    // The name waits in the object's own entry, so objects nested in the member's value cannot
    // overwrite it.
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        m_open.back().key.assign(text, length);
        return true;
    }

    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    Value takeResult() { return std::move(m_result); }

private:
    struct Container {
        bool isObject = false;
        Object object;
        Array array;
        std::string key;
    };

    bool open(bool isObject) {
        m_open.emplace_back().isObject = isObject;
        return m_open.size() <= kMaxDepth;
    }

    bool close() {
        // The container must leave the stack before it is added, because add files into whatever
        // is then on top: for [{}] that has to be the array, not the object itself.
        Container closed = std::move(m_open.back());
        m_open.pop_back();
        return closed.isObject ? add(std::move(closed.object)) : add(std::move(closed.array));
    }

    bool add(Value value) {
        if (m_open.empty()) {
            m_result = std::move(value);
        } else if (Container& parent = m_open.back(); parent.isObject) {
            // When a key repeats, the later value replaces the earlier one.
            parent.object[parent.key] = std::move(value);
        } else {
            parent.array.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> m_open;
    Value m_result;
};

}  // namespace

std::string Serialize(const Value& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

Value Deserialize(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    // Without the flag, numbers would reach handlers of the base class, which accept and drop
    // them.
    if (rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder).IsError()) return {};
    return builder.takeResult();
}

}  // namespace json
