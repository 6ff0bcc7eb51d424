#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/game_progress.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "flow/game.h"
#include "progress/save.h"
#include "support/engine_test.h"

class hxTouchWeapon;

/// A battle without the HUD: the hub and the idle timers over a small object sheet, sprites and a map of their own.
/// The whole field is on screen. Nothing spawns unless a test opens a zombie kind or gives the stage humans.
///
/// Units: "zombie_1", "zombie_2" and "human_1" walk at 60 and strike for 10 a second with 100 health; "dummy" is such
/// an NPC that neither moves nor fights; "human_base" and the player's base have 1000 health.
/// Sprites: "figure" is 40 x 60 and has the states "wait", "run", "attack" and "death", of four frames in 0.4 s each;
/// "shot" is 10 x 10; every "effect_N" is an animation of 0.4 s.
class BattleTest : public EngineTest {
protected:
    /// Cells of the object sheet by column.
    using Cells = std::map<std::string, std::string>;

    BattleTest();
    ~BattleTest() override;

    /// Adds a row to the object sheet, or changes cells of one. A new row starts as a copy of "dummy".
    void defineUnit(const std::string& id, const Cells& cells);
    /// Loads a resource list made of these elements. The pictures are "figure.png" and "shot.png".
    void declareSprites(const std::string& elements);
    /// A copy of the sheet's record, to be changed and placed.
    static hxGameObjectData record(const std::string& id);

    /// Replaces the map with one for `stageData`, as the game does between stages.
    void startStage();
    void removeMap();
    /// Without the spawn effect, at grade 1 and level 1, `height` above the field line.
    static hxDefaultObject* place(const hxGameObjectData& record, Faction faction, float x, float height = 0);
    static hxDefaultObject* place(const std::string& id, Faction faction, float x, float height = 0);
    static void kill(hxDefaultObject* unit);
    /// A finger that comes down `travel` screen units to the left of the target and lifts on it.
    static void touch(hxTouchWeapon& weapon, const hxDefaultObject& target, float travel = 0);

    /// Steps frames, and the wall clock with them.
    void run(float seconds);
    /// False if the time runs out first.
    bool runUntil(const std::function<bool()>& isDone, float seconds = 60);

    static hxGameMap& map() { return *hxGame::getInstance()->getCurrentGameMap(); }
    static hxAppObjectManager& objects() { return *map().getAppObjectManager(); }
    static hxStageProgress& stage() { return *map().getCurrentStageProgress(); }
    static hxGameProgress& timers() { return *hxGame::getInstance()->getCurrentGameProgress(); }
    static hxGameProgressData& player() { return hxSave::getInstance()->getGameProgressDataRef(); }
    /// The living NPCs of a side.
    static UnitList fighters(Faction faction);

    hxGame hub;
    /// Region 2, with the player's base at x = 72 and the humans' at x = 624.
    hxStageData stageData;

private:
    void writeSprites();
    void writeMap() const;
    void defineStockUnits();
    void loadObjectSheet() const;

    std::map<std::string, Cells> m_units;
    long long m_framesRun = 0;
};
