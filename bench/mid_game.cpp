/*
 * Brings the real game into a wanted state, partly by playing it through GameDriver and partly by
 * writing to its records. The constructor runs the game until a player exists, raises that
 * player's record, and goes on until a stage is in play; the other methods build on that stage. A
 * wait that runs out or a page that stays shut aborts the program with a message, since figures
 * from the wrong state would mislead.
 */
#include "bench/mid_game.h"

#include <cstdio>
#include <cstdlib>

#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/stage_progress.h"
#include "data/game_object_manager.h"
#include "flow/game.h"
#include "progress/game_progress_data.h"
#include "progress/save.h"

namespace {

constexpr long long kStartTimeMs = 1'710'504'000'000;
constexpr float kLongestWaitSeconds = 30;
constexpr long long kAllTutorials = 0x301FFF;
constexpr int kZombieKinds = 6;
constexpr int kQuests = 6;
constexpr int kLevel = 20;
constexpr long long kEndlessHealth = 1'000'000'000'000'000;

hxStageProgress* stage() {
    return hxStageProgress::getCurrent();
}

int countSide(Faction faction) {
    const hxGameMap* map = hxGame::getInstance()->getCurrentGameMap();
    return map ? map->getAppObjectManager()->getFactionObjectSize(faction, true) : 0;
}

void require(bool isSo, const char* what) {
    if (isSo) return;
    std::fprintf(stderr, "horde-bench: %s\n", what);
    std::abort();
}

// Called between the making of the player and the wait for the stage, so that the play which
// follows finds these values in place.
void prepare(hxGameProgressData& record) {
    record.tutorial |= kAllTutorials;
    record.currentRegion = MidGame::kStage;
    record.lastClearedRegion = MidGame::kStage;
    for (int kind = 0; kind < kZombieKinds; ++kind) {
        record.zombieUpgradeData[kind].isOpened = true;
        record.zombieUpgradeData[kind].setLevel(kLevel);
    }
    for (int quest = 0; quest < kQuests; ++quest)
        record.questUpgradeData[quest].isOpened = true;
}

}  // namespace

MidGame::MidGame() : m_clock(kStartTimeMs), m_driver(m_clock, {m_folder.path, HORDE_BUILD_DIR, kWindowSize}) {
    require(m_driver.runUntil([] { return !playerRecord().userId.empty(); }, kLongestWaitSeconds),
            "no player was made");
    prepare(playerRecord());
    require(m_driver.runUntil([this] { return m_driver.state() == "st_game" && stage(); }, kLongestWaitSeconds),
            "the loading did not end");
}

void MidGame::openPage(BottomPage page) {
    // Taps the middle of the page's button, taking the buttons as equally wide. Were there four,
    // page 1 would be tapped at 640 * 1.5 / 4 = 240.
    m_driver.tap({kWindowSize.width * (static_cast<float>(page) + 0.5f) / kBottomPageCount, g_bottomMenuHeight / 2});
    require(g_selectedPage == page, "the page did not open");
}

// Each side gets half, rounded down: 61 units make 30 and 30. Between stages, or once a stage has
// ended, nothing is added.
void MidGame::fillField(int units, Lives lives) {
    if (!stage() || stage()->isEndStage()) return;
    fillSide(Faction::Zombie, units / 2, lives);
    fillSide(Faction::Human, units / 2, lives);
}

void MidGame::fillSide(Faction faction, int units, Lives lives) {
    const hxDefaultObject* home = stage()->getBase(faction);
    const hxDefaultObject* goal = stage()->getBase(getOpponentFaction(faction));
    if (!home || !goal) return;

    // Starts from the units already standing, so a repeated call only replaces the fallen, and a
    // full side gets none.
    for (int i = countSide(faction); i < units; ++i) {
        int entry = 0;
        const std::string id = faction == Faction::Zombie ? getUserZombieIdByIndex(i % kZombieKinds)
                                                          : stage()->getRandomSpawnNpc(entry).objectId;
        // A copy, so that the changes below stay with this unit.
        hxGameObjectData record = hxGameObjectManager::getInstance()->getGameObjectData(id);
        record.updateGameObjectDataByLevel(1, kLevel);
        // After the levelling, which could otherwise put another health in its place.
        if (lives == Lives::Endless) record.health = kEndlessHealth;
        // From the side's own base to just short of the middle: of 30 units, number 15 stands a
        // quarter of the way to the other base. Replacements have the highest numbers and so
        // appear nearest to the front.
        const float x = std::lerp(home->getPos().x, goal->getPos().x, 0.5f * static_cast<float>(i) / units);
        stage()->createNpc(record, 1, kLevel, faction, {x, kOnFieldLine}, false);
    }
}

int MidGame::countUnits() const {
    return countSide(Faction::Zombie) + countSide(Faction::Human);
}

void MidGame::replayStage(const std::function<void()>& frame) {
    // The weak pointer tells the old stage from the new. Right after the win stage() can still
    // return the old one, so the loop waits until that is gone and another has taken its place.
    const platform::Weak<hxStageProgress> won = stage();
    // A win goes on to the stage after the current one.
    playerRecord().currentRegion = kStage - 1;
    playerRecord().killedPopulation = 0;
    won->stageClear();
    for (int frames = 0; won || !stage(); ++frames) {
        require(frames < kLongestWaitSeconds * GameDriver::kFramesPerSecond, "the next stage did not begin");
        frame();
    }
}
