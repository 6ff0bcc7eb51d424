#include "local_server/commands.h"

namespace local_server::dungeon {
namespace {

constexpr int kDungeonCount = 5;
constexpr int kStageIndex = 10000 + kIndex;
constexpr int kPlaysPerDay = 1;
/// A second start within this many seconds of an unfinished one is the same request again.
constexpr long long kRepeatWindow = 60;
constexpr long long kNoRun = -1;

/// A player's standing on one day, in UTC. As in the game's own dungeons, each day begins again at the first level.
struct Standing {
    int playCount = 0;
    int level = 1;
    long long runStartedAt = kNoRun;
};

Standing load(const Exchange& exchange) {
    const json::Value row = exchange.db.row("SELECT * FROM dungeon_days WHERE user_id = ?", {exchange.userId});
    Standing standing;
    // A run that began before midnight can still be finished after it.
    standing.runStartedAt = row["run_started_at"].asLongLong(kNoRun);
    if (row["day"].asLongLong(-1) == exchange.now / kSecondsPerDay) {
        standing.playCount = row["play_count"].asInt();
        standing.level = row["progress_level"].asInt();
    }
    return standing;
}

void store(const Exchange& exchange, const Standing& standing) {
    exchange.db.run(
        "INSERT OR REPLACE INTO dungeon_days (user_id, day, play_count, progress_level, run_started_at) "
        "VALUES (?, ?, ?, ?, ?)",
        {exchange.userId, exchange.now / kSecondsPerDay, standing.playCount, standing.level, standing.runStartedAt});
}

json::Object describe(const Exchange& exchange, const Standing& standing) {
    return {{"score", rankings::bestDungeonScore(exchange)},
            {"play_count", standing.playCount},
            {"progress_level", standing.level}};
}

Reply report(Record record, const Exchange& exchange, const Standing& standing) {
    json::Object fields = describe(exchange, standing);
    fields["stage_index"] = kStageIndex;
    fields["dungeon_index"] = kIndex;
    return Reply::with(record, std::move(fields));
}

bool namesOurDungeon(const json::Value& params) {
    return params["dungeon_index"].asInt() == kIndex && params["stage_index"].asInt() == kStageIndex;
}

}  // namespace

json::Array maxPlayCounts() {
    json::Array counts;
    for (int i = 0; i < kDungeonCount; ++i) {
        counts.push_back(kPlaysPerDay);
    }
    return counts;
}

json::Array progressList(const Exchange& exchange) {
    json::Object entry = describe(exchange, load(exchange));
    entry["index"] = kIndex;
    return {entry};
}

Reply start(const Exchange& exchange) {
    if (!namesOurDungeon(exchange.params)) return badParameters();
    Standing standing = load(exchange);
    const bool isRepeat = standing.runStartedAt != kNoRun && exchange.now - standing.runStartedAt < kRepeatWindow;
    if (!isRepeat) {
        if (standing.playCount >= kPlaysPerDay) return Reply::error(Error::OutOfStep, "no plays left today");
        ++standing.playCount;
        standing.runStartedAt = exchange.now;
        store(exchange, standing);
    }
    return report(Record::StartDungeon, exchange, standing);
}

Reply finish(const Exchange& exchange) {
    const json::Value& params = exchange.params;
    const std::optional<int> kills = intParameter(params["killed_npc"]);
    if (!namesOurDungeon(params) || !params["is_win"].isInt() || !kills || *kills < 0) return badParameters();

    // Only an open run counts, so a repeated result changes nothing. It is still answered: the game waits for that.
    Standing standing = load(exchange);
    if (standing.runStartedAt != kNoRun) {
        standing.runStartedAt = kNoRun;
        if (params["is_win"].asInt() == 1) ++standing.level;
        store(exchange, standing);
        rankings::submitDungeonScore(exchange, *kills);
    }
    return report(Record::DungeonResult, exchange, standing);
}

}  // namespace local_server::dungeon
