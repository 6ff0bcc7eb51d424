// Shows each game dialog in each of its states. A missing picture or text fails the test, and so does a text that
// leaves the frame or runs into another.
#include <cstdlib>

#include "data/item_data.h"
#include "game_dialog_test.h"
#include "platform/text/label.h"

using namespace platform;

namespace {

// Opens the dialogs from the play screen in two languages and two window sizes and checks how
// their texts lie. SetUp starts a game with a rich player; each test then gives items or progress,
// opens a dialog, looks at it and closes it before the next. A look by shoot runs a frame and
// takes a picture on demand, while inspect also measures the dialog's labels, so states that go
// through shoot alone are not measured for overlaps.
struct Look {
    const char* name;
    bool isKorean;
    Size window;
};

// Where the letters are in the window, which is often a small part of the label's area.
Rect getInkRect(const Label& label) {
    const Size ink = label.getTextSize();
    const Size area = label.getContentSize();
    const Vec2 anchor = label.getAnchorPoint();  // The dialogs align a text to the side that they hang it from.
    // The spare room is split by the anchor: with ink 50 wide in an area 200 wide, an anchor of
    // 0.5 puts the ink at 75 and an anchor of 1 at 150.
    const Vec2 corner =
        label.convertToWorldSpace({(area.width - ink.width) * anchor.x, (area.height - ink.height) * anchor.y});
    return {corner.x, corner.y, ink.width, ink.height};
}

class GameDialogLooks : public GameDialogTest, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        language = GetParam().isKorean ? kKorean : kEnglish;
        windowSize = GetParam().window;
        startPlaying([](hxGameProgressData& player) {
            makeRich(player);
            // Set after makeRich, so that 2 stands whatever that gave. It pays for the first
            // grade-up, which costs 1, but not for the step from grade 4 to 5, which costs 5.
            player.asset.setValue(Asset::ConquestPoint, 2);
            player.conquerCount = 1;
            for (int kind = 0; kind < kUserZombieCount; ++kind)
                player.zombieUpgradeData[kind].setGrade(1 + kind % MAX_ZOMBIE_GRADE);
        });
    }

    void shoot(const std::string& name) {
        game->step();
        // Drawing in software is slow, and the checks need none of it.
        if (std::getenv("HORDE_SCREENSHOTS")) screenshot(formatText("dialog-%s-%s", GetParam().name, name));
    }

    void inspect(const std::string& name) {
        SCOPED_TRACE(name);
        shoot(name);
        auto* dialog = shown<hxWindowCommon>();
        ASSERT_TRUE(dialog);
        // The lower right corner of the frame in window units. Heights grow upwards, so a text
        // hangs out at the bottom when its y is less than the limit's.
        const Vec2 limit = dialog->fromFrame(615, -470);
        const float slack = 3 * ui::scale();  // A line's box is a little higher than its letters.

        std::vector<Label*> texts = GameDriver::findAll<Label>(dialog);
        // Texts inside buttons and other parents that are not layers, and texts behind or above
        // the dialog's text levels, are left out of both checks.
        std::erase_if(texts, [](const Label* label) {
            const int z = label->getLocalZOrder();
            return !dynamic_cast<Layer*>(label->getParent()) || z < 0 || z > hxWindowCommon::kRaisedTextZ;
        });
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            Rect ink = getInkRect(**text);
            EXPECT_TRUE(ink.maxX() <= limit.x && ink.y >= limit.y) << (*text)->getText();
            // The frame check took the full box. For overlaps one box of each pair loses the slack
            // at its top and bottom: at scale 1, a box 30 high is compared as 24.
            ink = {ink.x, ink.y + slack, ink.width, ink.height - 2 * slack};
            for (auto other = texts.begin(); other != text; ++other)
                EXPECT_FALSE(ink.intersects(getInkRect(**other))) << (*text)->getText() << " / " << (*other)->getText();
        }
    }
};

TEST_P(GameDialogLooks, ZombiesAndItems) {
    for (int type = 0; type < kEquipTypeCount - 1; ++type) {
        const auto equipType = static_cast<EquipType>(type);
        progress().equipItemToZombie(4, type, giveItem(equipType, 5, type == 0 ? getMaxItemLevel(5) : 12));
        for (int spare = 0; spare < (type == 0 ? 11 : 1); ++spare)
            giveItem(equipType, 1 + spare % MAX_ITEM_GRADE, 1 + spare, type % 2 == 0);
    }

    for (int kind = 0; kind < kUserZombieCount; ++kind) {
        openZombie(kind);
        inspect(formatText("zombie-%02d", kind));
        closeDialogs();
    }
    for (const EquipType type : {EquipType::Weapon, EquipType::Cloth, EquipType::Amulet}) {
        openEquipment(4, type);
        shoot(formatText("equipment-%d", type));
        closeDialogs();
    }
    // The grades from SetUp make these three different cases: kind 0 has grade 1 and can pay, kind
    // 3 has grade 4 and cannot, and kind 4 already has the last grade, 5.
    for (const int kind : {0, 3, 4}) {
        openGradeUp(kind);
        inspect(formatText("gradeup-%d", kind));
        closeDialogs();
    }
    for (const int board : {0, 1}) {
        openItem(EquipType::Weapon, board);
        inspect(formatText("item-%d", board));
        pressIn<hxWindowItemInfo>(hxWindowItemInfo::kSell);
        shoot(formatText("item-%d-sell", board));
        closeDialogs();
    }
}

TEST_P(GameDialogLooks, DungeonsAndRewards) {
    // Dungeon 2 gets three zombies and dungeon 1 none, so the spawn selection below is seen both
    // filled and empty.
    for (const int kind : {0, 9, 4})
        progress().dungeonProgressData[2].addSpawnZombie(kind);
    for (int type = 0; type < kDungeonCount; ++type) {
        openDungeon(type);
        inspect(formatText("dungeon-%d", type));
        closeDialogs();
    }
    for (const int type : {1, 2}) {
        openSpawnSelection(type);
        inspect(formatText("spawn-%d", type));
        closeDialogs();
    }

    progress().achievementProgress[1] = progress().achievementProgress[3] = 10'000'000;
    progress().achievementReceivedLevel[1] = 5;
    progress().achievementReceivedLevel[3] = 2;
    openAchievements();
    for (const int percent : {0, 40, 80, 100}) {
        GameDriver::find<ScrollView>(shown<hxWindowAchievement>())->jumpToPercent(static_cast<float>(percent));
        shoot(formatText("achievements-%03d", percent));
    }
    closeDialogs();

    progress().questUpgradeData[5].isOpened = true;
    comeBackAfter(90);
    awaitAwayReward();
    game->run(3.1f);
    inspect("away-short");
    comeBackAfter(30 * kSecondsPerHour + 300);
    awaitAwayReward();
    game->run(1);
    shoot("away-gains");
    game->run(2.1f);
    inspect("away-streak");
}

// GoogleTest puts this name into the test's own name, so it must be unique and hold letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Players, GameDialogLooks,
                         testing::Values(Look{"English", false, {640, 960}}, Look{"EnglishTall", false, {540, 1170}},
                                         Look{"Korean", true, {640, 960}}, Look{"KoreanTall", true, {540, 1170}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
