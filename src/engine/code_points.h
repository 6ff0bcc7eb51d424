// Text measured in characters rather than bytes.
#pragma once

#include <string_view>

/// A byte that is not valid UTF-8 counts as one.
int countCodePoints(std::string_view text);
/// The end of the text, of at most `count` characters.
std::string_view lastCodePoints(std::string_view text, int count);
