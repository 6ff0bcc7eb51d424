// Showing amounts: digits in groups of three, read-outs that count toward their value, and labels that fit.
#pragma once

#include <string>

/// 1234567 gives "1,234,567". Negative values get no separators.
std::string number_fmt(const long long& value, char separator);

/// Moves `shown` one step toward `target`: the wider the gap, the larger the step. Never passes it.
void updateShowNumber(long long& shown, const long long& target);
void updateShowNumber(int& shown, int target);

/// Adds `dt` to the one tick that all read-outs share; true when it is time for their next step.
bool isUpdateShowNumber(float dt);
void initUpdateShowNumberTick();

/// The scale, at most 1, at which `text` in digits of `characterWidth` fits into `maxWidth`.
float getLabelScale(const std::string& text, float characterWidth, int maxWidth);
float getPriceLabelScale(const std::string& text, int maxWidth);
