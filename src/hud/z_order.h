// The z orders by which windows and modal layers cover one another.
#pragma once

inline constexpr int kConquestMessageZ = 400'000'000;
inline constexpr int kDialogZ = 600'000'000;
inline constexpr int kAboveDialogZ = 600'000'001;
inline constexpr int kTutorialZ = 800'000'000;
inline constexpr int kOverlayZ = 999'999'999;  // Spinners, results and reward displays.
inline constexpr int kErrorPopupZ = 1'000'000'000;
