// How the stage brings units onto the map, and what it makes of their deaths.
#include <algorithm>

#include "battle/map/map_metrics.h"
#include "battle/stage/game_progress.h"
#include "battle/stage/soul_income.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "data/game_object_manager.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "platform/actions/actions.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr char kZombieBaseId[] = "zbuilding_27";
constexpr int kZombieBaseTiles = 3;
// Half of the base's three tiles, so its middle stands 1.5 tiles from the left edge of the map.
constexpr float kZombieBaseX = kZombieBaseTiles * DEFAULT_TILE_WIDTH / 2.0f;

constexpr float kSpawnEffectSeconds = 0.875f;
constexpr float kSpawnEffectWidth = 70;

// The player's base looks grander as its health is upgraded.
const char* getZombieBaseSprite(int level) {
    // The bounds are inclusive: level 10 still has the first look, 11 the second, and 76 the last.
    if (level <= 10) return "zbuilding_27";
    if (level <= 30) return "zbuilding_127";
    if (level <= 50) return "zbuilding_227";
    if (level <= 75) return "zbuilding_327";
    return "zbuilding_427";
}

// Grows a copy of the kind's record, so each caller gets one of its own to change or pass on.
hxGameObjectData getGrownRecord(const std::string& id, int grade, int level) {
    hxGameObjectData record = hxGameObjectManager::getInstance()->getGameObjectData(id);
    record.updateGameObjectDataByLevel(grade, level);
    return record;
}

// The unit stands still while the effect plays.
void playSpawnEffect(hxDefaultObject& unit) {
    if (hxGxSprite* effect = hxSpriteManager::getInstance()->makeGxsprite("effect_16")) {
        // The effect fits a body 70 wide: one of 140 gets it at scale 2, while a narrower one
        // keeps scale 1.
        effect->setScale(std::max(unit.getBodySize().x / kSpawnEffectWidth, 1.0f));
        effect->setPosition(unit.getPos());
        // Needs the unit to be on the map already and its draw priority to be settled, as the
        // effect is placed just above it.
        unit.getParent()->addChild(effect, unit.getDrawPriority() + 1);
        effect->runAction(act::sequence({act::delay(kSpawnEffectSeconds), act::removeSelf()}));
    }
    // The wait is as long as the effect's delay; the two must change together.
    unit.setMessage(makeMessage(COMMAND_FORCE_WAIT, kSpawnEffectSeconds));
}

void countKill(Faction faction) {
    hxGamePlayStatistics& statistics = hxSave::getInstance()->getGamePlayStaticsRef();
    ++statistics.killed_npc_in_stage[faction];
    ++statistics.current_killed_npc[faction];
    ++statistics.total_killed_npc[faction];
    // Comes after the counts, so that the achievements are updated with this kill included.
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
}

}  // namespace

hxDefaultObject* hxStageProgress::getBase(Faction faction) const {
    // The faction is checked before it serves as an index. The reference is weak, so a base that
    // is gone also comes back as null.
    return isFightingFaction(faction) ? m_bases[static_cast<std::size_t>(faction)].get() : nullptr;
}

void hxStageProgress::createZombieBase() {
    const hxSave* save = hxSave::getInstance();
    const hxMainUpgradeData& upgrade = save->getGameProgressData().getMainUpgradeData(MainUpgrade::BaseHealth);
    hxGameObjectData record = hxGameObjectManager::getInstance()->getGameObjectData(kZombieBaseId);
    record.spriteId = getZombieBaseSprite(upgrade.getLevel());
    // Health comes from the player's upgrade and replaces the record's own, which is why this
    // record is not grown by grade and level as the human base's is.
    record.health = save->getMainUpgradeValue(MainUpgrade::BaseHealth, true);
    record.useTile = kZombieBaseTiles;
    createBase(record, upgrade.getGrade(), upgrade.getLevel(), Faction::Zombie, kZombieBaseX);
}

void hxStageProgress::createHumanBase() {
    const int grade = m_stage.humanBaseGrade;
    const int level = m_stage.humanBaseLevel;
    createBase(getGrownRecord(m_stage.humanBase, grade, level), grade, level, Faction::Human,
               static_cast<float>(getHumanEdgeInMap(m_stage.mapWidth)));
}

void hxStageProgress::createBase(const hxGameObjectData& record, int grade, int level, Faction faction, float x) {
    // A base is made like any other unit, but without the spawn effect and the wait that goes with
    // it. It only counts as a base from the next line on.
    hxDefaultObject* base = createNpc(record, grade, level, faction, {x, kOnFieldLine}, false);
    base->setBase(true);
    m_bases[static_cast<std::size_t>(faction)] = base;
}

// All units and bases come through here. The stage must already hang on its parent, because the
// unit is added there beside it. Grade and level are set before initObject so that they are in
// place when it runs, and the draw priority follows once the unit has its position. The record is
// not grown here; the overload that takes an id does that first.
hxDefaultObject* hxStageProgress::createNpc(const hxGameObjectData& record, int grade, int level, Faction faction,
                                            const CVector2<float>& pos, bool withSpawnEffect) {
    auto* unit = create<hxDefaultObject>();
    getParent()->addChild(unit);
    unit->setGrade(grade);
    unit->setLevel(level);
    unit->initObject(record, faction, {pos.x, pos.y == kOnFieldLine ? getFieldPosInMap() : pos.y});
    unit->updateDrawPriority();
    if (withSpawnEffect && unit->isNpc()) playSpawnEffect(*unit);
    return unit;
}

hxDefaultObject* hxStageProgress::createNpc(const std::string& id, int grade, int level, Faction faction,
                                            const CVector2<float>& pos, bool withSpawnEffect) {
    return createNpc(getGrownRecord(id, grade, level), grade, level, faction, pos, withSpawnEffect);
}

hxDefaultObject* hxStageProgress::createHero(const std::string& id, int grade, int level, Faction faction,
                                             bool withSpawnEffect) {
    const hxDefaultObject* base = getBase(faction);
    return base ? createNpc(id, grade, level, faction, base->getPos(), withSpawnEffect) : nullptr;
}

// Runs the full accounting for one death, so it must be called once per unit. Souls are paid for
// human units but not for the human base.
void hxStageProgress::killObject(hxDefaultObject* unit) {
    if (!unit) return;
    if (unit->isNpc() && isFightingFaction(unit->getFaction())) countKill(unit->getFaction());
    if (unit->getFaction() == Faction::Human) {
        if (unit->isNpc()) grantSouls(*unit);
        if (hxDefaultObject* base = getBase(Faction::Human)) {
            // The human base learns which unit fell by its spawn order.
            base->setMessage(makeMessage(COMMAND_HUMAN_KILLED, unit->getSpawnedOrder()));
        }
    }
    // Comes last, so that this death's counts and souls are in before the stage can end over it.
    checkStageClearOrFail(unit);
}

void hxStageProgress::grantSouls(const hxDefaultObject& human) {
    // A soul drop of 2, a population of 3 and 1000 people per human make 6000, before the
    // upgrade's percentage. The products stop at the type's limit instead of overflowing.
    const long long people = saturatingMultiply(
        saturatingMultiply(human.getGameObjectData().dropSoul, human.getPopulation()), m_stage.populationPerHuman);
    const long long souls = applyUpgradePercent(people, MainUpgrade::SoulPerKill);
    // The tally, the dead and the statistics take the full amount; only the wallet cuts it down to
    // the room it has.
    m_soulTally = saturatingAdd(m_soulTally, souls);
    hxGame::getInstance()->getCurrentGameProgress()->killPopulation(souls);

    hxGamePlayStatistics& statistics = hxSave::getInstance()->getGamePlayStaticsRef();
    statistics.current_soulGainByBattle = saturatingAdd(statistics.current_soulGainByBattle, souls);
    statistics.total_soulGainByBattle = saturatingAdd(statistics.total_soulGainByBattle, souls);
    paySouls(souls);
}
