/*
 * Checks the JSON writer and reader against each other and against exact text, then the forgiving
 * side of json::Value. Conversions clamp or fall back to a default, and lookups that find nothing
 * give null, so callers can chain them unchecked.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

TEST(Json, WritesCompactTextWithKeysInByteOrder) {
    json::Object record;
    // The shortest text that reads back is written, so 0.1f gives 0.1, while 2.0 keeps its
    // fraction to stay a floating number.
    record["b"] = json::Array{1, true, json::Value(), 0.1f, 2.0};
    record["\xc3\xa9"] = "line\n\"two\"";
    record["B"] = json::Object{{"big", 1LL << 40}};
    record["a"] = std::numeric_limits<float>::infinity();

    EXPECT_EQ(json::Serialize(record),
              R"({"B":{"big":1099511627776},"a":null,"b":[1,true,null,0.1,2.0],"é":"line\n\"two\""})");
}

TEST(Json, ValuesSurviveTheirTextForm) {
    // The explicit length 3 keeps the zero byte inside the string.
    const json::Value values = json::Array{1.0f / 3,  16777216.0f, 1e-40f,    3.4028235e38f,          0.1 + 0.2,
                                           LLONG_MIN, LLONG_MAX,   "좀비 \\", std::string("a\0b", 3), json::Object()};
    const json::Value read = json::Deserialize(json::Serialize(values));

    EXPECT_EQ(read, values);
    EXPECT_EQ(read[0].asFloat(), 1.0f / 3);
    EXPECT_EQ(read[6].asLongLong(), LLONG_MAX);
}

TEST(Json, AnyNumberReadsAsAnyNumberType) {
    const json::Value values =
        json::Deserialize(R"([7, -2.9, 1e300, 5000000000, "7579436417", "-99999999999999999999"])");

    EXPECT_EQ(values[0].asFloat(), 7.0f);
    // Fractions are cut towards zero, and values out of range stop at the type's limit: 5000000000
    // becomes INT_MAX.
    EXPECT_EQ(values[1].asInt(), -2);
    EXPECT_EQ(values[2].asLongLong(), LLONG_MAX);
    EXPECT_EQ(values[3].asInt(), INT_MAX);
    EXPECT_EQ(values[4].asLongLong(), 7579436417);
    EXPECT_EQ(values[5].asLongLong(), LLONG_MIN);
}

TEST(Json, MissingKeysAndWrongKindsAreHarmless) {
    const json::Value record = json::Deserialize(R"({"name":"x","list":[1]})");

    EXPECT_TRUE(record["none"]["deeper"][3].isNull());
    EXPECT_TRUE(record["list"][1].isNull());
    // Text converts only if it holds a number, so "x" yields the caller's default.
    EXPECT_EQ(record["name"].asInt(-1), -1);
    EXPECT_EQ(record["name"].asLongLong(-1), -1);
    EXPECT_EQ(record["list"].asString(), "");
    EXPECT_TRUE(record["name"].asArray().empty());
    EXPECT_EQ(record.size(), 2u);
}

TEST(Json, BadOrVeryDeepTextGivesNull) {
    for (const char* text : {"", "{", "[1,]", R"({"a":1} x)", R"({"a")", "\"open", "[1e99999999999]", "[nan]"}) {
        EXPECT_TRUE(json::Deserialize(text).isNull()) << text;
    }
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The depth limit lies somewhere between these two; unbounded recursion could exhaust the
    // stack.
    EXPECT_TRUE(json::Deserialize(nested(64)).isArray());
    EXPECT_TRUE(json::Deserialize(nested(500'000)).isNull());
}

}  // namespace
