/*
 * Supplies random numbers, time, text splitting, base64 and zlib packing to the rest of the
 * engine. The random functions share one generator and nearly all reach it through nextRandom, so
 * each draw shifts the results that follow, and the same seed with the same order of calls repeats
 * them. Text and codec work is mostly handed to the platform layer and hxStringHelper, with the
 * edge cases settled here.
 */
#include "engine/lib.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>

#include "engine/logger.h"
#include "engine/string_helper.h"
#include "online/jni/kel_root.h"
#include "platform/base/clock.h"
#include "platform/base/numeric.h"
#include "platform/base/seed.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"

using namespace platform;

namespace {

// The stream of srand48 and lrand48, but with a state of its own, so that no library in the process can shift it.
std::linear_congruential_engine<std::uint64_t, 0x5deece66d, 0xb, std::uint64_t{1} << 48> g_generator;
constexpr std::uint64_t kSeedLowBits = 0x330e;
constexpr double kLargestDraw = 2147483647.0;

// Keeps the top 31 of the 48 state bits, so the result runs from 0 to 2147483647.
int draw() {
    return static_cast<int>(g_generator() >> 17);
}

void logCompressionError(const CompressionError& error, const char* startFailure, const char* streamFailure) {
    if (error.started) {
        hxLogger::log(LogLevel::Error, "%s%d) %s", streamFailure, error.code, error.message.c_str());
    } else {
        hxLogger::log(LogLevel::Error, "%s", startFailure);
    }
}

}  // namespace

// Constructing the object reseeds the shared stream, so a seed set earlier does not last beyond
// this point.
hxLib::hxLib() {
    initRandomSeed();
}

unsigned hxLib::initRandomSeed() {
    const unsigned seed = clockSeed();
    initRandomSeed(seed);
    return seed;
}

void hxLib::initRandomSeed(unsigned seed) {
    g_generator.seed(std::uint64_t{seed} << 16 | kSeedLowBits);
}

// Equal bounds return at once and leave the stream where it was. Otherwise (1, 6) has six values,
// and a draw at half the range gives 1 + 3 = 4. The largest draw would land on high + 1, which the
// final min brings back.
int hxLib::nextRandom(int a, int b) {
    if (a == b) return a;
    const long long low = std::max(std::min(a, b), 0);
    const long long high = std::max(std::max(a, b), 0);
    const auto offset = static_cast<long long>(draw() / kLargestDraw * static_cast<double>(high - low + 1));
    return static_cast<int>(std::min(low + offset, high));
}

int hxLib::nextRandom(int a, int b, float ratio) {
    const double percent = truncateTo<int>(ratio * 100.0f);
    // Works in hundredths: bounds 1 and 2 with ratio 1.5 draw from 150 to 300, and 230 becomes 2,
    // or 3 with a chance of 30 percent. A whole result needs no second draw.
    const int hundredths = nextRandom(truncateTo<int>(a * percent), truncateTo<int>(b * percent));
    if (hundredths <= 0) return hundredths;
    const int fraction = hundredths % 100;
    const bool roundsUp = fraction != 0 && isMatchProbabilityFloat(static_cast<float>(fraction));
    return hundredths / 100 + (roundsUp ? 1 : 0);
}

float hxLib::nextFloat(float x) {
    // The conversion to float can round the largest draws up to 2^31, so x itself can come out.
    return static_cast<float>(draw()) * 0x1p-31f * x;
}

float hxLib::nextSignedFloat(float x) {
    return (static_cast<float>(draw()) * 0x1p-30f - 1.0f) * x;
}

bool hxLib::isMatchProbability(int percent) {
    // 0 or less fails without using up a draw; 100 or more holds for every value from 0 to 99.
    return percent > 0 && nextRandom(0, 99) < percent;
}

bool hxLib::isMatchProbabilityFloat(float percent) {
    return static_cast<float>(nextRandom(0, 99999)) < percent * 1000.0f;
}

int hxLib::getRandomSign() {
    return isMatchProbability(50) ? 1 : -1;
}

int hxLib::getRandomValue(int base, int spread) {
    // The factor runs from 2 to 3 times the spread, in percent: base 200 with spread 40 gives 160
    // to 240. The 2LL makes the product 64 bits wide.
    return static_cast<int>(base * (nextRandom(0, spread) + 2LL * spread) / 100);
}

int hxLib::getSign(float x) {
    return (x > 0.0f) - (x < 0.0f);
}

bool hxLib::isSameSign(int a, int b) {
    return (a <=> 0) == (b <=> 0);
}

bool hxLib::isSameSign(float a, float b) {
    return getSign(a) == getSign(b);
}

void hxLib::swap(int& a, int& b) {
    std::swap(a, b);
}

void hxLib::swap(float& a, float& b) {
    std::swap(a, b);
}

int hxLib::getTimeSec() {
    return static_cast<int>(getTimeMilliSec() / 1000);
}

long long hxLib::getTimeMilliSec() {
    return Clock::wallMs();
}

long long hxLib::getResidentMemory() {
    return jni_getTotalMem();
}

long long hxLib::getFreeMemory() {
    return jni_getAvailMem();
}

void hxLib::toLowerCase(std::string& text) {
    hxStringHelper::toLowerCase(text);
}

char* hxLib::trim(char* text) {
    const std::string_view kept = hxStringHelper::trimmed(text);
    // memmove, because the kept part can overlap the place it moves to.
    std::memmove(text, kept.data(), kept.size());
    text[kept.size()] = '\0';
    return text;
}

std::string hxLib::replace(const std::string& source, const std::string& from, const std::string& to) {
    std::string text = source;
    hxStringHelper::replaceAll(text, from, to);
    return text;
}

std::vector<std::string> hxLib::Tokenize(std::string_view source, std::string_view delimiters, bool trim) {
    std::vector<std::string> fields;
    if (source.empty()) return fields;
    // `<=` lets a delimiter at the very end produce its last empty field: "a," gives "a" and "".
    // Without a further delimiter the field takes the rest, and start passes the size.
    for (std::size_t start = 0; start <= source.size();) {
        const std::string_view field = source.substr(start, source.find_first_of(delimiters, start) - start);
        fields.emplace_back(trim ? hxStringHelper::trimmed(field) : field);
        start += field.size() + 1;
    }
    return fields;
}

std::vector<std::string> hxLib::getStringList(std::string_view line) {
    std::string copy(line);
    return getStringListInPlace(copy);
}

// Commas inside quotes are disguised so that Tokenize splits only at the others: 1,"a,b",2 becomes
// 1,a&b,2 and then the fields 1, a,b and 2. Tokenize also trims, spaces that were quoted included.
std::vector<std::string> hxLib::getStringListInPlace(std::string& line) {
    constexpr char kQuotedComma = '&';
    std::string unquoted;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            inQuotes = !inQuotes;
            // The character after a quote is taken as it is, which is how a doubled quote survives.
            if (++i < line.size()) unquoted += line[i];
        } else {
            unquoted += inQuotes && line[i] == ',' ? kQuotedComma : line[i];
        }
    }
    line = std::move(unquoted);

    std::vector<std::string> fields = Tokenize(line, ",");
    for (std::string& field : fields) {
        std::ranges::replace(field, kQuotedComma, ',');
    }
    return fields;
}

std::string hxLib::base64_encode(const unsigned char* data, unsigned length) {
    return base64Encode({reinterpret_cast<const char*>(data), length});
}

std::string hxLib::base64_decode(const std::string& text) {
    // Takes an unsigned char because isalnum is undefined for negative values. Padding is no digit
    // here, so "QUI=" is decoded from "QUI".
    const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
    std::string_view digits(text.begin(), std::ranges::find_if_not(text, isDigit));
    // A lone digit after the last group holds less than a byte.
    if (digits.size() % 4 == 1) digits.remove_suffix(1);
    return base64Decode(digits).value_or("");
}

void hxSleepMs(float ms) {
    constexpr float kUsPerMs = 1000.0f;
    Clock::sleepUs(truncateTo<unsigned>(ms * kUsPerMs));
}

std::string compress_string(const std::string& data, int level) {
    CompressionError error;
    std::string packed = deflateBytes(data, level, &error);
    // Even empty data packs into a header and a checksum, so an empty result can only mean
    // failure.
    if (packed.empty()) {
        logCompressionError(error, "deflateInit failed while compressing.", "Exception during zlib compression: (");
    }
    return packed;
}

std::string decompress_string(const std::string& data) {
    CompressionError error;
    // Here an empty text is a valid result, so the optional decides what gets logged; a caller
    // sees the same empty string in both cases.
    if (std::optional<std::string> text = inflateBytes(data, kDefaultInflateLimit, &error)) return std::move(*text);
    logCompressionError(error, "inflateInit failed while decompressing.", "Exception during zlib decompression: (");
    return {};
}
