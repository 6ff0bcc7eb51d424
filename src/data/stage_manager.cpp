/*
 * Reads the stage sheet into records by index and answers lookups with copies. A region past
 * LAST_MADE_REGION that has no row is assembled on request: a template row gives the look and the
 * rules, and the row of kDifficultyRegion gives strength and rewards, with levels rising by the
 * distance from it. Generated stages are not stored.
 */
#include "data/stage_manager.h"

#include "engine/string_helper.h"

namespace {

// Generated stages borrow their look from these rows in turn, and their difficulty from the last region.
constexpr int kFirstTemplateRegion = 200;
constexpr int kTemplateCount = 100;
// Levels also grow from here: region 327 gets 27 more than this row has.
constexpr int kDifficultyRegion = 300;
constexpr int kBackgroundCount = 10;
constexpr int kBackcolorCount = 10;
constexpr const char* kGeneratedHumanBase = "hbuilding_18";

// A column that the header lacks reads column 0, so a name that does not match the sheet yields
// the row's first cell, not an error.
void readLook(const SheetRow& row, hxStageData& stage) {
    stage.mapFile = row.text("map_file");
    stage.mapWidth = row.integer("map_width");
    stage.background = row.text("background");
    stage.backcolorId = row.text("backcolor_id");
    stage.tileSet = row.text("tile_set");
    stage.bgEnv = row.integer("bg_env");
    stage.bgm = row.text("bgm");
}

void readRules(const SheetRow& row, hxStageData& stage) {
    // Any other word, even an empty cell, means Normal. StageType::None thus marks a record that
    // no row has filled.
    stage.stageType = row.text("stage_type") == "arena_normal" ? StageType::Arena : StageType::Normal;
    stage.useTouch = row.integer("use_touch") > 0;
    stage.spawnByUser = row.integer("spawn_by_user") > 0;
    stage.forceZombieGrade = row.integer("force_zombie_grade");
    stage.forceZombieLevel = row.integer("force_zombie_level");
    stage.zombieMaxSpawnSize = row.integer("zombie_max_spawn_size");
}

void readHumans(const SheetRow& row, hxStageData& stage) {
    stage.humanBase = row.text("human_base");
    stage.humanBaseGrade = row.integer("human_base_grade");
    stage.humanBaseLevel = row.integer("human_base_level");
    stage.humanGrade = row.integer("human_grade");
    stage.humanLevel = row.integer("human_level");
    stage.humanSpawnSize = row.integer("human_spawn_size");
    stage.humanMaxSpawnSize = row.integer("human_max_spawn_size");
    stage.populationPerHuman = row.integer("population_per_human");
    stage.humanSpawnTimePercent = row.decimal("r_spawn_time");
}

// "grade;weight;grade;weight..."; a grade without its weight voids the list.
std::vector<hxItemDropRatio> parseDropGrades(const std::vector<std::string>& pieces) {
    std::vector<hxItemDropRatio> grades;
    if (pieces.size() % 2 != 0) return grades;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        // "1;70;2;30" gives grade 1 with weight 70 and grade 2 with weight 30. The even count
        // checked above guarantees that i + 1 exists.
        grades.push_back({hxStringHelper::parseInt(pieces[i]), hxStringHelper::parseFloat(pieces[i + 1])});
    }
    return grades;
}

void readRewards(const SheetRow& row, hxStageData& stage) {
    stage.reward.setValue(Asset::Heart, row.integer("reward_hearts"));
    stage.reward.setValue(Asset::Soul, row.integer("reward_soul"));
    stage.reward.setValue(Asset::Intelligence, row.integer("reward_intelligence"));
    stage.dropItemGrades = parseDropGrades(row.list("drop_item_grade"));
    stage.dropItemRatio = row.decimal("drop_item_ratio");
}

// Overwrites only strength, map width and rewards; the map file, music, rules and the kinds of
// humans stay the template's. Grades and rewards are taken over unscaled, and only the two levels
// grow.
void takeDifficulty(hxStageData& stage, const hxStageData& source, int extraLevels) {
    stage.mapWidth = source.mapWidth;
    stage.humanBaseGrade = source.humanBaseGrade;
    stage.humanBaseLevel = source.humanBaseLevel + extraLevels;
    stage.humanGrade = source.humanGrade;
    stage.humanLevel = source.humanLevel + extraLevels;
    stage.humanSpawnSize = source.humanSpawnSize;
    stage.humanMaxSpawnSize = source.humanMaxSpawnSize;
    stage.populationPerHuman = source.populationPerHuman;
    stage.humanSpawnTimePercent = source.humanSpawnTimePercent;
    // The spawns still carry the grade and level of the template's own row, so they are stamped
    // again once the stage has its new values.
    for (hxNpcSpawnData& spawn : stage.npcSpawns) {
        spawn.grade = stage.humanGrade;
        spawn.level = stage.humanLevel;
    }

    stage.reward = source.reward;
    stage.dropItemGrades = source.dropItemGrades;
    stage.dropItemRatio = source.dropItemRatio;
}

}  // namespace

void hxStageManager::init() {
    // Emptied first, so that a repeated init() does not add to the old records.
    m_stages.clear();
    m_indexes.clear();
    readSheet("stage");
}

hxStageData hxStageManager::getStageData(int index) const {
    // A row in the sheet wins even past the last region. A missing region up to the last one gives
    // a default record.
    return index > LAST_MADE_REGION && !m_stages.contains(index) ? makeStage(index) : getAuthoredStage(index);
}

hxStageData hxStageManager::makeStage(int index) const {
    // Region 327 borrows from 200 + 27 = 227, and region 400 from 200 again.
    const int templateIndex = kFirstTemplateRegion + index % kTemplateCount;
    // Looking up a template past the last region could generate a stage in turn. This can only
    // happen when LAST_MADE_REGION is lowered below 299.
    if (templateIndex > LAST_MADE_REGION) return {};

    // With LAST_MADE_REGION lowered below the difficulty row and that row missing, asking for it would generate it
    // again from here without end; it then lends the default record's difficulty.
    const bool difficultyIsThisStage = index == kDifficultyRegion && !m_stages.contains(kDifficultyRegion);
    const hxStageData difficulty = difficultyIsThisStage ? hxStageData() : getStageData(kDifficultyRegion);
    hxStageData stage = getStageData(templateIndex);
    // The difference is negative for a region below the difficulty row, which then gets lower
    // levels than that row.
    takeDifficulty(stage, difficulty, index - kDifficultyRegion);
    stage.humanBase = kGeneratedHumanBase;
    // The background changes with every region and the back colour with every tenth: region 327
    // gets background_6 (326 % 10) and backcolor_2 (32 % 10). The pairs repeat after 100 regions.
    stage.background = "background/background_" + hxStringHelper::toString((index - 1) % kBackgroundCount);
    stage.backcolorId =
        "background/backcolor_" + hxStringHelper::toString((index - 1) / kBackgroundCount % kBackcolorCount);
    return stage;
}

hxStageData hxStageManager::getAuthoredStage(int index) const {
    const auto found = m_stages.find(index);
    return found == m_stages.end() ? hxStageData() : found->second;
}

void hxStageManager::paraseData(const SheetRow& row) {
    hxStageData stage;
    stage.index = row.integer("index");
    readLook(row, stage);
    readRules(row, stage);
    readHumans(row, stage);
    readRewards(row, stage);
    // Comes after readHumans, which sets the grade and level that are passed on here.
    stage.npcSpawns = readNpcSpawns(row, stage.humanGrade, stage.humanLevel);

    m_indexes.push_back(stage.index);
    m_stages.emplace(m_indexes.back(), std::move(stage));
}

// Each column between the two markers is named for a human kind and holds its weight.
std::vector<hxNpcSpawnData> hxStageManager::readNpcSpawns(const SheetRow& row, int grade, int level) const {
    std::vector<hxNpcSpawnData> spawns;
    const int end = getData("npc_end");
    // With npc_start at column 30 and npc_end at 34, columns 31 to 33 are read. A header without
    // npc_end gives 0 for it, and the loop does not run.
    for (int column = getData("npc_start") + 1; column < end; ++column) {
        const int weight = hxStringHelper::parseInt(row.textAt(column));
        // Level stands before grade here, as in hxNpcSpawnData; both are ints, so a swap would
        // compile unnoticed. A kind without a positive weight takes no place in the list, which
        // shifts the positions that arena line-ups refer to.
        if (weight > 0) spawns.push_back({getColumns().getNames()[column], level, grade, static_cast<float>(weight)});
    }
    return spawns;
}
