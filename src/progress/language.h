// The languages of the settings file, numbered as the text columns of the string sheet.
#pragma once

inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageKorean = 1;
