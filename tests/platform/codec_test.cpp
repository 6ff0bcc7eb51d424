/*
 * Checks base64, zlib compression, SHA-256 and AES-128-CBC against fixed bytes, and that malformed
 * input yields an empty optional rather than partial data.
 */
#include <gtest/gtest.h>

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/codec/crypto.h"

using namespace platform;
using namespace std::string_literals;

namespace {

TEST(Base64, CarriesAnyBytesOfAnyLength) {
    // One, two and three bytes cover two, one and no padding signs. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\0\xfb\xff\0"s, "APv/AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, ForgivesLayoutButNotStrayCharacters) {
    // Whitespace is skipped and missing padding accepted: "Zm9v" is "foo" and "Zg" is "f". Refused
    // are a lone last character, whose 6 bits make no byte, data after padding, and signs outside
    // the alphabet.
    EXPECT_EQ(base64Decode(" Zm9v\r\nZg\n"), "foof");
    for (const char* text : {"Zm9vZ", "Zg==Zg==", "Zm*v", "<html>", "Zm9v----"}) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

TEST(Compression, ReadsAForeignStreamAndRefusesEveryCutOfIt) {
    const std::string packed = *base64Decode("eJxLKkrMzCtWSEKmAFDbB74=");
    EXPECT_EQ(inflateBytes(packed), "brains brains brains");
    // Begins with the empty string, which is refused too.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_EQ(inflateBytes(packed.substr(0, size)), std::nullopt) << size;
    }
}

TEST(Compression, InflatesUpToTheLimitAndNoFurther) {
    const std::string bytes(100'000, '\0');
    const std::string packed = deflateBytes(bytes);
    EXPECT_LT(packed.size(), 1000u);
    // The limit is inclusive: 100,000 bytes fit a limit of 100,000, and at 99,999 the whole result
    // is refused, not shortened.
    EXPECT_EQ(inflateBytes(packed, bytes.size()), bytes);
    EXPECT_EQ(inflateBytes(packed, bytes.size() - 1), std::nullopt);
}

TEST(Crypto, DigestMatchesTheStandardExample) {
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, CipherMatchesForeignBytesAndRefusesBadSizes) {
    const std::string key = "0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    const std::string cipher = *base64Decode("N6UqyPI4fNdH5nkF2f+RJig+MQjYWQKuQBEC+dOk5z0=");

    EXPECT_EQ(aes128CbcEncrypt("zombies take the earth", key, iv), cipher);
    // The 22 characters are filled up with 10 zero bytes to two blocks of 16, and decrypting
    // leaves those in place for the caller. Of a longer key just the first 16 bytes count.
    EXPECT_EQ(aes128CbcDecrypt(cipher, key + "ignored", iv), "zombies take the earth" + std::string(10, '\0'));
    // 31 bytes are no whole number of blocks.
    EXPECT_EQ(aes128CbcDecrypt(cipher.substr(1), key, iv), std::nullopt);
    EXPECT_EQ(aes128CbcDecrypt(cipher, "short", iv), std::nullopt);
}

}  // namespace
