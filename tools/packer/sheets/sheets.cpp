/*
 * Reads the sources of each sheet through one SourceReader, checks that the keys are unique, and
 * writes the rows as lines of text that are encrypted and then put into base64. The reader gathers
 * the references of all the sheets on the way. They are looked up after the last sheet has been
 * read, because a stage may name a unit whose sheet comes later. Units and texts are settled here
 * against the object and string sheets; the other references go to the caller.
 */
#include "packer/sheets/sheets.h"

#include <algorithm>

#include "packer/sheets/row_rules.h"
#include "packer/sheets/stage_sheet.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"

namespace packer {
namespace {

// Must stay the same word that neededColumns looks for in a Source's optional columns.
constexpr std::string_view kAllColumns = "*";

// The star in the text keys stands for the cell in the file's first column, so an id of 3 needs
// achievement_title_3 and achievement_desc_3 in the string sheet.
constexpr Source kAchievements{"achievement.csv",
                               "id icon objective reward reward_1 reward_2 reward_3 reward_4 reward_5", kAllColumns,
                               "achievement_title_* achievement_desc_*", checkAchievement};
constexpr Source kEffects{"effect.csv", "id effect size"};
constexpr Source kEnvs{"env_data.csv", "index file", kAllColumns};
constexpr Source kItems{"item.csv", "index item_id equip_type icon_id inner_grade grade_min grade_max", kAllColumns};
constexpr Source kShop{"shop.csv", "index shop_sprite_id currency product_price type", kAllColumns, {}, checkShopItem};
constexpr Source kStrings{"string.csv", "key english korean", {}, {}, checkText};

// The object sheet's rows have little in common, so each family has a file with just the columns that it uses.
constexpr Source kObjects[] = {
    {"object/zombies.csv", "id playicon equip_button start_level buy_soul upgrade_soul", "spawn_pos_y damage_range",
     "*_name *_desc", checkFighter},
    {"object/humans.csv", "id drop_soul stun_ratio", "spawn_pos_y damage_range", {}, checkFighter},
    {"object/bases.csv", "id sprite_id object_type health inc_health_per_level dead_state", {}, {}, checkGrowth},
    {"object/upgrades.csv", "id playicon population inc_damage_add inc_damage_per_level start_level max_level",
     "upgrade_soul upgrade_intelligence", "name_* desc_* desc_max_* detail_desc_*", checkGrowth},
    {"object/quests.csv",
     "id playicon population inc_damage_add inc_damage_per_level start_level buy_soul upgrade_soul spawn_time_interval "
     "min_spawn_time_interval dec_spawn_interval_per_level",
     {},
     "name_* desc_*",
     checkGrowth},
    {"object/ornaments.csv", "id sprite_id object_type ai_type health move_speed", "ai_param2"},
};

// The columns fix the order of the cells in each line written. Rows find their cells by name, so
// files with different columns can share a sheet.
struct Sheet {
    std::string name;
    std::vector<std::string> columns;  // The first is the key.
    Rows rows;
};

std::vector<std::string> namesOf(Columns columns) {
    std::vector<std::string> names;
    for (const Column& column : columns)
        names.emplace_back(column.name);
    return names;
}

// The rows keep the order of the sources, which decides which of two equal keys counts as the
// first.
Sheet readSheet(SourceReader& reader, std::string name, Columns columns, std::span<const Source> sources) {
    Sheet sheet{std::move(name), namesOf(columns), {}};
    for (const Source& source : sources) {
        std::ranges::move(reader.read(source, columns), std::back_inserter(sheet.rows));
    }
    return sheet;
}

// The file's stem names the sheet, so shop.csv becomes "nm - shop.csvz". The object sheet has
// several files and is given its name instead.
Sheet readSheet(SourceReader& reader, const Source& source, Columns columns) {
    return readSheet(reader, std::filesystem::path(source.path).stem(), columns, {&source, 1});
}

// The humans' columns come from the data and not from stageColumns, and they stand between the two
// npc_ columns. Their order is that of the humans in the StageSheet.
Sheet readStageSheet(SourceReader& reader) {
    StageSheet stages = makeStageSheet(reader);
    std::vector<std::string> columns = namesOf(stageColumns());
    columns.emplace_back("npc_start");
    std::ranges::move(stages.humans, std::back_inserter(columns));
    columns.emplace_back("npc_end");
    return {"stage", std::move(columns), std::move(stages.rows)};
}

// Only texts can hold a comma, and only their reader understands quotes.
std::string joinCells(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) {
        line += cell.find(',') == cell.npos ? cell : '"' + cell + '"';
        // Compares addresses, not contents: in 0,5,0 the first cell equals the last and would
        // otherwise end the line too early.
        line += &cell == &cells.back() ? '\n' : ',';
    }
    return line;
}

// Lays the sheet out as a line of column names, BEGIN, a line for each row, and END. Cells are
// fetched by the sheet's columns, so each line has as many as the header, and cells that serve
// only the packer, such as a dungeon's humans, are left behind.
SheetFile encode(const Sheet& sheet, const SheetCipher& cipher) {
    std::string text = joinCells(sheet.columns) + "BEGIN\n";
    for (const Row& row : sheet.rows) {
        std::vector<std::string> cells;
        cells.reserve(sheet.columns.size());
        for (const std::string& column : sheet.columns)
            cells.push_back(row[column]);
        text += joinCells(cells);
    }
    // Because this word closes the sheet, checkRow refuses a key that begins with it.
    text += "END\n";

    const std::string bytes = platform::aes128CbcEncrypt(text, cipher.key, cipher.iv).value_or("");
    return {"nm - " + sheet.name + ".csvz", platform::base64Encode(bytes)};
}

bool hasKey(const Sheet& sheet, const std::string& key) {
    return std::ranges::any_of(sheet.rows, [&](const Row& row) { return row[sheet.columns.front()] == key; });
}

}  // namespace

CompiledSheets compileSheets(const std::filesystem::path& folder, Diagnostics& diagnostics, const SheetCipher& cipher) {
    SourceReader reader(folder, diagnostics);
    const Sheet shop = readSheet(reader, kShop, shopColumns());
    const Sheet envs = readSheet(reader, kEnvs, envColumns());
    const Sheet achievements = readSheet(reader, kAchievements, achievementColumns());
    // Goes through the same reader as the others, so the units that stages name are looked up
    // below too.
    const Sheet stages = readStageSheet(reader);
    const Sheet items = readSheet(reader, kItems, itemColumns());
    const Sheet objects = readSheet(reader, "object", objectColumns(), kObjects);
    const Sheet strings = readSheet(reader, kStrings, stringColumns());
    const Sheet effects = readSheet(reader, kEffects, effectColumns());

    CompiledSheets compiled;
    // This list sets the order of compiled.files, which the game relies on, so a sheet must not
    // change its place here.
    for (const Sheet* sheet : {&shop, &envs, &achievements, &stages, &items, &objects, &strings, &effects}) {
        // Runs on the joined rows, so an id that stands in both zombies.csv and humans.csv is
        // found.
        checkUnique(sheet->rows, sheet->columns.front(), diagnostics);
        compiled.files.push_back(encode(*sheet, cipher));
    }
    for (const Reference& reference : reader.references()) {
        const bool isUnit = reference.target == Reference::Target::Unit;
        if (!isUnit && reference.target != Reference::Target::Text) {
            compiled.assets.push_back(reference);
        } else if (!hasKey(isUnit ? objects : strings, reference.id)) {
            reference.reportMissing(diagnostics);
        }
    }
    return compiled;
}

}  // namespace packer
