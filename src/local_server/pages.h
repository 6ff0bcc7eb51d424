// The two pages that the settings dialog opens in the browser.
#pragma once

#include <string>

namespace local_server {

/// When the notice last changed, in seconds since the epoch. The game marks a notice that is new to the player.
inline constexpr long long kNoticeTime = 1767225600;

/// The privacy page promises this bound.
inline constexpr int kKeptEvents = 1000;

std::string noticePage();
std::string privacyPage();

}  // namespace local_server
