// How messages to and from the game server look on the wire.
#pragma once

#include <string>
#include <string_view>

/// Keeps letters, digits and "_.-~"; every other byte becomes "%" and two lower-case hexadecimal digits.
std::string hxUrlencode(std::string_view text);

/// The form body for a request text: scrambled, compressed when that pays, and in Base64.
std::string encodeRequest(std::string text, std::string_view key);

/// The text of a reply, which is always compressed. Empty when the body cannot be decoded.
std::string decodeReply(std::string_view body, std::string_view key);
