/*
 * Converts between bytes and Base64 text through OpenSSL's block functions, and settles the white
 * space, padding and exact lengths around them.
 */
#include "platform/codec/base64.h"

#include <openssl/evp.h>

namespace platform {
namespace {

constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // The encoder ends its output with a NUL.
    std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits + 1, '\0');
    // Cuts off the NUL: 4 bytes reserve 9 characters, and the encoder reports 8.
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // If only padding is left, the search gives npos, which wraps to 0 here and empties the text.
    digits.erase(digits.find_last_not_of('=') + 1);
    // A lone last digit carries 6 bits, too few for a byte.
    const bool isComplete = digits.size() % kGroupDigits != 1;
    // Padding at the end is gone by now, so any '=' left is misplaced. OpenSSL's decoder treats
    // '-' as an end mark, so it is refused here.
    if (!isComplete || digits.find_first_of("=-") != std::string::npos) return std::nullopt;

    // The decoder takes whole groups only, and counts the padding as bytes.
    const std::size_t size = digits.size() * kGroupBytes / kGroupDigits;
    // Six digits stand for 4 bytes: two '=' fill them to 8, the decoder writes 6 bytes, and the
    // resize below keeps 4.
    digits.append((kGroupDigits - digits.size() % kGroupDigits) % kGroupDigits, '=');
    std::string bytes(digits.size() / kGroupDigits * kGroupBytes, '\0');
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    if (decoded != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
