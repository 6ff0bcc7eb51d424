// Whole-buffer compression in the zlib format.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kDefaultCompressionLevel = -1;
inline constexpr std::size_t kDefaultInflateLimit = std::size_t{16} << 20;

// What the compressor reported when a call gave nothing.
struct CompressionError {
    bool started = false;
    int code = 0;
    std::string message;
};

// Levels run from 0 to 9. Empty only on failure, since even no bytes compress to a few.
std::string deflateBytes(std::string_view bytes, int level = kDefaultCompressionLevel,
                         CompressionError* error = nullptr);
// Nothing for a damaged or cut-off stream, or for one that would grow beyond `limit` bytes.
std::optional<std::string> inflateBytes(std::string_view bytes, std::size_t limit = kDefaultInflateLimit,
                                        CompressionError* error = nullptr);

}  // namespace platform
