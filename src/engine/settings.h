// Everything that belongs to a deployment rather than to the game or the player. Each value has a working default;
// the host replaces some from its settings file before the game starts, and the game only reads them.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Settings {
    // Scheme, host and port, without a final slash. For an empty one the host fills in its local server.
    std::string serverUrl;
    std::string logUrl;
    // Serves the privacy page; empty means the game server.
    std::string webUrl;
    // Base address of the developers' sheet downloads, ending in "/nm/data/"; empty means the game server's.
    std::string sheetServerUrl;
    // The social platform's API host and account.
    std::string kakaoApiHost;
    std::string kakaoAppId;
    std::string kakaoAppSecret;
    std::string kakaoPlayerId;
    std::string kakaoAdminKey;

    // 16 printable characters each. The first must be the server's, the others those the sheets were packed with.
    std::string scrambleKey = "h0Rd3!s7Ke#y9Zq2";
    std::string sheetKey = "Vt8!kQz3#Lm5wRx7";
    std::string sheetIv = "9q4L-Tz8&Hw3+Np6";

    std::string analyticsTrackingId = "horde-local";
    std::array<std::string, 4> leaderboardIds = {"leaderboard_0", "leaderboard_1", "leaderboard_2", "leaderboard_3"};
    std::array<std::string, 14> achievementIds = {"achievement_0",  "achievement_1", "achievement_2",  "achievement_3",
                                                  "achievement_4",  "achievement_5", "achievement_6",  "achievement_7",
                                                  "achievement_8",  "achievement_9", "achievement_10", "achievement_11",
                                                  "achievement_12", "achievement_13"};
    // The installation ids of the developers' devices.
    std::vector<std::string> developerDeviceIds;

    // The line at the foot of the loading screen.
    std::string loadingNotice = "No real people were harmed in the making of this horde.";
};

// The settings of this process.
Settings& settings();

// What each of the keys must be: 16 printable ASCII characters.
inline bool isSettingsKey(std::string_view text) {
    constexpr std::size_t kKeyLength = 16;
    return text.size() == kKeyLength && std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}
