// Base64 with the standard alphabet and '=' padding. Strings here are byte buffers and may hold NULs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One line, without breaks.
std::string base64Encode(std::string_view bytes);
// White space is skipped and the padding may be missing; any other stray character refuses the text.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace platform
