/*
 * Checks the text helpers at their edges: number parsing, printf-like formatting with checked
 * arguments, and the logger built on such formats. Formatting takes typed values, so a conversion
 * is matched against the value it gets instead of trusting the format. Results that are too long
 * are cut to a byte limit without splitting a UTF-8 character.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/logger.h"
#include "engine/string_helper.h"
#include "engine/text_format.h"
#include "support/captured_log.h"

namespace {

TEST(StringHelper, ParsesTheLeadingNumber) {
    EXPECT_EQ(hxStringHelper::parseInt(""), 0);
    EXPECT_EQ(hxStringHelper::parseInt(" -12abc"), -12);
    // A value too large for int stops at INT_MAX instead of wrapping round.
    EXPECT_EQ(hxStringHelper::parseInt("7579436417"), INT_MAX);
    EXPECT_EQ(hxStringHelper::parseLongLong("7579436417"), 7579436417);
    EXPECT_TRUE(hxStringHelper::parseBool("TRue"));
    EXPECT_FALSE(hxStringHelper::parseBool("1"));
    // Without alpha digits the colour is opaque, and 33 is 51/255 = 0.2.
    EXPECT_EQ(hxStringHelper::parseColorF("ff0033"), (hxColorF{1, 0, 0.2f, 1}));

    bool ok = false;
    // Blank fields are skipped and surplus ones ignored, so 1 and 2.5 are the first two values.
    // Too few values give a zero vector and clear the flag.
    EXPECT_EQ(hxStringHelper::parseVector2f(" ,1,,2.5,9 ", ok), (CVector2<float>{1, 2.5f}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(hxStringHelper::parseVector3f("1,2", ok), CVector3<float>{});
    EXPECT_FALSE(ok);
}

TEST(StringHelper, ANumberIsTheWholeText) {
    for (const char* text : {"12", "1.5", "-3", "1e3", " 12"}) {
        EXPECT_TRUE(hxStringHelper::isNumber(text)) << text;
    }
    // Space is accepted before a number but not after it.
    for (const char* text : {"12 ", "12abc", "", "0x10", "nan"}) {
        EXPECT_FALSE(hxStringHelper::isNumber(text)) << text;
    }
}

TEST(StringHelper, TrimsAndWritesFloats) {
    std::string text = "  a b  ";
    EXPECT_EQ(hxStringHelper::trim(text, " "), "a b");
    // The argument is changed too, but loses only its trailing spaces; the result is the fully
    // trimmed text.
    EXPECT_EQ(text, "  a b");
    EXPECT_EQ(hxStringHelper::toString(0.1f), "0.1");
    EXPECT_EQ(hxStringHelper::toString(1234567.0f), "1.23457e+06");
}

TEST(FormatText, FillsConversionsWhateverTheIntegerWidth) {
    // The value's own type decides its width, so %d prints a 64-bit number in full. A %n inside a
    // value is plain text.
    EXPECT_EQ(formatText("%d|%lld|%03d|%.1f%%|%-3s|%s", 1LL << 40, -2, 7, 12.34f, "a", std::string("%n")),
              "1099511627776|-2|007|12.3%|a  |%n");
    EXPECT_EQ(formatText("no values", 1), "no values");
}

TEST(FormatText, RefusesAFormatThatDoesNotFit) {
    for (const char* format : {"%s", "%f", "%n", "%p", "%d %d", "%*d", "%1$d", "%99999999d", "100%"}) {
        const CapturedLog log;
        // A refused format comes back unchanged, with one error logged.
        EXPECT_EQ(formatText(format, 1), format);
        EXPECT_EQ(log.errors().size(), 1u) << format;
    }
}

TEST(FormatText, CutsALongResultBetweenCharacters) {
    // Longer than the largest buffer, so that every cut falls inside a run of three-byte characters.
    std::string hangul;
    while (hangul.size() < 2 * kLongFormattedTextSize) {
        hangul += "좀";
    }
    // At 1023 bytes the "!" leaves 1022, which hold 340 whole characters or 1020 bytes; the two
    // spare bytes stay unused.
    EXPECT_EQ(formatText("!%s", hangul), "!" + hangul.substr(0, (kMaxFormattedTextSize - 1) / 3 * 3));
    for (const std::size_t limit : {kMaxFormattedTextSize, kLongFormattedTextSize}) {
        EXPECT_EQ(formatTextWithin(limit, "!%s", hangul), "!" + hangul.substr(0, (limit - 1) / 3 * 3)) << limit;
    }
}

TEST(FormatText, CutsAtTheSizesOfTheGamesBuffers) {
    const std::string wide(20'000, 'x');
    const std::pair<std::string, std::size_t> cases[] = {
        {formatText("%s", wide), 1'023},
        {formatTextWithin(kLongFormattedTextSize, "%s", wide), 10'239},
        {formatTextWithin(255, "%s", wide), 255},
    };
    for (const auto& [text, size] : cases) {
        EXPECT_EQ(text.size(), size);
    }
}

TEST(Logger, PrintsUpToItsThresholdAndNeverReadsAMessageAsAFormat) {
    const CapturedLog log;
    hxLogger logger;
    hxLogger::log(LogLevel::Info, "%d zombies", 3);
    hxLogger::log(LogLevel::Debug, "dropped");
    logger.setLogLevel(LogLevel::Error);
    hxLogger::log(LogLevel::Warn, "dropped");
    // A ready-made string is printed as it is, so its conversions are not looked at.
    hxLogger::log(LogLevel::Error, std::string("%s%n"));
    hxLogger::log(LogLevel::Error, std::string(30'000, 'x'));

    EXPECT_THAT(log.lines(),
                testing::ElementsAre("INFO: 3 zombies", "ERROR: %s%n", "ERROR: " + std::string(24'575, 'x')));
}

}  // namespace
