/*
 * Turns request texts into form bodies, and reply bodies back into text. The steps of a reply undo
 * those of a request in the opposite order, with the same scramble call and key at either end.
 * Requests carry a flag that says whether they are compressed; replies have none.
 */
#include "online/wire_format.h"

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/codec/scramble.h"

namespace {

/// A request is compressed only when that saves more bytes than this.
constexpr std::size_t kCompressionMargin = 12;

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-' || c == '~';
}

}  // namespace

std::string hxUrlencode(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // A char may be negative, and shifting it would give an index outside the digits. The
            // byte 0xE9 becomes "%e9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
        }
    }
    return encoded;
}

std::string encodeRequest(std::string text, std::string_view key) {
    const std::string plain = platform::scramble(std::move(text), key);
    const std::string compressed = platform::deflateBytes(plain);
    // Of 100 plain bytes, 87 compressed ones are worth sending (87 + 12 < 100), but 88 are not. An
    // empty result is never chosen.
    const bool compress = !compressed.empty() && compressed.size() + kCompressionMargin < plain.size();
    // Base64 can contain "+", "/" and "=", which have meanings of their own in a form body, hence
    // the escaping.
    return (compress ? "c=1&q=" : "c=0&q=") + hxUrlencode(platform::base64Encode(compress ? compressed : plain));
}

std::string decodeReply(std::string_view body, std::string_view key) {
    const auto compressed = platform::base64Decode(body);
    if (!compressed) return {};
    return platform::scramble(platform::inflateBytes(*compressed).value_or(""), key);
}
