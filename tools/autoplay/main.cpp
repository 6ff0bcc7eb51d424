// horde-autoplay: plays the packed game from a first start, and prints when everything came. The exit status says
// whether the pace kept to its targets.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "autoplay/auto_player.h"
#include "data/dungeon_data.h"
#include "engine/text_format.h"
#include "platform/base/clock.h"
#include "platform/base/seed.h"
#include "progress/object_ids.h"
#include "progress/save.h"

namespace {

namespace fs = std::filesystem;
using autoplay::AutoPlayer;
using autoplay::Pacing;

constexpr char kUsage[] =
    "usage: horde-autoplay [--seed N] [--conquests N] [--player steady|casual|miser] [--package DIR]\n"
    "                      [--data-dir DIR] [--stop-at HOURS]\n"
    "  --data-dir keeps the game's data folder in DIR, a new or empty folder, to be opened with horde --data-dir;\n"
    "  --stop-at quits the steady player's game after that many hours of play, or at its last conquest if sooner,\n"
    "  and checks no targets; its clock then starts that many hours before the real time.\n";
// 2024-03-13 22:00 UTC: a prime day, with an even one soon after, so that every daily dungeon opens.
constexpr long long kPacingStartTimeMs = 1'710'367'200'000;
constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kMsPerSecond = 1000;
// Stands for an event that did not happen, and lies far above the upper limits it is checked
// against.
constexpr double kNever = 1e9;

struct Options {
    int seed = 1;
    int conquests = 1;
    std::string_view player = "steady";
    fs::path package;
    fs::path dataFolder{};  // Empty for a throw-away one.
    double stopHours = 0;   // Zero plays to the end.
};

std::optional<Options> parseOptions(int count, char** words) {
    // The count includes the program's own name, so complete pairs make it odd: "--seed 3" gives
    // 3. An even count means that an option lacks its value.
    if (count % 2 == 0) return {};
    // The package is looked for beside the program itself unless --package names another folder.
    Options options{.package = fs::read_symlink("/proc/self/exe").parent_path()};
    for (int i = 1; i < count; i += 2) {
        const std::string_view name = words[i];
        const char* value = words[i + 1];
        if (name == "--seed") {
            options.seed = std::atoi(value);
        } else if (name == "--conquests") {
            // Text that is no number becomes 0, which the last check of this function refuses.
            options.conquests = std::atoi(value);
        } else if (name == "--player") {
            options.player = value;
        } else if (name == "--package") {
            options.package = value;
        } else if (name == "--data-dir") {
            options.dataFolder = value;
        } else if (name == "--stop-at") {
            options.stopHours = std::atof(value);
            // Written as a negation so that a value that is not a number is refused along with
            // zero and negative ones.
            if (!(options.stopHours > 0)) return {};
        } else {
            return {};
        }
    }
    const bool isKnownPlayer = options.player == "steady" || options.player == "casual" || options.player == "miser";
    // Zero means that --stop-at was not given, so the other players pass only without it.
    const bool canStop = options.stopHours == 0 || options.player == "steady";
    return isKnownPlayer && canStop && options.conquests > 0 ? std::optional(options) : std::nullopt;
}

// Prints figures beside their targets, and remembers a miss.
class Report {
public:
    void check(const char* figure, double value, double least, double most) {
        // Both limits belong to the range, so a value equal to either one holds.
        const bool holds = value >= least && value <= most;
        std::printf("%-44s %8.2f  (%g to %g)%s\n", figure, value, least, most, holds ? "" : "  MISSED");
        // Once a figure has missed, later ones that hold cannot make up for it.
        m_holds = m_holds && holds;
    }
    bool holds() const { return m_holds; }

private:
    bool m_holds = true;
};

void printEvent(double seconds, const std::string& event) {
    const int whole = static_cast<int>(seconds);
    // 3725 s print as 1:02:05.
    std::printf("%2d:%02d:%02d  %s\n", whole / 3600, whole / 60 % 60, whole % 60, event.c_str());
    // Goes by the wording of the event: if the conquest text began differently, the levels would
    // no longer be printed.
    if (!event.starts_with("conquest")) return;
    const hxGameProgressData& record = playerRecord();
    const auto printLevels = [](const char* title, int count, auto levelOf) {
        std::printf("          %s levels:", title);
        for (int i = 0; i < count; ++i)
            std::printf(" %d", levelOf(i));
        std::printf("\n");
    };
    printLevels("upgrade", kMainUpgradeCount, [&](int i) { return record.mainUpgradeData[i].getLevel(); });
    printLevels("zombie", kUserZombieCount, [&](int i) { return record.zombieUpgradeData[i].getLevel(); });
    printLevels("quest", kQuestCount, [&](int i) { return record.questUpgradeData[i].level; });
}

// Never leaves the game.
void playSteadily(AutoPlayer& player, int conquests, Report& report) {
    const Pacing& pacing = player.pacing();
    const auto playThrough = [&](int count) {
        // The limit is added to the time already played, so a count of 3 allows 21 more hours from
        // this call. A count already reached returns at once.
        player.playUntil([&] { return std::ssize(pacing.conquests) >= count; }, count * 7 * kHour);
    };
    playThrough(1);
    // Copied before play goes on, because later cycles add to the same set.
    const auto firstCycleDungeons = static_cast<double>(pacing.dungeonsWon.size());
    playThrough(conquests);

    const double tutorialEnd = pacing.tutorialEnd.value_or(kNever);
    const auto hoursOf = [&](std::size_t cycle) {
        // Cycles count from 0, and one that was not reached gives the huge value, which fails its
        // check.
        return cycle < pacing.conquests.size() ? pacing.conquests[cycle] / kHour : kNever;
    };
    // If neither event came, the difference is 0, which is below the least of 1 and so still
    // counts as a miss.
    report.check("tutorial's end to first win, s", pacing.firstWin.value_or(kNever) - tutorialEnd, 1, 120);
    // Something affordable before the tutorial ended would give a negative time, and counts as 0
    // instead.
    report.check("tutorial's end to first upgrade, s",
                 std::max(pacing.firstAffordable.value_or(kNever) - tutorialEnd, 0.0), 0, 30);
    report.check("second zombie kind, min", pacing.secondKind.value_or(kNever) / kMinute, 0, 5);
    report.check("longest with nothing to buy, min", pacing.longestWithoutOffer.seconds / kMinute, 0, 2);
    report.check("longest without a region or unlock, min", pacing.longestWithoutNovelty.seconds / kMinute, 0, 20);
    report.check("first conquest, h", hoursOf(0), 3, 6);
    // The last dungeon opens only after a conquest.
    report.check("dungeons won in the first cycle", firstCycleDungeons, kDungeonCount - 1, kDungeonCount);
    if (conquests >= 2)
        report.check("dungeons won in all", static_cast<double>(pacing.dungeonsWon.size()), kDungeonCount,
                     kDungeonCount);
    // 4 h for the first and 2.5 h for the third give 62.5, within the limit of 70.
    if (conquests >= 3) report.check("third conquest, % of the first", 100 * hoursOf(2) / hoursOf(0), 0, 70);
}

// Comes for ten minutes, three times a day.
void playCasually(AutoPlayer& player, GameDriver& game, Report& report) {
    constexpr double kVisit = 10 * kMinute;
    constexpr int kVisitsADay = 3;
    // 42 visits, twice as many as the target of seven days allows, so a player who never conquers
    // ends at 14 days and misses it.
    constexpr int kMostVisits = 14 * kVisitsADay;
    int visits = 1;
    // The visit is played before the count is tested, so the last allowed visit still takes place.
    while (!player.playUntil([&] { return !player.pacing().conquests.empty(); }, kVisit) && visits < kMostVisits) {
        // The rest of an eight-hour stretch: 28,800 s less the visit's 600 s leave 28,200 s away.
        game.minimiseFor(static_cast<long long>(24 * kHour / kVisitsADay - kVisit));
        player.pacing().note(player.playSeconds(), formatText("visit %d", ++visits));
    }
    // The visits so far as days: 21 visits make 7 days and hold, 22 make 7.33 and miss.
    report.check("first conquest, days", static_cast<double>(visits) / kVisitsADay, 0, 7);
}

// Strikes, but buys nothing.
void playMiserly(AutoPlayer& player, Report& report) {
    player.play(kHour);
    report.check("furthest region in an hour", player.pacing().bestRegion, 2, 9);
    report.check("defeats", player.pacing().defeats, 1, 1000);
}

// The targets depend on the date, which opens the daily dungeons, so a run that checks them starts on a set day. A run
// that stops after some hours of play is there to leave a save: it ends at about the real time, and the save opens as a
// player's would.
long long startTimeMs(const Options& options) {
    if (options.stopHours == 0) return kPacingStartTimeMs;
    // Two hours of play start the clock 7,200,000 ms before now, so that play catches up with the
    // present.
    return platform::Clock::wallMs() - static_cast<long long>(options.stopHours * kHour * kMsPerSecond);
}

bool play(const Options& options, const fs::path& dataFolder) {
    // The clock and the seeds are declared before the game, so they are in place when it starts
    // and outlive it.
    platform::ManualClock clock(startTimeMs(options));
    const platform::FixedSeeds seeds(options.seed);
    GameDriver game(clock, {dataFolder, options.package});
    AutoPlayer player(game, options.player == "miser" ? AutoPlayer::Policy::BuysNothing : AutoPlayer::Policy::Greedy);
    // Set before the first turn, so that no event goes unprinted.
    player.pacing().onEvent = printEvent;

    Report report;
    if (options.stopHours > 0) {
        // Ends at whichever comes first, the conquests or the hours. Nothing is checked on this
        // path, so the report holds and the exit status is 0.
        player.playUntil([&] { return std::ssize(player.pacing().conquests) >= options.conquests; },
                         options.stopHours * kHour);
        game.close();
    } else if (options.player == "steady") {
        playSteadily(player, options.conquests, report);
    } else if (options.player == "casual") {
        playCasually(player, game, report);
    } else {
        playMiserly(player, report);
    }
    int cycle = 0;
    for (const double seconds : player.pacing().conquests)
        std::printf("conquest %d: %.2f h\n", ++cycle, seconds / kHour);
    return report.holds();
}

}  // namespace

// Exit status 0 means that the targets held, 1 that one was missed, and 2 that the run could not
// start.
int main(int count, char** words) {
    const std::optional<Options> options = parseOptions(count, words);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    setenv("TZ", "UTC", 1);  // Dungeons open by the local date.
    // Flushes at each line, so that events appear as they happen even when the output goes to a
    // pipe or file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!options->dataFolder.empty()) {
        std::error_code error;
        fs::create_directories(options->dataFolder, error);
        // A folder that cannot be examined is refused as well, because the emptiness test answers
        // false on an error.
        if (error || !fs::is_empty(options->dataFolder, error)) {
            std::fprintf(stderr, "%s: not a new or empty folder\n", options->dataFolder.c_str());
            return 2;
        }
        // A folder the user named is left in place afterwards, unlike the temporary one below.
        return play(*options, options->dataFolder) ? 0 : 1;
    }
    // The game saves after every stage and purchase, which a disk would slow down.
    const fs::path memory = "/dev/shm";
    // The name must end in the six X's, which mkdtemp overwrites in place with a unique ending;
    // hence a string that can be changed.
    std::string dataFolder = (fs::is_directory(memory) ? memory : fs::temp_directory_path()) / "horde-autoplay-XXXXXX";
    if (!mkdtemp(dataFolder.data())) {
        std::perror(dataFolder.c_str());
        return 2;
    }
    const bool holds = play(*options, dataFolder);
    // The game lives inside the call above and is gone by now, so nothing of it still uses the
    // folder.
    fs::remove_all(dataFolder);
    return holds ? 0 : 1;
}
