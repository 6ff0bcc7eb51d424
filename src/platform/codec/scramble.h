// The light disguise of game-server messages. It keeps casual eyes out and is no encryption.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Combines every byte with the repeating key by exclusive-or, except a byte that equals the key's, so that a text
// never gains a NUL. Scrambling a text twice restores it.
std::string scramble(std::string bytes, std::string_view key);

}  // namespace platform
