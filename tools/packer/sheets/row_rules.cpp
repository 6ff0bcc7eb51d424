/*
 * Holds one row's cells against each other and reports what does not fit; nothing is returned and
 * the row stays as it was. The functions share the signature of RowRule, so a Source can name one,
 * and SourceReader then calls it for each row once the single cells have been checked. It does so
 * even when a cell has failed, so a rule may meet text where it expects a number. A rule goes on
 * after a fault, and one row can therefore give several messages.
 */
#include "packer/sheets/row_rules.h"

#include <cmath>

#include "packer/sheets/table.h"

namespace packer {
namespace {

// Serves both as the value that levels must have and as the number of target_ columns that are
// compared.
constexpr int kAchievementLevels = 5;
constexpr int kAchievementIds = 32;
constexpr std::size_t kArenaHumans = 12;

// Split at single blanks by checkFighter, so each piece of the literal but the last must end in a
// blank; without it two names would run together.
constexpr std::string_view kFighterColumns =
    "sprite_id object_type move_type health move_speed population spawn_time_interval min_spawn_time_interval "
    "dec_spawn_interval_per_level inc_health_per_level inc_damage_per_level ai_type attack_type skill_type damage "
    "attack_speed skill_range damage_target_count attack_frame firepos_x firepos_y dead_state";

// Each level's figure is cut to a whole number, so a small one never gets past its first level.
bool grows(double first, double factor) {
    // With a factor of 1.2, a first figure of 3 gives 3.6, which is cut to 3 and is no growth.
    // With 1.5, a first figure of 5 gives 7.5, cut to 7, which is. Zero does not grow by any
    // factor.
    return std::trunc(static_cast<float>(first) * static_cast<float>(factor)) > first;
}

struct Format {
    std::string arguments;  // 'd', 'f' or 's' for each.
    bool hasLonePercent = false;
};

// "%d of %5.1f%%" gives the arguments "df" and no lone percent, while "50% off" gives no arguments
// and a lone one.
Format parseFormat(std::string_view text) {
    Format format;
    for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        // Skips sign, width, precision and length, so that the letter is the conversion itself.
        // Where the text ends first, a blank stands in, which no list of letters holds.
        const std::size_t end = text.find_first_not_of("+-.0123456789hl", at + 1);
        const char letter = end == text.npos ? ' ' : text[end];
        const auto isOneOf = [letter](std::string_view letters) { return letters.find(letter) != letters.npos; };
        // Moves on to the second percent sign, so that the search resumes behind it and does not
        // take it for the start of a conversion.
        if (letter == '%' && end == at + 1) {
            at = end;
        } else if (isOneOf("diuxXocfegs")) {
            // Letters that take the same sort of argument fall together, so %x in one language may
            // stand for %d in the other.
            format.arguments += letter == 's' ? 's' : isOneOf("feg") ? 'f' : 'd';
        } else {
            format.hasLonePercent = true;
        }
    }
    return format;
}

}  // namespace

void checkAchievement(const Row& row, Diagnostics& diagnostics) {
    if (row.number("id") >= kAchievementIds) row.report(diagnostics, "the save has room for ids 0 to 31");
    if (row.number("levels") != kAchievementLevels) row.report(diagnostics, "the game always pays out 5 levels");
    // The two sides are equal in just the two wrong cases: get_resource without a resource, and
    // another objective with one.
    if ((row["objective"] == "get_resource") == row["resource"].empty()) {
        row.report(diagnostics, "get_resource, and no other objective, needs a resource");
    }
    // Starting from 0 makes the first target positive. The comparison moves on after a fault, so
    // targets of 10, 30, 20, 40 and 50 are reported once, at the 20.
    double previous = 0;
    for (int level = 1; level <= kAchievementLevels; ++level) {
        const double target = row.number("target_" + std::to_string(level));
        if (target <= previous) row.report(diagnostics, "the targets must rise from level to level");
        previous = target;
    }
}

// Includes checkGrowth, because a Source has room for one rule.
void checkFighter(const Row& row, Diagnostics& diagnostics) {
    for (const std::string& column : splitList(kFighterColumns, ' ')) {
        if (row[column].empty()) row.report(diagnostics, "whatever fights needs its " + column);
    }
    checkGrowth(row, diagnostics);

    const std::string& skill = row["skill_type"];
    if ((skill == "range" || skill == "heal") &&
        (row["projectile_id"].empty() || row.number("projectile_speed") <= 0)) {
        row.report(diagnostics, "a " + skill + " skill needs a projectile_id and a projectile_speed");
    }
}

void checkGrowth(const Row& row, Diagnostics& diagnostics) {
    // A price of 0 or less is passed over, since grows would refuse 0 whatever the factor.
    for (const std::string price : {"upgrade_soul", "upgrade_intelligence", "upgrade_heart"}) {
        if (row.number(price) > 0 && !grows(row.number(price), row.number("inc_upgrade_asset_per_level"))) {
            row.report(diagnostics, price + " is too small ever to rise by inc_upgrade_asset_per_level");
        }
    }
    // Compares the text, so the factor is tested for a cell of exactly 0 and not for an empty one.
    // A population of 4 with a factor of 1.2 would stay at 4.
    if (row["inc_damage_add"] == "0" && !grows(row.number("population"), row.number("inc_damage_per_level"))) {
        row.report(diagnostics, "population is too small ever to rise by inc_damage_per_level");
    }
}

void checkShopItem(const Row& row, Diagnostics& diagnostics) {
    if ((row["currency"] == "ad" || row["type"].starts_with("buff_")) && splitList(row["param3"]).size() != 2) {
        row.report(diagnostics, "param3 must be cooldown;duration");
    }
    if (row["type"] != "item_draw") return;

    const std::vector<std::string> chances = splitList(row["param4"]);
    double total = 0;
    // A chance that is no number adds nothing to the total but still counts as an item.
    for (const std::string& chance : chances)
        total += parseNumber(chance).value_or(0);
    // Grades 1 to 4 need four chances, such as 60;25;10;5. The small tolerance is for decimals,
    // whose sum may miss 100 by a rounding error.
    if (std::ssize(chances) != row.number("param3") - row.number("param2") + 1 || std::abs(total - 100) > 1e-6) {
        row.report(diagnostics, "param4 must share 100 percent among the grades from param2 to param3");
    }
}

void checkStage(const Row& row, Diagnostics& diagnostics) {
    const std::vector<std::string> drops = splitList(row["drop_item_grade"]);
    if (drops.size() % 2 != 0) row.report(diagnostics, "drop_item_grade must be grade;weight pairs");
    // The game reads a grade up to its first other character, so 1.5 would be grade 1.
    for (std::size_t grade = 0; grade < drops.size(); grade += 2) {
        if (!parseWhole<int>(drops[grade])) {
            row.report(diagnostics, "drop_item_grade's grade \"" + drops[grade] + "\" must be a whole number");
        }
    }
    if (row["stage_type"] == "arena_normal" && splitList(row["humans"]).size() < kArenaHumans) {
        row.report(diagnostics, "an arena draws its defenders from 12 kinds of human");
    }
}

void checkText(const Row& row, Diagnostics& diagnostics) {
    for (const std::string language : {"english", "korean"}) {
        const std::string& text = row[language];
        // joinCells wraps a text that has commas in double quotes and escapes nothing inside it,
        // so a quote within the text could not be told from the closing one.
        if (text.find_first_of("&\"") != text.npos || text.starts_with(',')) {
            row.report(diagnostics, language + " may hold no ampersand or double quote, nor begin with a comma");
        }
        // A text without conversions may keep a bare percent sign: "50% off" passes, "%d% off"
        // does not.
        if (const Format format = parseFormat(text); format.hasLonePercent && !format.arguments.empty()) {
            row.report(diagnostics, language + " is a format, so its percent signs must be doubled");
        }
    }
    const std::string english = parseFormat(row["english"]).arguments;
    const std::string korean = parseFormat(row["korean"]).arguments;
    // The order counts as well: "%s has %d" gives "sd" and does not match "ds".
    if (english != korean) {
        row.report(diagnostics, "the conversions differ: (" + english + ") in english, (" + korean + ") in korean");
    }
}

}  // namespace packer
