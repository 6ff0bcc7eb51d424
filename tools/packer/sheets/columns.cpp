/*
 * Describes the columns of each data sheet as constant tables, one function to a sheet. An entry
 * gives the column's name and, where needed, the kind of its cells, then the permitted words or a
 * file pattern, and last a flag for lists. Word sets that several columns share, or that are long,
 * are constants at the top; short ones stand in the table itself. The tables are static, so they
 * outlive the call that returns them.
 */
#include "packer/sheets/columns.h"

namespace packer {
namespace {

using enum Cell;

// Names the last field of an entry, where a bare true would say nothing. An entry without words or
// a pattern needs {} before it to keep the flag in its place.
constexpr bool kList = true;

// Words are separated by single spaces within one string, here and in the sets below.
constexpr std::string_view kAssets = "gold intelligence heart soul cp";
// The assets plus cash and ad. The two strings are independent, so a new asset that can also be
// spent has to be added to both.
constexpr std::string_view kCurrencies = "gold intelligence heart soul cp cash ad";
constexpr std::string_view kGoods = "gold intelligence heart soul buff_attack buff_speed item_draw";
constexpr std::string_view kEquipTypes = "weapon cloth shoes glove cap amulet";
// Shared by object_type, attack_type and require_attack_type, so that what a unit is and what it
// attacks are told in the same words.
constexpr std::string_view kUnitTypes = "tower npc building ground fly ornament";
// Overlaps with the unit types in "ground" and "fly", but describes movement; changing one set
// does not change the other.
constexpr std::string_view kMoveTypes =
    "ground fly fall ladder horz water bee angle vert tower_ground tower_air spring noop";
constexpr std::string_view kAiTypes = "normal ai_building noop ac_cloud ac_bird ac_ballon ac_rain";
// The game knows more, but play can advance only these.
constexpr std::string_view kObjectives =
    "get_resource upgrade_item get_item kill_npc conquer stage play_time connect quest_level_up npc_level_up";

}  // namespace

// Five pairs of target and reward follow the general columns. Targets are of kind Amount, while
// rewards are of kind Count. What is collected and what is paid out both come from the assets, so
// neither can be cash or ad.
Columns achievementColumns() {
    static constexpr Column kColumns[] = {
        {"id", Count},
        {"levels", Count},
        {"icon", Count},
        {"objective", Choice, kObjectives},
        {"resource", Choice, kAssets},
        {"reward", Choice, kAssets},
        {"target_1", Amount},
        {"reward_1", Count},
        {"target_2", Amount},
        {"reward_2", Count},
        {"target_3", Amount},
        {"reward_3", Count},
        {"target_4", Amount},
        {"reward_4", Count},
        {"target_5", Amount},
        {"reward_5", Count},
    };
    return kColumns;
}

// The id is itself a Sprite cell, so an effect is identified by the sprite that it shows.
Columns effectColumns() {
    static constexpr Column kColumns[] = {
        {"id", Sprite},
        {"effect", Choice, "normal screen multiply linear_dodge"},
        {"size", Count},
    };
    return kColumns;
}

// The pattern takes in everything under tile/, unlike those of the stage sheet, which also fix the
// extension.
Columns envColumns() {
    static constexpr Column kColumns[] = {
        {"index", Count},
        {"file", File, "tile/*"},
        {"backcolor_id", Sprite},
    };
    return kColumns;
}

// The item_id has no kind of its own and keeps the default of Column, as do other plain names in
// these tables. The zombie columns are all Decimal.
Columns itemColumns() {
    static constexpr Column kColumns[] = {
        {"index", Count},
        {"item_id"},
        {"equip_type", Choice, kEquipTypes},
        {"icon_id", Sprite},
        {"inner_grade", Count},
        {"grade_min", Count},
        {"grade_max", Count},
        {"zombie_hp", Decimal},
        {"zombie_damage", Decimal},
        {"zombie_move_speed", Decimal},
        {"zombie_spawn_interval", Decimal},
    };
    return kColumns;
}

// The widest table. The three columns of unit types, move_type, ai_param2 and attack_frame are
// lists, so one cell can hold several values, such as both "ground" and "fly". The costs of buying
// and upgrading are of kind Amount, whereas req_mana and drop_soul are of kind Count. The unit in
// infection_to is a Unit cell, not a plain name.
Columns objectColumns() {
    static constexpr Column kColumns[] = {
        {"id"},
        {"sprite_id", Sprite},
        {"playicon", Sprite},
        {"equip_button", Sprite},
        {"object_type", Choice, kUnitTypes, kList},
        {"move_type", Choice, kMoveTypes, kList},
        {"health", Count},
        {"spawn_pos_y", Integer},
        {"install_sound", Sound},
        {"move_speed", Decimal},
        {"stun_ratio", Decimal},
        {"use_tile", Count},
        {"req_mana", Count},
        {"drop_soul", Count},
        {"population", Count},
        {"start_level", Count},
        {"upgrade_soul", Amount},
        {"upgrade_intelligence", Amount},
        {"upgrade_heart", Amount},
        {"buy_soul", Amount},
        {"buy_intelligence", Amount},
        {"buy_hearts", Amount},
        {"max_level", Count},
        {"inc_upgrade_asset_per_level", Decimal},
        {"inc_damage_add", Choice, "0 1"},
        {"inc_damage_per_level", Decimal},
        {"inc_health_per_level", Decimal},
        {"dec_spawn_interval_per_level", Decimal},
        {"spawn_time_interval", Decimal},
        {"min_spawn_time_interval", Decimal},
        {"dead_effect", Sprite},
        {"dead_tomb", Sprite},
        {"dead_soul", Sprite},
        {"dead_state"},
        {"dead_sound", Sound},
        {"attack_type", Choice, kUnitTypes, kList},
        {"require_attack_type", Choice, kUnitTypes, kList},
        {"catch_probability", Decimal},
        {"catch_defense", Decimal},
        {"infection_probability", Decimal},
        {"infection_to", Unit},
        {"ai_type", Choice, kAiTypes},
        {"ai_param1"},
        {"ai_param2", Decimal, {}, kList},
        {"ai_param3"},
        {"skill_type", Choice, "melee range heal bomb"},
        {"firepos_x", Integer},
        {"firepos_y", Integer},
        {"damage", Count},
        {"attack_speed", Decimal},
        {"skill_range", Decimal},
        {"damage_range", Decimal},
        {"damage_target_count", Count},
        {"attack_frame", Count, {}, kList},
        {"projectile_id", Sprite},
        {"projectile_speed", Decimal},
        {"projectile_draw_priority", Decimal},
        {"projectile_move", Count},
        {"projectile_first_angle", Decimal},
        {"projectile_first_angle_maintance", Decimal},
        {"projectile_move_param1", Decimal},
        {"projectile_move_param2", Decimal},
        {"projectile_boom_sound", Sound},
        {"skill_effect", Sprite},
        {"attack_sound", Sound},
    };
    return kColumns;
}

// The currency is what is paid and may be cash or ad; the type is what is bought and comes from a
// different set, which has buffs and item_draw but no cp. The four numbered parameters differ in
// kind, and only param3 is a list.
Columns shopColumns() {
    static constexpr Column kColumns[] = {
        {"index", Count},
        {"shop_sprite_id", Sprite},
        {"currency", Choice, kCurrencies},
        {"product_price", Decimal},
        {"type", Choice, kGoods},
        {"buy_size", Count},
        {"param1", Integer},
        {"param2", Decimal},
        {"param3", Count, {}, kList},
        {"param4"},
        {"appstore_pid"},
        {"googleplay_pid"},
        {"amazon_pid"},
        {"tstore_pid"},
        {"card_id"},
    };
    return kColumns;
}

// Three columns name files, each with its own pattern: maps end in .tmx, tile sets in .png and
// music in .mp3. The switches use_touch and spawn_by_user are choices between 0 and 1, so that no
// other number is among their permitted words. Only drop_item_grade is a list.
Columns stageColumns() {
    static constexpr Column kColumns[] = {
        {"index", Count},
        {"map_file", File, "tile/*.tmx"},
        {"stage_type", Choice, "normal arena_normal"},
        {"use_touch", Choice, "0 1"},
        {"spawn_by_user", Choice, "0 1"},
        {"background", Sprite},
        {"backcolor_id", Sprite},
        {"tile_set", File, "tile/*.png"},
        {"bg_env", Integer},
        {"bgm", File, "*.mp3"},
        {"human_base", Unit},
        {"human_base_grade", Count},
        {"human_base_level", Count},
        {"drop_item_grade", Decimal, {}, kList},
        {"drop_item_ratio", Decimal},
        {"reward_hearts", Count},
        {"reward_soul", Count},
        {"reward_intelligence", Count},
        {"population_per_human", Count},
        {"r_spawn_time", Count},
        {"force_zombie_grade", Count},
        {"force_zombie_level", Count},
        {"zombie_max_spawn_size", Count},
        {"map_width", Count},
        {"human_spawn_size", Count},
        {"human_max_spawn_size", Count},
        {"human_grade", Count},
        {"human_level", Count},
    };
    return kColumns;
}

// Each language has a Text column of its own beside the key, so a further language means a further
// entry here.
Columns stringColumns() {
    static constexpr Column kColumns[] = {
        {"key"},
        {"english", Text},
        {"korean", Text},
    };
    return kColumns;
}

}  // namespace packer
