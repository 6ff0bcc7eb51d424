/*
 * Runs the timers and bookkeeping that go on around a stage, and picks which units a base sends
 * out. initGameProgress() sets up the player's slots once; startStage() then rebuilds the human
 * timers from the current stage's data and refills the player's. Each update advances the timers
 * first and then looks after dungeon counts, server time, play time and saving. Bases ask for
 * spawns through the checkAndSpawn methods, and kills come in through killPopulation(), which can
 * end the campaign; from then on m_conquered blocks both saving and a second conquest.
 */
#include "battle/stage/game_progress.h"

#include <algorithm>
#include <random>
#include <utility>

#include "battle/map/map_metrics.h"
#include "battle/stage/stage_progress.h"
#include "engine/lib.h"
#include "flow/game_result.h"
#include "hud/game_ui_top.h"
#include "online/network.h"
#include "platform/base/numeric.h"
#include "platform/base/seed.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr int kDungeonResetCheckSeconds = 1800;
constexpr float kServerTimeRequestSeconds = 900;
constexpr long long kAutoSaveMs = 60'000;

template <typename Timers>
auto* timerAt(Timers& timers, int index) {
    return index >= 0 && index < std::ssize(timers) ? &timers[index] : nullptr;
}

template <typename Timers>
void updateAll(Timers& timers, float dt) {
    for (auto& timer : timers) {
        timer.update(dt);
    }
}

template <typename Timers>
void refillAll(Timers& timers) {
    for (hxUserNpcProgress& timer : timers) {
        timer.updateZombieData();
        timer.resetSpawnTime();
    }
}

template <typename Timers>
auto findReady(Timers& timers, const hxDefaultObject* base) {
    // These point into the caller's container and hold only until it is rebuilt, as startStage()
    // does with m_humans.
    std::vector<typename Timers::value_type*> ready;
    for (auto& timer : timers) {
        if (timer.isCanSpawnNow(base)) ready.push_back(&timer);
    }
    return ready;
}

void spawnAtUserBase(hxNpcProgress* timer) {
    const hxStageProgress* stage = hxStageProgress::getCurrent();
    if (timer && stage) timer->checkAndSpawn(stage->getBase(Faction::Zombie));
}

// Draws one of the kinds in a range that is not empty, the heavier ones more often.
template <typename Iterator>
Iterator drawByWeight(Iterator first, Iterator last) {
    float total = 0;
    for (Iterator kind = first; kind != last; ++kind) {
        total += (*kind)->getNpcSpawnData().weight;
    }
    // With weights 1 and 3 the upper bound is 30 tenths. A draw of 17 is cut to a mark of 1; the
    // first running sum, 1, does not exceed it, but the second, 4, does, so the second kind is
    // taken.
    const int tenths = hxLib::nextRandom(0, truncateTo<int>((total - 1.0f) * 10.0f));
    const auto mark = static_cast<float>(truncateTo<int>(tenths * 0.1));

    float sum = 0;
    for (Iterator kind = first; kind != last; ++kind) {
        sum += (*kind)->getNpcSpawnData().weight;
        if (sum > mark) return kind;
    }
    return first;
}

int getColumnCentre(int column) {
    return column * DEFAULT_TILE_WIDTH + DEFAULT_TILE_WIDTH / 2;
}

}  // namespace

hxGameProgress::hxGameProgress() : m_playTimeStampMs(hxLib::getTimeMilliSec()) {}

void hxGameProgress::initGameProgress() {
    for (int slot = 0; slot < kUserZombieCount; ++slot) {
        m_zombies[slot].initZombie(slot, Faction::Zombie);
    }
    for (int slot = 0; slot < kUserHeroCount; ++slot) {
        m_heroes[slot].initHeroZombie(slot, Faction::Zombie);
    }
    for (int slot = 0; slot < kQuestCount; ++slot) {
        m_quests[slot].initQuest(slot);
    }
    scheduleUpdate();
}

// Needs a current stage. Timers are added in the order of npcSpawns, so an index into m_humans is
// also the index of its entry there. Pointers from an earlier getHumanProgress() are invalid after
// this.
void hxGameProgress::startStage() {
    m_humans.clear();
    for (const hxNpcSpawnData& entry : hxStageProgress::getCurrent()->getCurrentStageData().npcSpawns) {
        m_humans.emplace_back().initHuman(entry, Faction::Human);
    }
    refillAll(m_zombies);
    refillAll(m_heroes);
}

void hxGameProgress::update(float dt) {
    updateAll(m_zombies, dt);
    updateAll(m_heroes, dt);
    updateAll(m_quests, dt);
    updateAll(m_humans, dt);
    checkAndResetDungeon(dt);
    checkAndRequestServerTime(dt);
    updatePlayTime(dt);
    checkAndAutoSaveGame(dt);
}

hxZombieProgress* hxGameProgress::getZombieProgress(int slot) {
    return timerAt(m_zombies, slot);
}

hxHeroZombieProgress* hxGameProgress::getHeroZombieProgress(int slot) {
    return timerAt(m_heroes, slot);
}

hxQuestProgress* hxGameProgress::getQuestProgress(int slot) {
    return timerAt(m_quests, slot);
}

hxHumanProgress* hxGameProgress::getHumanProgress(int index) {
    return timerAt(m_humans, index);
}

// ---- Bookkeeping ----

void hxGameProgress::checkAndResetDungeon(float /*dt*/) {
    const int now = hxLib::getTimeSec();
    // The stamp is static and starts at 0, so the first update checks at once and later ones wait
    // half an hour, even across instances.
    if (now - g_lastCheckDungeonResetTime < kDungeonResetCheckSeconds) return;
    g_lastCheckDungeonResetTime = now;
    hxSave::getInstance()->resetDungeonPlayCount();
}

void hxGameProgress::checkAndRequestServerTime(float dt) {
    // Counts frame time, not the wall clock, so the first request goes out after 15 minutes of
    // updates.
    m_serverTimeTimer += dt;
    if (m_serverTimeTimer < kServerTimeRequestSeconds) return;
    m_serverTimeTimer = 0;
    hxNetwork::getInstance()->connect(NET_CMD_SERVER_INFO, {}, kGameServer, nullptr, false);
}

// The exchange stores the new stamp and returns the old one, so no span is counted twice. From
// 10,000 to 10,016 adds 16 ms; a clock set back to 9,000 adds nothing, and counting goes on from
// there.
void hxGameProgress::updatePlayTime(float /*dt*/) {
    const long long now = hxLib::getTimeMilliSec();
    long long& playtime = hxSave::getInstance()->getGamePlayStaticsRef().playtime;
    // A clock that was set back takes no play time away.
    playtime = saturatingAdd(playtime, std::max(now - std::exchange(m_playTimeStampMs, now), 0LL));
}

void hxGameProgress::checkAndAutoSaveGame(float /*dt*/) {
    if (!isCanSaveGame()) return;
    hxSave* save = hxSave::getInstance();
    const long long now = hxLib::getTimeMilliSec();
    // A value of 0 or less means no save is reserved; a reserved moment that has come saves before
    // the minute is up.
    const long long reserved = save->getReservedSaveTimeMs();
    const long long sinceSaveMs = now - save->getLastSaveGameMs();
    // A clock that was set back must not put off every save until it has caught up.
    if ((reserved > 0 && reserved <= now) || sinceSaveMs >= kAutoSaveMs || sinceSaveMs < 0) save->saveGame();
}

bool hxGameProgress::isCanSaveGame() const {
    return isCampaignRunning();
}

// Whether a region's stage is being played: no dungeon, no tutorial holding it, and the earth not yet fallen.
bool hxGameProgress::isCampaignRunning() const {
    const hxStageProgress* stage = hxStageProgress::getCurrent();
    return !m_conquered && stage && !stage->isStageEventMode() && !stage->getCurrentStageData().isDungeon;
}

// ---- The conquest ----

void hxGameProgress::killPopulation(long long count) {
    long long& killed = playerRecord().killedPopulation;
    killed = saturatingAdd(killed, count);
    // Done before the display is refreshed, so that it shows the total after any cut to the
    // required number.
    checkConquerAndConquerProcess();
    if (g_gameUiTop) g_gameUiTop->updatePopulationInfo();
}

void hxGameProgress::checkConquerAndConquerProcess() {
    // A result on screen is about to replace the stage; the next stage's own test takes the conquest up.
    if (!isCampaignRunning() || g_gameResult) return;
    hxGameProgressData& progress = playerRecord();
    if (progress.killedPopulation < progress.getRequireKillPopulation()) return;

    // Set before conquerSuccess(), so kills reported during that call cannot start the conquest
    // again. The class never clears it. The total is cut to the goal: 1,050 dead of 1,000 required
    // are recorded as 1,000.
    m_conquered = true;
    progress.killedPopulation = progress.getRequireKillPopulation();
    hxStageProgress::getCurrent()->conquerSuccess();
}

// ---- Spawning ----

void hxGameProgress::spawnZombie(int slot) {
    spawnAtUserBase(getZombieProgress(slot));
}

void hxGameProgress::spawnHeroZombie(int slot) {
    spawnAtUserBase(getHeroZombieProgress(slot));
}

void hxGameProgress::checkAndSpawnUserZombie(hxDefaultObject* base) {
    std::vector<hxZombieProgress*> ready = findReady(m_zombies, base);
    if (ready.size() > 1) std::ranges::shuffle(ready, std::mt19937(nextSeed()));
    for (hxZombieProgress* kind : ready) {
        kind->checkAndSpawn(base);
    }
}

void hxGameProgress::checkAndSpawnOpponentHuman(hxDefaultObject* base) {
    std::vector<hxHumanProgress*> ready = findReady(m_humans, base);
    // Puts the whole list in a weighted random order before anything spawns. Each round draws from
    // the kinds not yet placed and moves the winner to the front of them: if C is drawn from A, B,
    // C, the list becomes C, A, B and the next draw is between A and B.
    for (auto next = ready.begin(); next != ready.end(); ++next) {
        const auto drawn = drawByWeight(next, ready.end());
        std::rotate(next, drawn, drawn + 1);
    }
    for (hxHumanProgress* kind : ready) {
        kind->checkAndSpawn(base);
    }
}

void hxGameProgress::spawnZombieInArena(int kind, int column) {
    hxZombieProgress* timer = getZombieProgress(kind);
    if (!timer) return;
    timer->updateZombieData();
    // Calls doSpawnNpc() directly, without the isCanSpawnNow() test that the base's own spawns go
    // through.
    timer->doSpawnNpc({static_cast<float>(getColumnCentre(column)), kOnFieldLine});
}

void hxGameProgress::spawnHumanInArena(int entry, int column) {
    hxHumanProgress* timer = getHumanProgress(entry);
    if (!timer) return;
    // Human columns are mirrored: the centre is subtracted from their edge, so higher columns lie
    // further to the left.
    const int edge = getHumanEdgeInMap(hxStageProgress::getCurrent()->getCurrentStageData().mapWidth);
    timer->doSpawnNpc({static_cast<float>(edge - getColumnCentre(column)), kOnFieldLine});
}
