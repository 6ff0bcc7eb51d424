/*
 * Builds the unit records from the object sheet. init() empties the containers and reads the
 * sheet; paraseData then passes each row through one helper per group of columns and files the
 * result under its id. The helpers write separate fields, so their order is free. The figures are
 * stored as the row gives them, and the growth curves in hxGameObjectData are applied later.
 */
#include "data/game_object_manager.h"

#include "engine/string_helper.h"

namespace {

// Replaces a max_level of 0. Without it getNewLevel, which tests level >= maxLevel, would call
// such a unit maxed from the start.
constexpr int kUncappedLevel = 9999;

void readBody(const SheetRow& row, hxGameObjectData& unit) {
    unit.id = row.text("id");
    unit.spriteId = row.text("sprite_id");
    unit.playIcon = row.text("playicon");
    unit.equipButton = row.text("equip_button");
    unit.installSound = row.text("install_sound");
    // Walking or flying also decides who can hit the unit.
    unit.objectType = getGameObjectType(row.text("object_type")) | getGameObjectType(row.text("move_type"));
    // The same cell is read a second time, now as MoveType bits, which are a different set from
    // the UnitType bits merged into objectType.
    unit.moveType = getMoveTypeByString(row.text("move_type"));
    unit.health = row.integer("health");
    unit.population = row.integer("population");
    unit.moveSpeed = row.decimal("move_speed");
    unit.spawnPosY = row.integer("spawn_pos_y");
    unit.useTile = row.integer("use_tile");
    unit.requiredMana = row.integer("req_mana");
    unit.dropSoul = row.integer("drop_soul");
    unit.spawnTimeInterval = row.decimal("spawn_time_interval");
    unit.minSpawnTimeInterval = row.decimal("min_spawn_time_interval");
}

// A unit is bought with one currency: the most precious one that its row names.
hxGameResourceData readBuyCost(const SheetRow& row) {
    hxGameResourceData cost;
    const long long hearts = row.amount("buy_hearts");
    // A dearer currency silences the cheaper ones: a row with buy_hearts 5 and buy_soul 300 costs
    // 5 hearts and no souls. Without hearts, intelligence is tried next and soul last.
    const long long intelligence = hearts > 0 ? 0 : row.amount("buy_intelligence");
    cost.setValue(Asset::Heart, hearts);
    cost.setValue(Asset::Intelligence, intelligence);
    cost.setValue(Asset::Soul, hearts > 0 || intelligence > 0 ? 0 : row.amount("buy_soul"));
    return cost;
}

void readGrowth(const SheetRow& row, hxGameObjectData& unit) {
    unit.startLevel = row.integer("start_level");
    const int maxLevel = row.integer("max_level");
    unit.maxLevel = maxLevel == 0 ? kUncappedLevel : maxLevel;
    unit.upgradeAsset.setValue(Asset::Soul, row.amount("upgrade_soul"));
    unit.upgradeAsset.setValue(Asset::Intelligence, row.amount("upgrade_intelligence"));
    unit.upgradeAsset.setValue(Asset::Heart, row.amount("upgrade_heart"));
    unit.buyAsset = readBuyCost(row);
    // A factor, not a share: 1.1 makes each level's upgrade cost a tenth more than the one before,
    // until getCostFactor starts to damp costs above 49,999,999.
    unit.incUpgradeAssetPerLevel = row.decimal("inc_upgrade_asset_per_level");
    // Only the exact text "1" selects adding; whatever else the cell holds leaves the quest's
    // population to grow by multiplying.
    unit.incDamageAdd = row.text("inc_damage_add") == "1";
    // Serves two curves. For damage it is the share of the base added per level; for a quest's
    // population it is the amount added or the factor, as incDamageAdd decides.
    unit.incDamagePerLevel = row.decimal("inc_damage_per_level");
    unit.incHealthPerLevel = row.decimal("inc_health_per_level");
    // Multiplied in once for each level above the first, so 0.98 shortens the interval by two
    // percent a level. A 0 sends it to minSpawnTimeInterval from level 2 on.
    unit.decSpawnIntervalPerLevel = row.decimal("dec_spawn_interval_per_level");
}

void readCombat(const SheetRow& row, hxGameObjectData& unit) {
    unit.attackType = getGameObjectType(row.text("attack_type"));
    unit.requireAttackType = getGameObjectType(row.text("require_attack_type"));
    // The combined mask cannot tell which word came first, so the cell is read again as a list to
    // keep the order.
    for (const std::string& word : row.list("attack_type")) {
        unit.attackTypeLists[0].push_back(getGameObjectType(word));
    }
    unit.stunRatio = row.decimal("stun_ratio");
    unit.catchProbability = row.decimal("catch_probability");
    unit.catchDefense = row.decimal("catch_defense");
    unit.infectionProbability = row.decimal("infection_probability");
    unit.infectionTo = row.text("infection_to");
    unit.aiType = row.text("ai_type");
    unit.aiParam1 = row.text("ai_param1");
    unit.aiParam2 = row.text("ai_param2");
    unit.aiParam3 = row.text("ai_param3");
}

void readDeath(const SheetRow& row, hxGameObjectData& unit) {
    unit.deadEffect = row.text("dead_effect");
    unit.deadTomb = row.text("dead_tomb");
    unit.deadSoul = row.text("dead_soul");
    unit.deadState = row.text("dead_state");
    unit.deadSound = row.text("dead_sound");
}

void readProjectile(const SheetRow& row, hxGameObjectSkillData& skill) {
    skill.projectileId = row.text("projectile_id");
    skill.projectileSpeed = row.decimal("projectile_speed");
    // The text is tested first so that an empty cell means 1 while a written 0 stays 0.
    skill.projectileDrawPriority =
        row.text("projectile_draw_priority").empty() ? 1.0f : row.decimal("projectile_draw_priority");
    skill.projectileMove = row.integer("projectile_move");
    skill.projectileFirstAngle = row.decimal("projectile_first_angle");
    skill.projectileFirstAngleMaintainTime = row.decimal("projectile_first_angle_maintance");
    skill.projectileMoveParam1 = row.decimal("projectile_move_param1");
    skill.projectileMoveParam2 = row.decimal("projectile_move_param2");
    skill.projectileBoomSound = row.text("projectile_boom_sound");
}

hxGameObjectSkillData readSkill(const SheetRow& row) {
    hxGameObjectSkillData skill;
    skill.kind = getGameObjectSkillId(row.text("skill_type"));
    skill.firePosX = row.integer("firepos_x");
    skill.firePosY = row.integer("firepos_y");
    // A row without a skill keeps the struct's defaults from here on: damage 0, no attack frames
    // and an unlimited skillRange. The fire position is read before this exit, so such a unit
    // still has one.
    if (skill.kind == SkillKind::None) return skill;

    skill.damage = row.integer("damage");
    skill.attackSpeed = row.decimal("attack_speed");
    skill.skillRange = row.decimal("skill_range");
    skill.damageRange = row.decimal("damage_range");
    skill.damageTargetCount = row.integer("damage_target_count");
    // The state's name is fixed here; no column can change it.
    skill.attackSpriteState = "attack";
    for (const std::string& frame : row.list("attack_frame")) {
        skill.attackFrames.push_back(hxStringHelper::parseInt(frame));
    }
    skill.skillEffect = row.text("skill_effect");
    skill.attackSound = row.text("attack_sound");
    readProjectile(row, skill);
    return skill;
}

}  // namespace

void hxGameObjectManager::init() {
    m_records.clear();
    m_spawnNpcs.clear();
    readSheet("object");
}

const hxGameObjectData& hxGameObjectManager::getGameObjectData(std::string_view id) const {
    // One static record serves every miss, so the function can return a reference in that case
    // too, and this one outlives init().
    static const hxGameObjectData kUnknown;
    const auto found = m_records.find(id);
    return found == m_records.end() ? kUnknown : found->second;
}

void hxGameObjectManager::paraseData(const SheetRow& row) {
    hxGameObjectData unit;
    readBody(row, unit);
    readGrowth(row, unit);
    readCombat(row, unit);
    readDeath(row, unit);
    // kSkillSlotCount is 1, so slot 0 is the only valid index here and in attackTypeLists.
    unit.skills[0] = readSkill(row);
    // emplace does not overwrite: when two rows share an id, the first one stays and the later one
    // is dropped.
    m_records.emplace(row.text("id"), std::move(unit));
}
