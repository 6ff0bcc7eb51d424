/*
 * Builds the rows of regions 1 to 300 from four small tables and adds the dungeons, which are
 * written out in full. RegionMaker reads the tables when it is constructed. For each region it
 * takes the figures from the curve, multiplies them by a stronghold's percentage, and adds the
 * cells of a land and the weights of the humans. With a faulty curve or no lands there are no
 * region rows, but the list of humans is still made, so the dungeons can be checked against it.
 */
#include "packer/sheets/stage_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "packer/sheets/row_rules.h"
#include "packer/sheets/source_reader.h"

namespace packer {
namespace {

// The index of the curve's last point must be this number.
constexpr int kLastRegion = 300;
constexpr int kRegionsPerLand = 5;
// Past the last region the game reuses the ground of the rows from this one on, under a background that changes with
// every region. These rows keep the same step, so that the two match.
constexpr int kFirstTemplateRegion = 200;

// Added to the stage's own columns so that the reader accepts them in these files. readStageSheet
// takes its columns from stageColumns, so they do not reach the packed sheet.
constexpr Column kHelperColumns[] = {
    {"every", Cell::Count},       {"human", Cell::Unit},   {"first_region", Cell::Count},
    {"last_region", Cell::Count}, {"weight", Cell::Count}, {"humans", Cell::Unit, {}, true},
};

constexpr Source kCurve{"stage/curve.csv",
                        "index human_level human_base_level human_max_spawn_size r_spawn_time population_per_human "
                        "reward_soul reward_intelligence reward_hearts map_width drop_item_grade",
                        {},
                        {},
                        checkStage};
constexpr Source kLands{"stage/lands.csv", "map_file background backcolor_id tile_set bg_env human_base"};
constexpr Source kArrivals{"stage/arrivals.csv", "human first_region last_region weight"};
// Any stage column may stand beside every, and its cells are percentages for the figures of that
// name. A region that no row falls on keeps its figures as they are.
constexpr Source kStrongholds{"stage/strongholds.csv", "every"};
constexpr Source kDungeons{
    "stage/dungeons.csv",
    "index map_file map_width stage_type use_touch spawn_by_user background backcolor_id tile_set "
    "bg_env human_base human_base_grade human_base_level human_grade human_level "
    "human_max_spawn_size r_spawn_time population_per_human humans",
    "force_zombie_level zombie_max_spawn_size reward_hearts reward_soul reward_intelligence "
    "drop_item_ratio drop_item_grade",
    {},
    checkStage};

// The index is left out because followCurve sets it to the region, and interpolating would bend it
// away from that.
bool isFigure(std::string_view name) {
    const Columns columns = stageColumns();
    const auto column = std::ranges::find(columns, name, &Column::name);
    return column != columns.end() && column->cell == Cell::Count && name != "index";
}

// By a steady rate of growth, which is how the player's strength rises; in a straight line to or from nothing.
double interpolate(double from, double to, double share) {
    // Halfway from 100 to 400 this gives 200, where a straight line would give 250. With a 0 at
    // either end the ratio is of no use, so halfway from 0 to 50 is 25.
    return from > 0 && to > 0 ? from * std::pow(to / from, share) : std::lerp(from, to, share);
}

class RegionMaker {
public:
    RegionMaker(SourceReader& reader, Columns columns)
        : m_curve(reader.read(kCurve, columns)),
          m_lands(reader.read(kLands, columns)),
          m_arrivals(reader.read(kArrivals, columns)),
          m_strongholds(reader.read(kStrongholds, columns)),
          m_diagnostics(reader.diagnostics()) {
        // A human listed twice would have its earlier weight overwritten in addHumans and would
        // get two columns from humans().
        checkUnique(m_arrivals, "human", m_diagnostics);
    }

    Rows makeRegions() const {
        Rows regions;
        // addLand divides by the number of lands, and followCurve relies on a curve that starts at
        // 1 and rises, so neither may run without these checks.
        if (m_lands.empty() || !checkCurve()) return regions;
        for (int region = 1; region <= kLastRegion; ++region) {
            Row row = followCurve(region);
            addLand(row, region);
            addHumans(row, region);
            // insert leaves cells that are already there alone, here and in addLand. The curve's
            // cells thus win over the land's, and both win over these fixed ones.
            row.cells.insert(
                {{"stage_type", "normal"}, {"use_touch", "1"}, {"human_grade", "1"}, {"human_base_grade", "1"}});
            regions.push_back(std::move(row));
        }
        return regions;
    }

    std::vector<std::string> humans() const {
        std::vector<std::string> ids;
        for (const Row& arrival : m_arrivals)
            ids.push_back(arrival["human"]);
        return ids;
    }

private:
    static double regionOf(const Row& point) { return point.number("index"); }

    // A fault is reported at the row that breaks the rule: where the indexes stop rising, or at the wrong end.
    bool checkCurve() const {
        // The reader has already reported a file without rows.
        if (m_curve.empty()) return false;
        // Finds the first pair that does not rise; the second of the two is at fault. For 1, 50,
        // 50, 300 that is the second 50.
        const auto stop = std::ranges::adjacent_find(m_curve, std::greater_equal(), regionOf);
        const Row* fault = stop != m_curve.end()                     ? &*std::next(stop)
                           : regionOf(m_curve.front()) != 1          ? &m_curve.front()
                           : regionOf(m_curve.back()) != kLastRegion ? &m_curve.back()
                                                                     : nullptr;
        if (fault) fault->report(m_diagnostics, "the indexes must rise from 1 to 300");
        return !fault;
    }

    // The figures lie between those of the curve's points on either side; other cells are the earlier point's.
    Row followCurve(int region) const {
        // The first point beyond the region. The one before it exists, because checkCurve has made
        // sure that the curve starts at 1. Region 25 between points 21 and 31 has a share of 0.4.
        const auto next = std::ranges::upper_bound(m_curve, region, {}, regionOf);
        const Row& from = *std::prev(next);
        const Row& to = next == m_curve.end() ? from : *next;
        // At region 300 both points are the same and their distance is 0; the lower bound of 1
        // avoids a division by zero and gives a share of 0.
        const double share = (region - regionOf(from)) / std::max(regionOf(to) - regionOf(from), 1.0);

        Row row = from;
        row.cells["index"] = std::to_string(region);
        for (auto& [column, cell] : row.cells) {
            if (!isFigure(column)) continue;
            const double figure = interpolate(from.number(column), to.number(column), share) * boost(column, region);
            // The figure is still a double here, so it can be compared before it is rounded. The
            // report goes to the point where the stretch begins, as the region has no line of its
            // own.
            if (figure > std::numeric_limits<int>::max()) from.report(m_diagnostics, column + " outgrows 32 bits");
            cell = std::to_string(std::llround(figure));
        }
        return row;
    }

    // The factor of the last kind of stronghold that falls on the region; its cells are percents.
    double boost(std::string_view column, int region) const {
        double factor = 1;
        for (const Row& stronghold : m_strongholds) {
            // Factors replace each other and are not multiplied: with rows for every 5 and every
            // 10 regions, region 20 takes the second, and 150 makes it 1.5. A blank cell leaves
            // the earlier row's factor. An every of 0 matches no region, since fmod then gives
            // NaN.
            if (std::fmod(region, stronghold.number("every")) == 0 && !stronghold[column].empty()) {
                factor = stronghold.number(column) / 100;
            }
        }
        return factor;
    }

    void addLand(Row& row, int region) const {
        const int step = region < kFirstTemplateRegion ? kRegionsPerLand : 1;
        // With three lands, regions 1 to 5 take the first, 6 to 10 the second, and 16 the first
        // again. From region 200 on, the land changes with each region.
        const Row& land = m_lands[(region - 1) / step % m_lands.size()];
        row.cells.insert(land.cells.begin(), land.cells.end());
    }

    void addHumans(Row& row, int region) const {
        bool defended = false;
        for (const Row& arrival : m_arrivals) {
            // Both ends belong to the range.
            if (region < arrival.number("first_region") || region > arrival.number("last_region")) continue;
            row.cells[arrival["human"]] = arrival["weight"];
            defended |= arrival.number("weight") > 0;
        }
        // A weight of 0 fills the cell but does not defend the region. The last arrival takes the
        // report, because no single row is to blame for a gap.
        if (!defended && !m_arrivals.empty()) {
            m_arrivals.back().report(m_diagnostics, "nobody defends region " + std::to_string(region));
        }
    }

    Rows m_curve;
    Rows m_lands;
    Rows m_arrivals;
    Rows m_strongholds;
    Diagnostics& m_diagnostics;
};

}  // namespace

StageSheet makeStageSheet(SourceReader& reader) {
    std::vector<Column> columns(stageColumns().begin(), stageColumns().end());
    std::ranges::copy(kHelperColumns, std::back_inserter(columns));

    const RegionMaker maker(reader, columns);
    StageSheet sheet{maker.makeRegions(), maker.humans()};
    for (Row& dungeon : reader.read(kDungeons, columns)) {
        for (const std::string& human : splitList(dungeon["humans"])) {
            // A human that is not in arrivals.csv has no column in the sheet, so its weight would
            // be dropped when the row is written.
            if (std::ranges::count(sheet.humans, human) == 0) {
                dungeon.report(reader.diagnostics(), human + " is not in arrivals.csv");
            }
            // Each human of a dungeon gets the same weight, so they are equally likely as far as
            // the weights go.
            dungeon.cells[human] = "1";
        }
        sheet.rows.push_back(std::move(dungeon));
    }
    return sheet;
}

}  // namespace packer
