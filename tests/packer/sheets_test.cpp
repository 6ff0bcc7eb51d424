/*
 * Compiles sheets from CSV into their packed form and proves them by loading them with the game's
 * own managers. The fixture starts each test with a copy of the shipped sheets; a test may
 * overwrite some, then calls install, which compiles them and writes the result where the managers
 * look. A manager must therefore be initialised after install. One test runs the full packer
 * instead, since sheets also name sprites, sounds and maps that must be in the package.
 */
#include "packer/sheets/sheets.h"

#include <gmock/gmock.h>

#include "data/game_object_manager.h"
#include "data/item_data_manager.h"
#include "data/stage_manager.h"
#include "data/string_manager.h"
#include "engine/settings.h"
#include "flow/sheet_digests.h"
#include "platform/codec/crypto.h"
#include "progress/object_ids.h"
#include "support/test_environment.h"
#include "workbench.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Works on a copy of the game's own sheets.
class Sheets : public Workbench {
protected:
    void SetUp() override {
        Workbench::SetUp();
        restore();
    }

    // Puts changed sheets back to their shipped text, but doesn't delete files that a test added.
    void restore() const {
        fs::create_directories(content());
        fs::copy(HORDE_TESTS_DIR "/../content/sheets", content() / "sheets",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // Packs the sheets where the game will look for them, and gives the faults.
    std::string install(const SheetCipher& cipher = {}) {
        // Sheets are written out even when faults were found, and each message becomes one line,
        // so an empty result means that there were none.
        Diagnostics diagnostics;
        m_files = compileSheets(content() / "sheets", diagnostics, cipher).files;
        for (const SheetFile& file : m_files)
            m_environment.writeResource("game_data/" + file.name, file.bytes);

        std::string faults;
        for (const std::string& message : diagnostics.messages())
            faults += message + '\n';
        return faults;
    }

    TestEnvironment m_environment;
    std::vector<SheetFile> m_files;
};

TEST_F(Sheets, TheGameIsBuiltWithTheDigestsOfItsSheets) {
    ASSERT_EQ(install(), "");
    ASSERT_EQ(m_files.size(), kSheetDigests.size());
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        EXPECT_EQ(m_files[i].name, kSheetDigests[i].fileName);
        // Digests are taken of the packed bytes, so an edit that alters them fails here until
        // kSheetDigests is updated.
        EXPECT_EQ(platform::sha256Hex(m_files[i].bytes), kSheetDigests[i].sha256);
    }
}

TEST_F(Sheets, TextsSurviveASpreadsheetAndTheGamesReader) {
    // A byte order mark, CRLF line ends, a quoted comment that holds a comma, an empty row and
    // quoted cells, much as spreadsheets save them.
    put("sheets/string.csv",
        "\xEF\xBB\xBFkey,english,korean\r\n\"# Hello, you\",,\r\n,,\r\nhi,\"Hi, %d%%\",\"%d%%, 안녕\"\r\n");
    // Other sheets name texts that this short one lacks, so faults in them are expected and just
    // string.csv must have none.
    EXPECT_THAT(install(), testing::Not(HasSubstr("string.csv")));

    hxStringManager strings;
    strings.initString(0);
    EXPECT_EQ(strings.getString("hi"), "Hi, %d%%");
    strings.initString(1);
    EXPECT_EQ(strings.getString("hi"), "%d%%, 안녕");
}

TEST_F(Sheets, FaultsAreReportedWithFileLineAndReason) {
    struct Case {
        std::string file, text, report;
    };
    const std::string texts = "key,english,korean\n# A comment counts as a line.\n";
    // Each text replaces a whole sheet and breaks a rule. 2147483648 is one more than a 32-bit int
    // holds; shares of 60 and 30 make 90 percent, not 100; a curve ending at 299 falls one short
    // of 300; and a defender from region 2 on leaves region 1 empty. "%d of %s" and "%s 중 %d" hold
    // the same conversions, but in another order.
    const Case cases[] = {
        {"effect.csv", "id,effect\na,normal", "1: the column size is missing"},
        {"effect.csv", "id,effect,size,sise\na,normal,1,1", "1: the column sise is unknown"},
        {"effect.csv", "id,effect,size\na,normal", "2: the row has 2 cells for 3 columns"},
        {"effect.csv", "id,effect,size\na,normal,1\na,screen,1", "3: a is repeated; it is first at effect.csv:2"},
        {"effect.csv", "id,effect,size\na,Screen,1", "2: effect \"Screen\" must be one of"},
        {"effect.csv", "id,effect,size\na,normal,2147483648", "2: size \"2147483648\" must be a whole number"},
        {"effect.csv", "id,effect,size\n\"a,b\",normal,1", "2: id \"a,b\" must be free of commas"},
        {"string.csv", texts + "a,Hello,", "3: korean is empty"},
        {"string.csv", texts + "a,\"Hello,안녕", "3: a quote is not closed"},
        {"string.csv", texts + "a,%d of %s,%s 중 %d", "3: the conversions differ"},
        {"string.csv", texts + "a,%d% more,%d%%", "3: english is a format, so"},
        {"string.csv", texts + "a,Tom & Tim,톰", "3: english may hold no ampersand"},
        {"string.csv", texts + "a, Hello,안녕", "3: english \" Hello\" must be free of spaces at either end"},
        {"string.csv", texts + "a,Hello,\"안녕 \"", "3: korean \"안녕 \" must be free of spaces at either end"},
        {"string.csv", texts + "ENDING,Bye,안녕", "3: a row that begins END"},
        {"object/quests.csv", "id\nquest_99", "2: there is no text name_quest_99"},
        {"object/humans.csv", "id,infection_to\nhuman_1,zombie_9", "2: there is no unit zombie_9"},
        {"object/humans.csv", "id,skill_type\nhuman_1,melee", "2: whatever fights needs its attack_frame"},
        {"object/humans.csv", "id,skill_type\nhuman_1,range", "2: a range skill needs a projectile_id"},
        {"object/bases.csv", "id,upgrade_soul,inc_upgrade_asset_per_level\nb,4,1.2", "2: upgrade_soul is too small"},
        {"shop.csv", "index,type,param2,param3,param4\n1,item_draw,1,2,60;30", "2: param4 must share 100 percent"},
        {"achievement.csv", "id,target_1,target_2\n1,5,5", "2: the targets must rise"},
        {"stage/curve.csv", "index\n1\n299", "3: the indexes must rise from 1 to 300"},
        {"stage/curve.csv", "index\n1\n5\n5\n300", "4: the indexes must rise from 1 to 300"},
        {"stage/curve.csv", "index\n2\n300", "2: the indexes must rise from 1 to 300"},
        {"stage/curve.csv", "index,drop_item_grade\n1,1;50;1.5;50\n300,1;100", "2: drop_item_grade's grade \"1.5\""},
        {"stage/arrivals.csv", "human,first_region,last_region,weight\nhuman_1,2,300,1", "2: nobody defends region 1"},
        {"stage/dungeons.csv", "index,stage_type,humans\n10003,arena_normal,human_1", "2: an arena draws"},
    };
    for (const Case& fault : cases) {
        // Without this, the fault of an earlier case would stay in its sheet and could be reported
        // again.
        restore();
        put("sheets/" + fault.file, fault.text);
        // A short sheet can also break rows in other sheets, so the expected report need only be
        // among the faults.
        EXPECT_THAT(install(), HasSubstr(fault.file + ":" + fault.report));
    }
}

TEST_F(Sheets, ADeploymentsOwnKeyPacksSheetsThatItsGameReads) {
    put("deploy.ini", "server_url =\nsheet_key = 0123456789abcdef\nsheet_iv = fedcba9876543210\n");
    Diagnostics diagnostics;
    const std::optional<SheetCipher> cipher = readSheetCipher(content() / "deploy.ini", diagnostics);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(install(*cipher), "");

    hxStringManager strings;
    strings.initString(0);
    // The same text is looked up before and after the settings take the deployment's key, which
    // shows that the sheets were really packed with it.
    EXPECT_EQ(strings.getString("msg_ok"), "");
    settings().sheetKey = cipher->key;
    settings().sheetIv = cipher->iv;
    strings.initString(0);
    EXPECT_EQ(strings.getString("msg_ok"), "OK");
}

TEST_F(Sheets, TheSheetKeyComesFromASoundSettingsFile) {
    const struct {
        std::string text, report;
    } cases[] = {
        {"# comment\nsheet_key = too short", "deploy.ini:2: sheet_key must be 16 printable characters"},
        {"sheet_iv", "deploy.ini:1: expected 'key = value'"},
        {"", "absent.ini: cannot be read"},
    };
    for (const auto& [text, report] : cases) {
        const std::string file = text.empty() ? "absent.ini" : "deploy.ini";
        if (!text.empty()) put(file, text);
        Diagnostics diagnostics;
        EXPECT_FALSE(readSheetCipher(content() / file, diagnostics)) << text;
        EXPECT_THAT(diagnostics.messages(), testing::ElementsAre(testing::EndsWith(report)));
    }

    put("deploy.ini", "sheet_iv = fedcba9876543210");
    Diagnostics diagnostics;
    const std::optional<SheetCipher> cipher = readSheetCipher(content() / "deploy.ini", diagnostics);
    ASSERT_TRUE(cipher);
    // Settings() is a fresh object with the built-in values, which fill in for a key that the file
    // leaves out.
    EXPECT_EQ(cipher->key, Settings().sheetKey);
    EXPECT_EQ(cipher->iv, "fedcba9876543210");
}

TEST_F(Sheets, SpritesSoundsAndMapsMustBeInThePackage) {
    put("sheets/effect.csv", "id,effect,size\nui/drawn,normal,100\nui/undrawn,normal,100");
    put("art/ui/drawn.svg", svg(R"(width="4" height="4")", ""));
    const Run run = pack([](const Workshop& workshop) {
        addDrawings(workshop);
        workshop.package.addSound("ding.txt", "sound/snd_ding", "", {});
        addSheets(workshop);
    });
    // This doesn't match ui/undrawn, where "un" follows the slash.
    EXPECT_THAT(run.errors, testing::Not(HasSubstr("ui/drawn")));
    EXPECT_THAT(run.errors, HasSubstr("effect.csv:3: there is no sprite ui/undrawn"));
    EXPECT_THAT(run.errors, HasSubstr("there is no sound sound/snd_bite"));
    EXPECT_THAT(run.errors, HasSubstr("there is no file tile/region.tmx"));
}

TEST_F(Sheets, RegionsFollowTheCurve) {
    put("sheets/stage/curve.csv",
        "index,human_level,human_base_level,human_max_spawn_size,r_spawn_time,population_per_human,reward_soul,"
        "reward_intelligence,reward_hearts,map_width,drop_item_grade\n"
        "1,1,1,3,100,1,100,0,0,8,1;100\n5,81,1,3,100,1,100,8,0,8,2;100\n300,81,1,3,100,1,100,8,0,8,3;100");
    // Region 4 is a multiple of both 2 and 4 and takes the reward of 4.
    put("sheets/stage/strongholds.csv", "every,reward_soul\n2,150\n4,300");
    ASSERT_EQ(install(), "");
    hxStageManager stages;
    stages.init();

    const int levels[] = {1, 3, 9, 27, 81};
    const int souls[] = {100, 150, 100, 300, 100};
    for (int i = 0; i < 5; ++i) {
        const hxStageData stage = stages.getStageData(i + 1);
        // From 1 to 81 in four steps, levels grow by a factor, 3 each time. Intelligence goes from
        // 0 to 8 by adding 2, and the item grade keeps the value of the last row reached, so
        // region 4 still has 1.
        EXPECT_EQ(stage.humanLevel, levels[i]);
        EXPECT_EQ(stage.reward.getValue(Asset::Soul), souls[i]);
        EXPECT_EQ(stage.reward.getValue(Asset::Intelligence), 2 * i);
        EXPECT_EQ(stage.dropItemGrades.at(0).grade, i < 4 ? 1 : 2);
    }
}

TEST_F(Sheets, EveryRegionIsDefendedAndItsGroundSuitsItsBackground) {
    ASSERT_EQ(install(), "");
    hxStageManager stages;
    stages.init();
    // The curve ends at index 300, so most of these regions lie beyond its last row.
    for (int region = 1; region <= 1000; ++region) {
        const hxStageData stage = stages.getStageData(region);
        ASSERT_FALSE(stage.npcSpawns.empty()) << region;
        ASSERT_GT(stage.reward.getValue(Asset::Soul), 0) << region;
        // Compares the last character of the two names, by which a ground is matched to its
        // background.
        ASSERT_EQ(stage.tileSet.back(), stage.background.back()) << region;
    }
}

TEST_F(Sheets, EveryZombieHasARowAndEveryDrawAnItem) {
    ASSERT_EQ(install(), "");
    hxGameObjectManager objects;
    objects.init();
    for (int slot = 0; slot < kUserZombieCount; ++slot) {
        EXPECT_GT(objects.getGameObjectData(getUserZombieIdByIndex(slot)).health, 0);
    }
    hxItemDataManager items;
    items.init();
    for (int type = 0; type < 6; ++type) {
        // One draw for each of the 30 pairs of type and grade; a negative result fails.
        for (int grade = 1; grade <= 5; ++grade) {
            EXPECT_GE(items.getRandomItem(grade, static_cast<EquipType>(type)), 0);
        }
    }
}

}  // namespace
}  // namespace packer
