// Run-time helpers that everything leans on: the game's one random stream, the wall clock and text splitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/singleton.h"

class hxLib : public hxSingleton<hxLib> {
public:
    hxLib();

    // Seeds the stream with the wall clock's seconds, or from the seeds that a test or the automatic player fixed,
    // and returns the seed.
    static unsigned initRandomSeed();
    static void initRandomSeed(unsigned seed);
    // Both bounds are included and may come in any order. Unless they are equal, a negative one counts as 0.
    static int nextRandom(int a, int b);
    // The bounds are scaled by the ratio, and the fraction is rounded up by chance.
    static int nextRandom(int a, int b, float ratio);
    // From 0 up to x, and from -x up to x.
    static float nextFloat(float x);
    static float nextSignedFloat(float x);
    static bool isMatchProbability(int percent);
    static bool isMatchProbabilityFloat(float percent);
    static int getRandomSign();
    static int getRandomValue(int base, int spread);

    static int getSign(float x);
    static bool isSameSign(int a, int b);
    static bool isSameSign(float a, float b);
    static void swap(int& a, int& b);
    static void swap(float& a, float& b);

    static int getTimeSec();
    static long long getTimeMilliSec();

    // The device's total and available memory in bytes.
    static long long getResidentMemory();
    static long long getFreeMemory();

    static void toLowerCase(std::string& text);
    // Removes the spaces at both ends in place.
    static char* trim(char* text);
    static std::string replace(const std::string& source, const std::string& from, const std::string& to);
    // n delimiters give n + 1 fields, empty ones included; an empty source gives none.
    static std::vector<std::string> Tokenize(std::string_view source, std::string_view delimiters, bool trim = true);
    // Splits a comma-separated line with double-quoted fields. Every '&' comes back as a comma.
    static std::vector<std::string> getStringList(std::string_view line);
    // The same, leaving the line as the quotes left it: without them, and with '&' for each comma they held.
    static std::vector<std::string> getStringListInPlace(std::string& line);

    static std::string base64_encode(const unsigned char* data, unsigned length);
    // Stops at the first character outside the alphabet.
    static std::string base64_decode(const std::string& text);
};

// Blocks the calling thread, to the microsecond; a negative time does not block.
void hxSleepMs(float ms);

// The zlib format. A failure is logged and gives the empty text.
std::string compress_string(const std::string& data, int level);
std::string decompress_string(const std::string& data);
