#pragma once

struct hxGameProgressData;

inline constexpr long long kAllTutorials = 0x301FFF;

/// A veteran, past every tutorial, who owns some of everything and can afford the rest.
void makeRich(hxGameProgressData& record);
