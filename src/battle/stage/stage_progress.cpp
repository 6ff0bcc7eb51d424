/*
 * Runs a stage frame by frame and decides when and how it ends. After initStage has copied the
 * stage data and raised the bases, update lets the tutorial act first, stops there while it holds
 * the stage, then moves the objects and the music. A running stage goes on to its clear checks,
 * arena spawns and dungeon damage; an ended one only counts down to the result window. Wins and
 * losses meet in endStage, which lets the first one stand, while conquerSuccess sets the same
 * flags directly and so overrides it.
 */
#include "battle/stage/stage_progress.h"

#include "battle/debuffs/debuff_dot_damage.h"
#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/game_progress.h"
#include "data/string_manager.h"
#include "engine/lib.h"
#include "flow/bgm.h"
#include "flow/game.h"
#include "flow/game_result.h"
#include "flow/states/state_conquer_success.h"
#include "flow/states/state_switch.h"
#include "hud/game_ui_bottom.h"
#include "hud/game_ui_top.h"
#include "hud/layer_zombie_message.h"
#include "hud/z_order.h"
#include "progress/save.h"
#include "progress/shop/purchase.h"

using namespace platform;

namespace {

// Seconds.
constexpr float kClearCheckInterval = 0.5f;
constexpr float kMusicCheckInterval = 1.0f;
constexpr float kConquestCheckTime = 1.0f;
constexpr float kReservedPurchaseTime = 0.5f;
constexpr float kResultDelay = 1.0f;

constexpr float kConquestMessageDim = 0.5f;
// The user data by which the conquest message's OK is known.
void* const kConquestMessage = reinterpret_cast<void*>(1);

hxAppObjectManager& getObjects() {
    return *hxGame::getInstance()->getAppObjectManager();
}

void afflict(hxDefaultObject& unit, const hxDungeonData& dungeon) {
    // The component check keeps the debuff to one per unit: as it is endless, a later round only
    // reaches units that do not have it yet.
    if (unit.isDead() || unit.isBase() || !unit.isNpc() || unit.isExistGameComponent(hxDebuffDotDamage::kName)) return;
    auto* debuff = unit.makeGameComponent<hxDebuffDotDamage>();
    debuff->init(hxDebuff::kEndless, dungeon.damageEffect, dungeon.damageEffectValue);
    debuff->setDotDamage(static_cast<float>(dungeon.damagePerTick));
    unit.updateDebuffValue();
}

}  // namespace

hxStageProgress* hxStageProgress::getCurrent() {
    const hxGameMap* map = hxGame::getInstance()->getCurrentGameMap();
    return map ? map->getCurrentStageProgress() : nullptr;
}

void hxStageProgress::initStage(const hxStageData& stage) {
    updateLastNpcFightTime();
    m_stage = stage;
    // A negative type means no dungeon, and m_dungeon then keeps its defaults.
    if (stage.dungeonType >= 0) m_dungeon = getDungeonData(stage.dungeonType);
    m_balancedSpawns = stage.npcSpawns;
    // One count per spawn entry. The balancing walks m_spawnCounts, m_balancedSpawns and the
    // stage's own entries by the same index, so all three must keep the same length.
    m_spawnCounts.assign(stage.npcSpawns.size(), 0);

    if (stage.isNeedMakeBase(static_cast<int>(Faction::Zombie))) createZombieBase();
    if (stage.isNeedMakeBase(static_cast<int>(Faction::Human))) createHumanBase();
    // Passing a whole interval makes the first music check happen at once instead of a second
    // later.
    checkAndPlayBgm(kMusicCheckInterval);
    scheduleUpdate();
}

void hxStageProgress::update(float dt) {
    // Must stay ahead of the hold below, or the lesson on show could no longer animate its markers
    // while the stage stands still.
    checkAndShowTutorial(dt);
    if (m_tutorialMode) return;

    // Objects and music go on after the end, so that the map stays alive behind the result.
    getObjects().update(dt);
    checkAndPlayBgm(dt);
    if (m_ended) {
        updateEndStage(dt);
        return;
    }

    m_elapsed += dt;
    checkStageClearOrFail(dt);
    // Catches a count of the dead that was reached in a dungeon, in a tutorial or between two stages.
    if (!m_conquestChecked && m_elapsed >= kConquestCheckTime) {
        m_conquestChecked = true;
        hxGame::getInstance()->getCurrentGameProgress()->checkConquerAndConquerProcess();
    }
    if (!m_arenaSpawned && m_stage.isArenaStage()) {
        spawnArenaNpc();
        m_arenaSpawned = true;
    }
    checkAndForSendDamageInDungeon(dt);

    hxPurchase* purchase = hxPurchase::getInstance();
    // Runs only in a stage that is neither held nor ended, and not in its first half second.
    if (m_elapsed >= kReservedPurchaseTime && purchase->isExistReservedPurchase()) purchase->getReservedPurchase();
}

float hxStageProgress::getBuffAttackUp() const {
    return playerRecord().remainBuffAttackSeconds > 0 && !m_stage.isDungeon ? BUFF_ATTACK_UP_RATIO : 1.0f;
}

float hxStageProgress::getBuffSpeedUp() const {
    return playerRecord().remainBuffSpeedUpSeconds > 0 && !m_stage.isDungeon ? playerRecord().buffSpeedUp : 1.0f;
}

void hxStageProgress::checkAndPlayBgm(float dt) {
    m_musicTimer += dt;
    if (m_musicTimer < kMusicCheckInterval) return;
    // Subtracting keeps the overshoot: 1.2 seconds leave 0.2 for the next check.
    m_musicTimer -= kMusicCheckInterval;

    hxBGM* bgm = hxBGM::getInstance();
    if (!hxSave::getInstance()->isUseBgm() || bgm->isPlaying()) return;
    if (m_stage.bgm.empty()) {
        hxGame::getInstance()->playRandomBGM(false);
    } else {
        bgm->play(m_stage.bgm + ".mp3", false);
    }
}

// ---- The end of the stage ----

void hxStageProgress::checkStageClearOrFail(float dt) {
    m_clearCheckTimer += dt;
    if (m_clearCheckTimer < kClearCheckInterval) return;
    m_clearCheckTimer = 0;
    checkStageClearOrFail();
}

void hxStageProgress::checkStageClearOrFail() {
    const bool humansGone = getObjects().getFactionNpcPopulation(Faction::Human) == 0;
    if (!m_stage.isArenaStage()) {
        const int spawned = playerRecord().gamePlayStatistics.spawn_npc_in_stage[Faction::Human];
        // An empty field is not enough, since it can also occur between two spawns: with a size of
        // 20 and 19 spawned, the stage goes on. A size of 0 rules this way of winning out, and the
        // human base has to fall.
        if (humansGone && m_stage.humanSpawnSize > 0 && spawned >= m_stage.humanSpawnSize) stageClear();
        return;
    }

    // An arena is empty before its fighters are placed, too.
    if (!m_arenaSpawned) return;
    // The humans are looked at first, so an arena where both sides are gone counts as won.
    if (humansGone) {
        stageClear();
    } else if (getObjects().getFactionNpcPopulation(Faction::Zombie) == 0) {
        stageFail();
    }
}

// The fall of a base ends the stage at once, without waiting for the next timed check.
void hxStageProgress::checkStageClearOrFail(const hxDefaultObject* dead) {
    if (!dead->isBase()) return;
    if (dead->getFaction() == Faction::Zombie) stageFail();
    if (dead->getFaction() == Faction::Human) stageClear();
}

void hxStageProgress::stageClear() {
    endStage(true);
}

void hxStageProgress::stageFail() {
    endStage(false);
}

void hxStageProgress::endStage(bool won) {
    // Several causes can report an end, even within one frame; whichever comes after the first
    // must not change the result or restart the countdown.
    if (m_ended) return;
    hxGame::showDebugToast(won ? "stageClear time=%d" : "stageFail time=%d", static_cast<int>(m_elapsed));
    m_won = won;
    m_ended = true;
    m_resultPending = true;
    m_endCountdown = kResultDelay;
    // Sent after the flags are set, so whoever handles the message already finds the stage ended.
    getObjects().sendMessage(hxMessage(won ? COMMAND_STAGE_CLEAR : COMMAND_STAGE_FAIL), kAnyFaction);
}

void hxStageProgress::updateEndStage(float dt) {
    if (!m_resultPending) return;
    m_endCountdown -= dt;
    if (m_endCountdown > 0) return;
    // Cleared before the window is made, so it is tried just once, even when there is no top bar
    // to hold it.
    m_resultPending = false;

    auto* result = g_gameUiTop ? create<hxGameResult>() : nullptr;
    if (!result) return;
    g_gameUiTop->addChild(result, kOverlayZ);
    result->initResult(m_won);
}

// Does not go through endStage, which would return early if the stage had already been won or
// lost.
void hxStageProgress::conquerSuccess() {
    getObjects().sendMessage(hxMessage(COMMAND_STAGE_CLEAR), kAnyFaction);
    m_won = true;
    m_ended = true;
    // Cancels a result that is still counting down, so that its window does not open over the
    // conquest message.
    m_resultPending = false;

    if (!g_gameUiBottom) return;
    hxLayerZombieMessage::make(g_gameUiBottom->getParent(), kOverlayZ, kConquestMessageDim, kConquestMessage)
        ->setMessage(getText("msg_000047"), true, this, nullptr);
}

void hxStageProgress::clickZombieMessageOkButton(void* userData) {
    // The pointer is compared but never dereferenced; it only tells this message from others.
    if (userData == kConquestMessage) switchState<hxStateConquerSuccess>(hxStateConquerSuccess::kFadeSeconds);
}

// ---- Dungeons ----

void hxStageProgress::spawnArenaNpc() {
    hxGameProgress* timers = hxGame::getInstance()->getCurrentGameProgress();
    // Only a dungeon has a team that the player has picked.
    if (m_dungeon.type >= 0) {
        const auto& team = playerRecord().dungeonProgressData[m_dungeon.type].spawnZombieIndex;
        for (int slot = 0; slot < m_dungeon.spawnSlotCount; ++slot) {
            // A negative index marks a slot the player left empty.
            if (team[slot] >= 0) timers->spawnZombieInArena(team[slot], slot);
        }
    }
    int column = static_cast<int>(m_stage.arenaSpawnHumanIndexes.size());
    for (const int entry : m_stage.arenaSpawnHumanIndexes) {
        // The columns count down: three entries are placed in columns 2, 1 and 0.
        timers->spawnHumanInArena(entry, --column);
    }
}

void hxStageProgress::updateLastNpcFightTime() {
    m_lastFightMs = hxLib::getTimeMilliSec();
}

// Not a plain query: a true answer also starts the next interval, so it should be asked once per
// frame. By the wall clock, each hit moves the start of the wait, and only a lull as long as the
// interval makes the damage due. Otherwise the stage's own time counts, and hits make no
// difference.
bool hxStageProgress::isDungeonDamageDue(float dt) {
    const auto interval = static_cast<float>(m_dungeon.damageInterval);
    if (m_dungeon.wallClockInterval) {
        m_lastFightMs = std::min(m_lastFightMs, hxLib::getTimeMilliSec());  // The clock may have been set back.
        if (interval > static_cast<float>(hxLib::getTimeMilliSec() - m_lastFightMs) * 0.001f) return false;
        updateLastNpcFightTime();
    } else {
        m_dungeonDamageTimer += dt;
        if (interval > m_dungeonDamageTimer) return false;
        // Keeps the overshoot: with an interval of 2, a timer at 2.3 goes on from 0.3.
        m_dungeonDamageTimer -= interval;
    }
    return true;
}

void hxStageProgress::checkAndForSendDamageInDungeon(float dt) {
    // The due check stands last because it advances the timer; a negative interval turns the
    // damage off before that.
    if (!m_stage.isDungeon || m_dungeon.damageInterval < 0 || !isDungeonDamageDue(dt)) return;
    for (const Faction faction : {Faction::Zombie, Faction::Human}) {
        UnitList units;
        getObjects().getFactionObjects(faction, units);
        for (hxDefaultObject* unit : units) {
            afflict(*unit, m_dungeon);
        }
    }
}
