#pragma once

struct hxGameProgressData;

inline constexpr long long kAllTutorials = 0x301FFF;

/// A veteran, past every tutorial, who owns some of everything and can afford the rest.
void makeRich(hxGameProgressData& record);
/// The same veteran, a handful of the dead short of taking the earth, with a team picked for every dungeon so that an
/// open one starts at a tap.
void makeRichNearConquest(hxGameProgressData& record);
