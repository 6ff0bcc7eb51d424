// The game's commands, one function to each, grouped by subject. A request carries no serial, and the game repeats one
// whose reply was lost, so every command must be safe to receive twice.
#pragma once

#include <optional>

#include "local_server/database.h"
#include "local_server/protocol.h"

namespace local_server {

inline constexpr long long kSecondsPerDay = 24 * 60 * 60;

/// One request being answered, inside its transaction.
struct Exchange {
    Database& db;
    const std::string& userId;
    const json::Value& params;
    long long now;
    bool canStore;
};

Reply answer(Command command, const Exchange& exchange);
Reply badParameters();
/// A 64-bit number as the game sends one, in decimal text; nothing for any other value, or one beyond 64 bits.
std::optional<long long> decimalParameter(const json::Value& value);
/// A count as the game sends one, a whole JSON number; nothing for any other value, or one beyond an int.
std::optional<int> intParameter(const json::Value& value);

namespace players {
/// True when the player is new.
bool enrol(Database& db, const std::string& userId);
Reply serverInfo(const Exchange& exchange);
Reply requestUserId(const Exchange& exchange);
Reply userInfo(const Exchange& exchange);
Reply changeLoginType(const Exchange& exchange);
Reply updateUserInfo(const Exchange& exchange);
Reply setNickname(const Exchange& exchange);
Reply completeTutorial(const Exchange& exchange);
}  // namespace players

namespace saves {
Reply upload(const Exchange& exchange);
Reply download(const Exchange& exchange);
}  // namespace saves

namespace gifts {
void sendWelcome(const Exchange& exchange);
json::Array waiting(const Exchange& exchange);
Reply receive(const Exchange& exchange);
}  // namespace gifts

namespace rankings {
void submitDungeonScore(const Exchange& exchange, long long score);
long long bestDungeonScore(const Exchange& exchange);
Reply submit(const Exchange& exchange);
Reply campaign(const Exchange& exchange);
Reply dungeon(const Exchange& exchange);
}  // namespace rankings

namespace dungeon {
/// The one dungeon that the server runs. The game keeps count of the others by itself.
inline constexpr int kIndex = 4;
json::Array maxPlayCounts();
json::Array progressList(const Exchange& exchange);
Reply start(const Exchange& exchange);
Reply finish(const Exchange& exchange);
}  // namespace dungeon

}  // namespace local_server
