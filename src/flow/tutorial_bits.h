// The bits of the saved tutorial mask: the tutorials that have been shown, and milestones that have no messages.
#pragma once

namespace TutorialBit {

inline constexpr long long None = -1;

// The first stage.
inline constexpr long long Welcome = 0x1;
inline constexpr long long TapTheField = 0x2;
inline constexpr long long Upgrades = 0x4;
inline constexpr long long Population = 0x10;
inline constexpr long long OffYouGo = 0x800;
inline constexpr long long AfterConquest = 0x400;

// The first visit to a page or a dialog.
inline constexpr long long QuestPage = 0x20;
inline constexpr long long ShopPage = 0x40;
inline constexpr long long ShopTab = 0x80;
inline constexpr long long AdventurePage = 0x100;
inline constexpr long long DungeonStart = 0x200;
inline constexpr long long UserInfo = 0x1000;
inline constexpr long long ZombiePage = 0x100000;
inline constexpr long long ItemPage = 0x200000;

// Milestones.
inline constexpr long long NicknameSet = 0x2000;
inline constexpr long long Region10 = 0x4000;
inline constexpr long long Region100 = 0x8000;
inline constexpr long long Region300 = 0x40000;
inline constexpr long long FirstConquest = 0x10000;
inline constexpr long long TenthConquest = 0x20000;
inline constexpr long long EarlyConquest = 0x80000;

}  // namespace TutorialBit
