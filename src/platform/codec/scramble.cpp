/*
 * Applies a repeating key to its own copy of the bytes; an empty key returns early, before the
 * modulo could divide by zero.
 */
#include "platform/codec/scramble.h"

namespace platform {

std::string scramble(std::string bytes, std::string_view key) {
    if (key.empty()) return bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char keyByte = key[i % key.size()];
        if (bytes[i] != keyByte) bytes[i] = static_cast<char>(bytes[i] ^ keyByte);
    }
    return bytes;
}

}  // namespace platform
