// The expected bytes were made with Python's zlib, base64 and urllib.
#include "online/wire_format.h"

#include <gtest/gtest.h>

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"

namespace {

const std::string kKey = "0123456789abcdef";

TEST(WireFormat, ShortRequestIsScrambledAndEscaped) {
    // The leading c=0 marks a body sent without compression, c=1 a compressed one.
    EXPECT_EQ(encodeRequest(R"({"c":1,"x":"a>>c?"})", kKey), "c=0&q=SxNREQ4EGhVAG1tAAlpbBQ8TTw%3d%3d");
    // The first byte equals the key's and passes unchanged.
    EXPECT_EQ(encodeRequest("0K\x0c\xcc\xcb\xca\xc9", kKey), "c=0&q=MHo%2b%2f%2f%2f%2f%2fw%3d%3d");
    // Escapes use lowercase hex, and a space becomes %20, not a plus sign.
    EXPECT_EQ(hxUrlencode("aZ9_.-~ \xed"), "aZ9_.-~%20%ed");
}

TEST(WireFormat, CompressesOnlyWhenThatSavesMoreThanTwelveBytes) {
    // Repeating the key gives a text that scrambling leaves as it is, so the length alone decides.
    // Both lengths compress to 27 bytes: 39 saves 12 and stays plain, 40 saves 13 and is
    // compressed.
    const std::string text = kKey + kKey + kKey;
    EXPECT_EQ(encodeRequest(text.substr(0, 39), kKey), "c=0&q=MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWYwMTIzNDU2");
    EXPECT_EQ(encodeRequest(text.substr(0, 40), kKey), "c=1&q=eJwzMDQyNjE1M7ewTExKTklNM8DBBwDSMgph");
}

TEST(WireFormat, ReplyMustBeWholeCompressedAndOfSaneSize) {
    const std::string reply = "eJzL9hJwDnUPj/KWjpZ0ZGYRE+JmlmX08M4CAEOhBMk=";
    EXPECT_EQ(decodeReply(reply, kKey), R"([{"params":{"gap":1.5}}])");

    EXPECT_EQ(decodeReply("a0oQQ1VHV1pLG1sZQQMEFhILAx0BSEtq", kKey), "") << "not compressed";
    // 24 characters are still whole base64 groups, so it is the compressed stream that is
    // incomplete.
    EXPECT_EQ(decodeReply(reply.substr(0, 24), kKey), "");
    EXPECT_EQ(decodeReply("<html>", kKey), "");
    // One byte over the limit is enough to refuse the reply.
    const std::string bomb = platform::deflateBytes(std::string(platform::kDefaultInflateLimit + 1, ' '));
    EXPECT_TRUE(decodeReply(platform::base64Encode(bomb), kKey).empty());
}

}  // namespace
