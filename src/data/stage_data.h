#pragma once

#include <string>
#include <vector>

#include "data/item_drop_ratio.h"
#include "progress/game_resource_data.h"

// The last region that the stage sheet authors; later ones are generated.
inline int LAST_MADE_REGION = 300;

enum class StageType { None = -1, Normal, Arena };

// One human kind that spawns in a stage.
struct hxNpcSpawnData {
    std::string objectId;
    int level = 0;
    int grade = 1;
    float weight = 0;

    bool operator==(const hxNpcSpawnData&) const = default;
};

// One battle, of a region or a dungeon: its look, its defenders and its rewards.
struct hxStageData {
    bool isArenaStage() const { return stageType == StageType::Arena; }
    bool isNeedMakeBase(int /*faction*/) const { return !isArenaStage(); }
    // The chance in percent that a clear drops an item.
    float getDropItemRatio(bool firstClear) const;
    // Draws the five defenders of an arena dungeon.
    void initArenaSpawnHumanIndex();

    int index = 0;  // A generated stage carries its template's index.
    StageType stageType = StageType::None;
    bool useTouch = true;
    bool spawnByUser = false;
    bool isDungeon = false;
    int dungeonType = -1;

    std::string mapFile;
    int mapWidth = 0;  // In tiles.
    std::string background;
    std::string backcolorId;
    std::string tileSet;
    int bgEnv = 0;
    std::string bgm;

    std::string humanBase;
    int humanBaseGrade = 1;
    int humanBaseLevel = 0;
    int humanGrade = 0;
    int humanLevel = 0;
    int humanSpawnSize = 0;     // Above 0: the kills that clear the stage.
    int humanMaxSpawnSize = 0;  // Humans on the map at once.
    int populationPerHuman = 0;
    float humanSpawnTimePercent = 0;
    float humanHealthPercent = 100.0f;
    float humanDamagePercent = 100.0f;
    std::vector<hxNpcSpawnData> npcSpawns;
    std::vector<int> arenaSpawnHumanIndexes;  // Positions in npcSpawns.

    // Above 0, each overrides what the player has earned.
    int forceZombieGrade = 0;
    int forceZombieLevel = 0;
    int zombieMaxSpawnSize = 0;

    hxGameResourceData reward;
    std::vector<hxItemDropRatio> dropItemGrades;
    float dropItemRatio = 0;  // In percent; dungeons only.
};
