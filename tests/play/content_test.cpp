// The content is complete: whatever the code names is packed, and every land, dungeon and unit can be played.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "battle/map/map_metrics.h"
#include "battle/stage/stage_progress.h"
#include "data/game_object_manager.h"
#include "data/string_manager.h"
#include "engine/resources/resource_manager.h"
#include "flow/game.h"
#include "flow/game_result.h"
#include "hud/layer_loading.h"
#include "support/play_test.h"

namespace {

namespace fs = std::filesystem;

// Humans are numbered from 1, so their ids run from human_1 to human_19.
constexpr int kHumanKinds = 19;
constexpr int kDungeonCount = 5;
constexpr int kLandCount = 10;
constexpr int kRegionsPerLand = 5;

/// The first group of every match in the game's sources, on the lines that hold `hint`.
std::set<std::string> findInSources(const std::string& hint, const std::string& pattern) {
    // The pattern must have a group, since only its content is collected. Matching goes line by
    // line, so a name split over two lines is not found.
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(HORDE_TESTS_DIR) / "../src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // The plain search for the hint spares most lines the much slower regex. Includes are
            // skipped because their quoted paths could look like resource names.
            if (line.starts_with("#include") || line.find(hint) == std::string::npos) continue;
            // A default-constructed iterator marks the end of the matches.
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match)
                found.insert((*match)[1]);
        }
    }
    // A pattern that no longer fits the sources would otherwise find nothing and let the checks on
    // its result pass unnoticed.
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

/// Names that the code puts together from a number.
struct Family {
    const char* prefix;
    int first;
    // Inclusive: 0 to 9 gives ten names.
    int last;
};

void addFamilies(std::set<std::string>& names, std::initializer_list<Family> families) {
    for (const Family& family : families) {
        for (int number = family.first; number <= family.last; ++number)
            names.insert(family.prefix + std::to_string(number));
    }
}

class Content : public PlayTest {
protected:
    // Opens every zombie kind at the same level. Meant for the record that startPlaying hands out,
    // before play begins.
    static void raiseHorde(hxGameProgressData& record, int level) {
        for (int kind = 0; kind < kUserZombieCount; ++kind) {
            record.zombieUpgradeData[kind].isOpened = true;
            record.zombieUpgradeData[kind].setLevel(level);
        }
    }

    static void sendIn(const std::string& id, int level, Faction faction, float x) {
        // The spawn height in the unit's data is relative to the field, so the field's own
        // position is added.
        const auto height = static_cast<float>(hxGameObjectManager::getInstance()->getGameObjectData(id).spawnPosY);
        EXPECT_TRUE(stage()->createNpc(id, 1, level, faction, {x, getFieldPosInMap() + height}, true)) << id;
    }

    void waitForNextStage(const std::function<void()>& start) {
        // The start may only ask for a new stage while the old one still runs. Waiting until the
        // weak handle is empty makes sure that stage() no longer means the old one.
        const platform::Weak<hxStageProgress> previous = stage();
        start();
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(game->runUntil([&] { return !previous && stage(); }, 10));
    }
};

// The sheets' own references are checked when they are packed.
TEST_F(Content, HasEverythingThatTheCodeNames) {
    // The managers queried below are used only after the game has started.
    startPlaying();
    const hxResourceManager& resources = *hxResourceManager::getInstance();

    // Names must end in a letter or digit right before the closing quote. That leaves out prefixes
    // such as "ui/sicon_", which the code completes with a number; the families below stand in for
    // those.
    auto sprites = findInSources(
        "\"", R"re("((?:(?:ui|playui|inapp|play_icon|loading|main|login_icon|background)/\w*[a-z\d])|effect_\d+)")re");
    addFamilies(sprites, {{"background/background_", 0, kLandCount - 1},
                          {"background/backcolor_", 0, kLandCount - 1},
                          {"play_icon/zicon_", 0, MAX_USER_GRADE - 1},
                          {"ui/sicon_", 0, MAX_USER_GRADE - 1},
                          {"ui/achievement_", 0, 13},
                          {"ui/ui_", 388, 392}});
    for (const std::string& id : sprites)
        EXPECT_TRUE(resources.getSpriteData(id)) << id;

    // Compares the id in the returned data, so getting some other sound's data would fail as well.
    for (const std::string& id : findInSources("sound/", R"re("(sound/snd_\w+)")re"))
        EXPECT_EQ(resources.getSoundData(id).id, id);

    // An optional "res/" lies outside the group, so paths with and without it are looked up in the
    // same folder.
    for (const std::string& file : findInSources("/", R"re("(?:res/)?([\w/]+\.(?:png|mp3|tmx|fsh|otf))")re"))
        EXPECT_TRUE(fs::exists(fs::path(HORDE_BUILD_DIR) / "res" / file)) << file;

    // Covers keys written directly in a getText call; the merge adds message keys that are quoted
    // anywhere else, for example passed on as arguments.
    auto texts = findInSources("getText", R"re(getText\("(\w+)"\))re");
    texts.merge(findInSources("\"msg_", R"re("(msg_\w*[a-z\d])")re"));
    addFamilies(texts, {{"name_dungeon_", 0, kDungeonCount - 1},
                        {"desc_dungeon_", 0, kDungeonCount - 1},
                        {"detail_desc_dungeon_", 0, kDungeonCount - 1},
                        {"title_item_sub_", 0, 5}});
    for (const std::string& key : texts)
        EXPECT_TRUE(hxStringManager::getInstance()->hasString(key)) << key;
}

// In these, a lookup that misses is an error in the log, which fails the test.

TEST_F(Content, EveryKindFightsInEveryLand) {
    constexpr int kLevel = 10;
    startPlaying();
    for (int land = 0; land < kLandCount; ++land) {
        // The third of the land's five regions: land 0 plays region 2, land 9 region 47.
        progress().currentRegion = land * kRegionsPerLand + 2;
        progress().planetEnvData.initPlanetEnvData(land);
        // Set after initPlanetEnvData, so that this ratio is the one that stands: all of it on one
        // type, which changes from land to land.
        progress().planetEnvData.envTypeRatio = {};
        progress().planetEnvData.envTypeRatio[land % hxPlanetEnvData::kEnvTypeCount] = 100;
        waitForNextStage([] { hxGame::getInstance()->startGame(); });
        // Makes sure that the new stage took up the region set above and that the fight is really
        // in this land.
        ASSERT_EQ(hxGame::getInstance()->getCurrentStageIndex(), progress().currentRegion);
        game->run(1);

        // Each land has another few of both sides; the late zombies meet humans who can stand up to them.
        for (int place = 0; place < 4; ++place) {
            const std::string zombie = getUserZombieIdByIndex((land * 3 + place) % kUserZombieCount);
            // The ten lands use the numbers 0 to 39, so each of the 19 kinds comes up at least
            // twice. Land 4, for example, sends 17, 18, 19 and then 1.
            const std::string human = "human_" + std::to_string((land * 4 + place) % kHumanKinds + 1);
            // Zombies line up leftwards from 290 and humans rightwards from 470, so the front pair
            // starts 180 apart.
            const float offset = 40.0f * static_cast<float>(place);
            sendIn(zombie, 1, Faction::Zombie, 290 - offset);
            // The modulo applies to land * 3, the index of the land's first zombie. Land 0
            // therefore gets humans of level 10, and the level rises by 10 with each step of that
            // index.
            sendIn(human, kLevel * (1 + land * 3 % kUserZombieCount), Faction::Human, 470 + offset);
        }
        for (int moment = 0; moment < 2; ++moment) {
            game->run(1.9f);
            screenshot("land_" + std::to_string(land) + "_" + std::to_string(moment));
        }
    }
}

TEST_F(Content, EveryDungeonPlays) {
    // The dungeons' slots are filled with different kinds, so all of them have to be open.
    startPlaying([](hxGameProgressData& record) { raiseHorde(record, 1); });
    for (int dungeon = 0; dungeon < kDungeonCount; ++dungeon) {
        // Three neighbouring kinds for each dungeon: dungeon 4 takes 4, 5 and 6.
        for (int slot = 0; slot < 3; ++slot)
            progress().dungeonProgressData[dungeon].spawnZombieIndex[slot] = dungeon + slot;
        waitForNextStage([dungeon] { hxGame::getInstance()->doStartDungeon(dungeon); });
        game->run(8);
        // Without this, an ordinary stage started by mistake would pass too.
        EXPECT_TRUE(stage()->getCurrentStageData().isDungeon);
        screenshot("dungeon_" + std::to_string(dungeon));
    }
}

TEST_F(Content, AGrownHordeTakesARegion) {
    // Everything is set in the record before play starts: region 56 is next, since 55 is the last
    // one cleared.
    startPlaying([](hxGameProgressData& record) {
        raiseHorde(record, 5);
        record.currentRegion = 56;
        record.lastClearedRegion = 55;
        record.getMainUpgradeDataRef(MainUpgrade::PopulationCap).setLevel(30);
        record.asset.setValue(Asset::Soul, 48'250);
    });
    openPage(BottomPage::Zombie);
    // Watches the battle for at most 8 * 3 = 24 seconds of play and stops early if it is decided.
    for (int moment = 0; moment < 8 && !stage()->isEndStage(); ++moment) {
        game->run(3);
        screenshot("battle_" + std::to_string(moment));
    }
    // Ends a battle that is still going, so that the steps below do not depend on how fast the
    // horde wins.
    if (!stage()->isEndStage()) stage()->stageClear();
    // The result comes first and the loading cover after it, so they are awaited in this order,
    // each with its own limit.
    ASSERT_TRUE(game->runUntil([] { return bool(g_gameResult); }, 10));
    game->run(1);
    screenshot("banner");
    ASSERT_TRUE(game->runUntil([] { return GameDriver::find<hxLayerLoading>() != nullptr; }, 10));
    screenshot("cover");
}

}  // namespace
