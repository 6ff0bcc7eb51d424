// The digest and the cipher of the data sheets. Strings here are byte buffers and may hold NULs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kAesBlockSize = 16;

// 64 lowercase hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

// AES-128 in CBC mode, with the first 16 bytes of the key and of the vector; shorter ones give nothing.
// Encryption fills the last block up with NULs, and decryption hands them back.
std::optional<std::string> aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Also nothing when the input is not a whole number of blocks.
std::optional<std::string> aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace platform
