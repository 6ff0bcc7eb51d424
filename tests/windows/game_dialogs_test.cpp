/*
 * Plays through the dialogs by taps and then compares the player's progress, the wallet and the
 * dialogs on screen with what the taps should have done. Most tests start a game, change the
 * progress directly to set up a case, open a dialog through the helpers of GameDialogTest and
 * press its buttons. The fixture for the away reward can also build that dialog directly, which
 * settles an absence without running a frame. Weak pointers are used to tell whether a dialog, a
 * button or a unit has been destroyed in the meantime.
 */
#include <map>
#include <sstream>

#include "battle/unit/default_object.h"
#include "data/item_data.h"
#include "engine/file.h"
#include "engine/ui/number_display.h"
#include "engine/ui/time_display.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "game_dialog_test.h"
#include "hud/layer_grade_up_effect.h"
#include "hud/layer_show_get_bonus.h"
#include "platform/base/files.h"
#include "support/sheet_fixture.h"
#include "windows/manage/page_records.h"

using namespace platform;
using testing::ElementsAre;

namespace {

using Equipment = hxWindowSelectEquipment;

class GameDialogs : public GameDialogTest {
protected:
    // Being away for a minute makes the game load again, with the away reward in front. Back
    // closes that, and the test goes on from a fresh play screen, with the dialogs that were open
    // before gone.
    void restart() {
        game->minimiseFor(60);
        awaitAwayReward();
        game->pressBack();
        waitForStage();
    }
    // Runs the battle until a unit of this kind is on the field, and answers null if none comes in
    // time. The unit can die in any later frame, so callers that run on should hold it weakly.
    const hxDefaultObject* awaitZombie(int kind) {
        hxDefaultObject* found = nullptr;
        game->runUntil(
            [&] {
                for (hxDefaultObject* unit : GameDriver::findAll<hxDefaultObject>()) {
                    if (unit->getGameObjectData().id == getUserZombieIdByIndex(kind)) found = unit;
                }
                return found != nullptr;
            },
            60);
        return found;
    }
    // Health and the damage of the first skill together, so that an item which raises just one of
    // them still makes a difference.
    static std::pair<long long, long long> strengthOf(const hxGameObjectData& unit) {
        return {unit.health, unit.skills[0].damage};
    }
    // The first five slots in their order, with -1 for a free one.
    static std::vector<int> chosenFor(int dungeon) {
        const auto& slots = progress().dungeonProgressData[dungeon].spawnZombieIndex;
        return {slots.begin(), slots.begin() + 5};
    }
};

// ---- Zombies and items ----

TEST_F(GameDialogs, EquippingMovesAnItemAndBothWearersFeelIt) {
    // The zombie is opened from the start so that the battle sends it out. The test needs a living
    // unit, because an item must also change those already on the field.
    startPlaying([](hxGameProgressData& player) { player.zombieUpgradeData[0].isOpened = true; });
    const long long weapon = giveItem(EquipType::Weapon, 5, 20);
    const Weak<const hxDefaultObject> zombie = awaitZombie(0);
    ASSERT_TRUE(zombie);
    // Taken while the weapon is still unworn. It is the value that the unit must come back to once
    // the weapon has gone to another zombie.
    const auto bare = strengthOf(zombie->getGameObjectData());

    openEquipment(0, EquipType::Weapon);
    pressIn<Equipment>(Equipment::kEquip);
    game->step();
    EXPECT_EQ(progress().getEquippedZombieIndex(weapon), 0);
    EXPECT_NE(strengthOf(zombie->getGameObjectData()), bare);
    EXPECT_FALSE(says<hxWindowZombieInfo>("title_item_sub_0")) << "the slot behind shows the item";
    EXPECT_TRUE(isSaveReserved());
    closeDialogs();

    // The weapon is still worn by zombie 0 here. Equipping it to zombie 1 has to take it from the
    // first, since an item has one wearer at a time.
    openEquipment(1, EquipType::Weapon);
    pressIn<Equipment>(Equipment::kEquip);
    game->step();
    EXPECT_EQ(progress().getEquippedZombieIndex(weapon), 1);
    // Frames have run since the last look, so the unit is checked again before it is used.
    ASSERT_TRUE(zombie);
    EXPECT_EQ(strengthOf(zombie->getGameObjectData()), bare);

    pressIn<Equipment>(Equipment::kRelease);
    game->step();
    EXPECT_FALSE(progress().isEquippedItem(weapon));
    EXPECT_TRUE(says<hxWindowZombieInfo>("title_item_sub_0"));
}

TEST_F(GameDialogs, AnItemRisesWhileTheWalletAndItsGradeAllow) {
    startPlaying();
    const long long maxed = giveItem(EquipType::Cap, 5, getMaxItemLevel(5));
    const long long cap = giveItem(EquipType::Cap, 3);
    progress().asset.setValue(Asset::Intelligence, 7 + 8);  // The second level-up costs 9.
    openEquipment(0, EquipType::Cap);

    // The first cell is chosen when the dialog opens, and it holds the item at its top level. The
    // press must do nothing, although the wallet could pay for a level.
    pressIn<Equipment>(Equipment::kLevelUp);
    EXPECT_EQ(progress().getItemInventory(maxed).itemLevel, getMaxItemLevel(5));

    tapCell(1);
    pressIn<Equipment>(Equipment::kLevelUp);
    // The first press takes 7 of the 15 and leaves 8. The second would cost 9, so level, wallet
    // and statistics must stay as the first press left them.
    pressIn<Equipment>(Equipment::kLevelUp);
    EXPECT_EQ(progress().getItemInventory(cap).itemLevel, 2);
    // The item remembers what was spent on it, which is what a later sale pays back in part.
    EXPECT_EQ(progress().getItemInventory(cap).upgradeUseAsset, hxGameResourceData(Asset::Intelligence, 7));
    EXPECT_EQ(wallet(Asset::Intelligence), 8);
    EXPECT_EQ(progress().gamePlayStatistics.total_upgrade_item, 1);
    EXPECT_TRUE(GameDriver::findText("9", shown<Equipment>()));

    // The tabs use the equip type as their button id. There are no shoes to choose, so everything
    // that described the cap has to go.
    pressIn<Equipment>(static_cast<int>(EquipType::Shoes));
    game->step();
    EXPECT_FALSE(GameDriver::findButton(Equipment::kLevelUp, shown<Equipment>()));
    EXPECT_FALSE(GameDriver::findText("9", shown<Equipment>())) << "the cost is left over";
    EXPECT_FALSE(GameDriver::findText("%", shown<Equipment>())) << "the description is left over";
}

TEST_F(GameDialogs, SlotsWithBrokenItemsSurviveARebuildAndTheBadgeCheck) {
    errorsExpected = true;
    startPlaying();
    const long long lost = giveItem(EquipType::Weapon, 1);
    const long long unknown = giveItem(EquipType::Shoes, 1);
    progress().equipItemToZombie(0, 0, lost);
    progress().equipItemToZombie(0, 2, unknown);
    openZombie(0);
    const auto rebuildAndCountSlots = [this] {
        // The rebuild makes the slots anew, and the second after it lets the dialog's own updates
        // run over them with the broken item still in place.
        shown<hxWindowZombieInfo>()->updateZombieInfo();
        game->run(1);
        int count = 0;
        for (int slot = 0; slot < kEquipTypeCount; ++slot)
            count +=
                GameDriver::findButton(hxWindowZombieInfo::kFirstSlotId + slot, shown<hxWindowZombieInfo>()) != nullptr;
        return count;
    };

    giveItem(EquipType::Weapon, 1, 1, true);
    // The item goes while zombie 0 was wearing it. The dialog must then still offer five slots.
    progress().removeItem(lost);
    EXPECT_EQ(rebuildAndCountSlots(), 5);
    giveItem(EquipType::Cloth, 1, 1, true);
    // An item whose index has no row in the item data. Here the dialog ends up with no slot
    // buttons at all, but it has to stay open and keep running.
    progress().getItemInventoryRef(unknown).itemIndex = 99999;
    EXPECT_EQ(rebuildAndCountSlots(), 0);
}

TEST_F(GameDialogs, AnItemIsSoldOnlyUnwornAndAfterAYes) {
    startPlaying();
    const long long glove = giveItem(EquipType::Glove, 2);
    // Stands for 10 spent on level-ups, of which the sale further down gives back 6.
    progress().getItemInventoryRef(glove).upgradeUseAsset.setValue(Asset::Intelligence, 10);
    progress().equipItemToZombie(0, static_cast<int>(EquipType::Glove), glove);
    const long long before = wallet(Asset::Intelligence);
    openItem(EquipType::Glove);

    pressIn<hxWindowItemInfo>(hxWindowItemInfo::kSell);
    EXPECT_TRUE(says<hxPopupWindow>("msg_000034"));
    // This popup refuses the sale because the glove is worn. Even a yes to it must sell nothing,
    // which the release in the next step relies on.
    pressIn<hxPopupWindow>(kYes);
    pressIn<hxWindowItemInfo>(hxWindowItemInfo::kRelease);
    EXPECT_FALSE(progress().isEquippedItem(glove));
    EXPECT_FALSE(GameDriver::findButton(hxWindowItemInfo::kRelease, shown<hxWindowItemInfo>()));

    pressIn<hxWindowItemInfo>(hxWindowItemInfo::kSell);
    pressIn<hxPopupWindow>(kNo);
    // The test does not know the number of the closed popup, so it tries a wide range of them. The
    // dialog is looked up each time because a wrong sale would close it.
    for (int popup = 1; popup < 1000; ++popup) {  // A late yes to the question that was answered.
        if (auto* dialog = shown<hxWindowItemInfo>()) dialog->clickPopupWindow(popup, kYes, nullptr);
    }
    EXPECT_EQ(progress().getItemInventorySize(), 1);

    pressIn<hxWindowItemInfo>(hxWindowItemInfo::kSell);
    pressIn<hxPopupWindow>(kYes);
    // The sale has to close the dialog, show the gain and take the board out of the list behind,
    // so the frames run before any of that is checked.
    game->step(2);
    EXPECT_EQ(progress().getItemInventorySize(), 0);
    EXPECT_EQ(wallet(Asset::Intelligence), before + 6);
    EXPECT_FALSE(shown<hxWindowItemInfo>());
    EXPECT_TRUE(shown<hxLayerShowGetBonus>());
    EXPECT_TRUE(list().getBoards().empty());
}

TEST_F(GameDialogs, GradesAreBoughtUpToTheLastAndSavedAtOnce) {
    startPlaying();
    const auto grade = [] { return progress().zombieUpgradeData[0].getGrade(); };
    const auto pressGradeUp = [this] { pressIn<hxWindowZombieGradeup>(hxWindowZombieGradeup::kGradeUpButtonId); };
    openGradeUp(0);
    // The costs of the four steps from grade 1 to grade 5. Each step is first tried with one point
    // too few, which must change nothing, and then with the exact price, which must leave 0.
    for (const int cost : {1, 2, 3, 5}) {
        const int before = grade();
        progress().asset.setValue(Asset::ConquestPoint, cost - 1);
        pressGradeUp();
        // An ASSERT, because each pass starts from the grade that the one before it reached.
        ASSERT_EQ(grade(), before);

        progress().asset.setValue(Asset::ConquestPoint, cost);
        pressGradeUp();
        ASSERT_EQ(grade(), before + 1);
        EXPECT_EQ(wallet(Asset::ConquestPoint), 0);

        // The effect has to play for a while before a tap dismisses it. It takes the grade-up
        // dialog with it and leaves the zombie dialog, whose health must already be that of the
        // new grade.
        game->run(1.7f);
        game->tap(windowSize.centre());
        ASSERT_FALSE(shown<hxLayerGradeUpEffect>() || shown<hxWindowZombieGradeup>());
        const long long health = objectRow(getUserZombieIdByIndex(0)).getHealthByLevel(grade(), 1);
        EXPECT_TRUE(GameDriver::findText(number_fmt(health, ','), shown<hxWindowZombieInfo>()));
        // Opens the dialog for the next pass. After the last pass it is the one that the press at
        // the top grade needs.
        pressIn<hxWindowZombieInfo>(hxWindowZombieInfo::kGradeUpButtonId);
    }

    progress().asset.setValue(Asset::ConquestPoint, 99);
    pressGradeUp();
    EXPECT_TRUE(says<hxWindowZombieGradeup>("msg_000064"));
    EXPECT_EQ(wallet(Asset::ConquestPoint), 99);

    // Starting anew without closing leaves no chance for a late save, so the grades survive only
    // if each purchase was written at once.
    launch();  // Killed, not closed.
    waitForStage();
    EXPECT_EQ(grade(), MAX_ZOMBIE_GRADE);
}

// ---- Achievements ----

TEST_F(GameDialogs, ReachedLevelsAreClaimedInOrderOneToATap) {
    startPlaying();
    hxAchievementManager& achievements = *hxAchievementManager::getInstance();
    const hxAchievementData first = achievements.getAchievementData(achievements.getAchievementIndexList().front());
    // Progress up to the target of the third level leaves exactly three rewards to claim.
    hxSave::getInstance()->setAchievementProgress(first.id, first.levels[2].target);
    openAchievements();
    const auto gainOfTapAt = [&](float x) {
        const long long before = wallet(first.rewardType);
        // The point is in the board's own units, which are drawn at 0.96 of the design size: x 200
        // becomes 192 before tapCell scales it to the window.
        tapCell(0, Vec2{x, 40} * 0.96f);
        return wallet(first.rewardType) - before;
    };

    EXPECT_EQ(gainOfTapAt(200), 0);
    // Each tap pays one level, the lowest unclaimed first, so the three gains must follow the
    // order of the levels. A fourth tap finds nothing more.
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(gainOfTapAt(202), first.levels[level].reward);
    EXPECT_EQ(gainOfTapAt(202), 0);

    // Clears the save that the claims may have reserved, so that the one seen below can come only
    // from closing the dialog.
    hxSave::getInstance()->resetReserveSaveGameTime();
    game->pressBack();
    EXPECT_TRUE(isSaveReserved());
}

// At the narrower width the left and right edges of the claim button are lost to rounding, unless they are compared
// in window pixels.
class ClaimButton : public GameDialogs, public testing::WithParamInterface<float> {};

TEST_P(ClaimButton, ReachesToItsVeryEdges) {
    windowSize = {GetParam(), 960};
    startPlaying();
    hxAchievementManager& achievements = *hxAchievementManager::getInstance();
    const hxAchievementData first = achievements.getAchievementData(achievements.getAchievementIndexList().front());
    // With the last target reached, there is still a level to claim at each of the taps that
    // should hit the button.
    hxSave::getInstance()->setAchievementProgress(first.id, first.levels.back().target);
    openAchievements();
    auto* grid = shown<hxInventoryCommonLayer>();
    const float k = 0.96f * ui::scale();

    // The edges belong to the button: x from 201 to 300 and y from 0 to 80 claim, and one unit
    // beyond does not.
    const struct {
        float x, y;
        bool claims;
    } kTaps[] = {{200, 40, false}, {201, 40, true}, {300, 40, true}, {301, 40, false},
                 {250, 0, true},   {250, 80, true}, {250, 81, false}};
    for (const auto& [x, y, claims] : kTaps) {
        SCOPED_TRACE(formatText("%g, %g", x, y));
        const int taken = hxSave::getInstance()->getAchievmentReceivedRewardLevel(first.id);
        // Called directly rather than by a tap, so that the exact point reaches the comparison.
        shown<hxWindowAchievement>()->selectInventory(grid, 0, true, Vec2{x, y} * k);
        EXPECT_EQ(hxSave::getInstance()->getAchievmentReceivedRewardLevel(first.id) - taken, claims ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ClaimButton, testing::Values(640.0f, 609.0f));

// ---- Dungeons ----

TEST_F(GameDialogs, ChosenZombiesFillTheFirstFreeOfFiveSlots) {
    startPlaying();
    openDungeon(1);
    // No zombie is chosen yet. This dungeon asks for some, so the start must end in a message and
    // leave the game on the play screen.
    pressIn<hxWindowDungeonStart>(hxWindowDungeonStart::kStart);
    EXPECT_TRUE(says<hxPopupWindow>("msg_dungeon_11"));
    EXPECT_EQ(game->state(), "st_game");
    game->pressBack();

    // Held weakly to see later whether the start dialog has replaced the strip that it drew
    // without zombies.
    const Weak<MenuItem> emptyStrip =
        GameDriver::findButton(hxWindowDungeonStart::kSpawnSlots, shown<hxWindowDungeonStart>());
    pressIn<hxWindowDungeonStart>(hxWindowDungeonStart::kSpawnSlots);
    // Cell 7 holds kind 9, so a cell's number is not always its kind. The first five taps fill the
    // slots in order, and the sixth finds none free and is dropped.
    for (int cell : {7, 1, 2, 3, 4, 5})
        tapCell(cell);
    EXPECT_THAT(chosenFor(1), ElementsAre(9, 1, 2, 3, 4));

    // A second tap on a chosen zombie takes it out, and so does a press on its slot. Both leave a
    // gap of -1 and move nothing up, and the next choice goes into the first gap, slot 1.
    tapCell(3);
    pressIn<hxWindowSpawnInventory>(hxWindowSpawnInventory::kFirstSlotId + 1);
    EXPECT_THAT(chosenFor(1), ElementsAre(9, -1, 2, -1, 4));
    tapCell(0);
    EXPECT_THAT(chosenFor(1), ElementsAre(9, 0, 2, -1, 4));

    game->pressBack();
    game->step();
    EXPECT_FALSE(emptyStrip) << "the start dialog shows the new choice";
}

TEST_F(GameDialogs, ADungeonThatIsShutOrUsedUpCannotBeStarted) {
    startPlaying();  // On the 15th, and before any conquest.
    progress().dungeonProgressData[3].playCount = DUNGEON_MAX_PLAY_COUNT[3];
    // Type 1 is left out because it is open on the 15th. The start button must be there in each
    // case, but disabled.
    for (const int type : {0, 2, 3, kRankedDungeon}) {
        openDungeon(type);
        EXPECT_FALSE(GameDriver::findButton(hxWindowDungeonStart::kStart, shown<hxWindowDungeonStart>())->isEnabled())
            << type;
        closeDialogs();
    }
}

TEST_F(GameDialogs, JustAfterMidnightTheDayShownIsTheOneThatOpensTheDungeon) {
    // Twelve hours less 20 seconds, so the run after the start carries the clock past midnight.
    // Until the server is asked again the game keeps to the 15th, and the day shown and the rule
    // that opens the dungeon must both go by it.
    env.clock.advanceMs((12LL * kSecondsPerHour - 20) * 1000);
    startPlaying();
    game->run(20);  // The server has not been asked for the date since.
    openDungeon(1);
    EXPECT_TRUE(progress().isCanPlayDungeon(1));
    EXPECT_TRUE(says<hxWindowDungeonStart>("msg_dungeon_7", 15));
}

class DungeonEntry : public GameDialogs, public testing::WithParamInterface<int> {};

TEST_P(DungeonEntry, LeadsIntoTheDungeonAndCountsAPlay) {
    const int type = GetParam();
    env.clock.advanceMs((type == 2 ? 1LL : 2LL) * kSecondsPerDay * 1000);  // The 16th is even, the 17th odd and prime.
    startPlaying([](hxGameProgressData& player) { player.conquerCount = 1; });
    // A dungeon with a spawn selection does not start without a zombie, so one is chosen first.
    // The OK button then leads back to the start dialog.
    if (getDungeonData(type).spawnSelection) {
        openSpawnSelection(type);
        tapCell(0);
        pressIn<hxWindowSpawnInventory>(hxWindowCommon::kOkButtonId);
    } else {
        openDungeon(type);
    }
    pressIn<hxWindowDungeonStart>(hxWindowDungeonStart::kStart);

    // The state alone is not enough: the stage must exist as well before the checks below.
    ASSERT_TRUE(game->runUntil([this] { return game->state() == "st_dungeon" && stage(); }, 10));
    EXPECT_EQ(hxGame::getInstance()->getCurrentStageIndex(), getDungeonData(type).stageIndex);
    EXPECT_EQ(progress().dungeonProgressData[type].playCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Each, DungeonEntry, testing::Range(0, kDungeonCount));

// ---- The away reward ----

class AwayReward : public GameDialogs {
protected:
    // Settles an absence of exactly that length. No frame runs, so the battle adds nothing.
    static void settle(int seconds) {
        // An earlier dialog would still be there, as no frame runs between cases, and shown could
        // find it instead of the new one.
        if (auto* earlier = shown<hxWindowRewardPassTime>()) earlier->removeFromParent();
        progress().lastSaveTime = getNMTimeStamp();
        progress().lastSaveTime.serverTimeStamp -= seconds;
        // The dialog settles the absence while it is being made, so lastSaveTime has to be set
        // back before this.
        hxWindowRewardPassTime::make(g_gameUiBottom.get(), kDialogZ);
    }
    // Gives the running game the packed string sheet with these texts in place of their keys' own, in every
    // language. The texts hold no comma.
    void replaceTexts(const std::map<std::string, std::string>& texts) const {
        std::istringstream lines(decodeSheet(hxFile::getResourceFileData(getSheetPath("string")).value_or("")));
        std::string sheet;
        for (std::string line; std::getline(lines, line);) {
            // The key is what stands before the first comma. A replaced line gets the same text in
            // both language columns, and other lines pass through unchanged.
            const auto text = texts.find(line.substr(0, line.find(',')));
            sheet += (text == texts.end() ? line : text->first + "," + text->second + "," + text->second) + "\n";
        }
        // The sheet must be written and the package folder set before the strings are read again.
        writeSheetText(env, "string", sheet);
        Files::setPackageFolder(env.package.path());
        hxStringManager::getInstance()->initString(language);
        env.usePackedContent();
    }
};

TEST_F(AwayReward, OpenQuestsPayForWholeCyclesOfThreeDaysAtMost) {
    startPlaying();
    hxQuestUpgradeData& quest = progress().questUpgradeData[2];
    quest.isOpened = true;
    const hxGameObjectData row = quest.getQuestObjectData(2);
    const int cycle = static_cast<int>(row.spawnTimeInterval);
    // The expected values below are counted in whole seconds, so they hold only for an interval
    // without a fraction.
    ASSERT_EQ(cycle, row.spawnTimeInterval);
    const long long pay = applyUpgradePercent(row.population, MainUpgrade::QuestIncome);

    // The quest starts 1 second into a cycle. Away for one second less than a cycle, it stands
    // exactly at the end and is not paid yet; one more second pays it. Of 100 hours, 72 count.
    const struct {
        int away;
        int cycles;
    } kCases[] = {
        {cycle - 1, 0}, {cycle, 1}, {5 * cycle + 2, 5}, {100 * kSecondsPerHour, 72 * kSecondsPerHour / cycle}};
    for (const auto& [away, cycles] : kCases) {
        SCOPED_TRACE(away);
        quest.progressTime = 1;
        const hxGameProgressData before = progress();
        settle(away);

        const long long souls = cycles * pay;
        EXPECT_EQ(wallet(Asset::Soul) - before.asset.getValue(Asset::Soul), souls);
        EXPECT_EQ(progress().killedPopulation - before.killedPopulation, souls);
        EXPECT_EQ(progress().gamePlayStatistics.total_soulGainByQuest - before.gamePlayStatistics.total_soulGainByQuest,
                  souls);
        // What is left over is kept for the next time: after 5 cycles and 2 seconds the progress
        // is 3.
        EXPECT_EQ(quest.progressTime, 1 + std::min(away, 72 * kSecondsPerHour) - cycles * cycle);
        EXPECT_EQ(progress().questUpgradeData[3], before.questUpgradeData[3]);
        EXPECT_EQ(shown<hxLayerShowGetBonus>() != nullptr, souls > 0);
        // The text names the whole absence, even where just three days of it are paid.
        EXPECT_TRUE(says<hxWindowRewardPassTime>("msg_000006", getSmallTimeString(away)));
        EXPECT_TRUE(says<hxWindowRewardPassTime>("msg_000007", number_fmt(souls, ',')));
    }

    // Near the top every count stops there, and the text still tells the whole gain.
    constexpr long long kMost = std::numeric_limits<long long>::max();
    // Each of the three counts gets less room than the gain of five cycles: one cycle's pay, 1 and
    // two cycles' pay. Each must stop at the top by itself instead of overflowing.
    quest.progressTime = 1;
    progress().asset.setValue(Asset::Soul, kMost - pay);
    progress().killedPopulation = kMost - 1;
    progress().gamePlayStatistics.total_soulGainByQuest = kMost - 2 * pay;
    settle(5 * cycle);
    EXPECT_EQ(wallet(Asset::Soul), kMost);
    EXPECT_EQ(progress().killedPopulation, kMost);
    EXPECT_EQ(progress().gamePlayStatistics.total_soulGainByQuest, kMost);
    EXPECT_TRUE(says<hxWindowRewardPassTime>("msg_000007", number_fmt(5 * pay, ',')));

    // Taking a cycle off so large a float changes nothing, and would go on for ever.
    quest.progressTime = 1e20f;
    const long long before = wallet(Asset::Soul);
    settle(60);
    EXPECT_EQ(wallet(Asset::Soul), before);
}

TEST_F(AwayReward, OnlyASpeedUpFromAVideoRunsDownAndAtHalfPace) {
    startPlaying();
    const auto leftAfter = [](int seconds, bool bought) {
        // Half of the absence is taken off: 1000 seconds cost 500 of the 600 and leave 100, while
        // 5000 would cost 2500 and stop at 0. A bought one keeps its 600.
        progress().remainBuffSpeedUpSeconds = 600;
        progress().remainBuffByHearts = bought;
        settle(seconds);
        return progress().remainBuffSpeedUpSeconds;
    };
    EXPECT_EQ(leftAfter(1000, false), 100);
    EXPECT_EQ(leftAfter(5000, false), 0);
    EXPECT_EQ(leftAfter(5000, true), 600);
}

TEST_F(AwayReward, DailyVisitsPayAWeekOfHeartsAndAMissedDayStartsOver) {
    startPlaying();
    const auto heartsAfter = [this](int seconds) {
        const long long before = wallet(Asset::Heart);
        comeBackAfter(seconds);
        awaitAwayReward();
        game->pressBack();
        waitForStage();
        return wallet(Asset::Heart) - before;
    };
    EXPECT_EQ(heartsAfter(60), 0);
    // Seven days in a row pay the seven amounts up to 10, and the eighth begins again at 2.
    for (const int hearts : {2, 3, 4, 5, 6, 8, 10, 2, 3})
        EXPECT_EQ(heartsAfter(kSecondsPerDay), hearts);
    EXPECT_EQ(heartsAfter(60), 0);
    // Two days on, one day was missed, so the streak counts from 1 again and pays the first
    // amount.
    EXPECT_EQ(heartsAfter(2 * kSecondsPerDay), 2);
    EXPECT_EQ(progress().continuationConnectDay, 1);
}

TEST_F(AwayReward, AStreakGrowsByOneDayAndAnyCountFallsOnADayOfTheWeek) {
    startPlaying();
    const struct {
        int days;
        // The count before the visit, modulo 7 and never negative, picks from 2, 3, 4, 5, 6, 8,
        // 10. So 5 gives 8, 7 gives 2 again, and -3 falls on 4, which gives 6.
        int hearts;
    } kCases[] = {{0, 2}, {5, 8}, {6, 10}, {7, 2}, {-3, 6}, {std::numeric_limits<int>::max() - 1, 2}};
    for (const auto& [days, hearts] : kCases) {
        SCOPED_TRACE(days);
        progress().continuationConnectDay = days;
        progress().checkDailyConnectionTime = getNMTimeStamp();
        --progress().checkDailyConnectionTime.dateData.yday;  // Yesterday.
        const long long before = wallet(Asset::Heart);
        settle(60);
        EXPECT_EQ(progress().continuationConnectDay, days + 1);
        EXPECT_EQ(wallet(Asset::Heart) - before, hearts);
    }
    // The count stops at its top.
    --progress().checkDailyConnectionTime.dateData.yday;  // Yesterday.
    // The settlement before this one brought the count to the largest int, and one more day must
    // not wrap it round.
    settle(60);
    EXPECT_EQ(progress().continuationConnectDay, std::numeric_limits<int>::max());
}

TEST_F(AwayReward, ClosingItStartsTheGameButARestartDoesNot) {
    startPlaying();
    for (const int button : {hxWindowCommon::kOkButtonId, hxWindowCommon::kCancelButtonId}) {
        comeBackAfter(60);
        awaitAwayReward();
        // The game restarts with the reward still open. That removes the dialog without an answer,
        // so the state must be loading and not the play screen.
        game->minimiseFor(60);
        game->step(2);
        EXPECT_EQ(game->state(), "st_loading");

        awaitAwayReward();
        pressIn<hxWindowRewardPassTime>(button);
        EXPECT_EQ(game->state(), "st_game");
        waitForStage();
    }
    comeBackAfter(60);
    awaitAwayReward();  // Nor does quitting.
}

TEST_F(AwayReward, ItsTextsHoldWhatATenThousandByteBufferHolds) {
    startPlaying();
    const std::string wide(12'000, 'w');
    // The doubled percent sign shows that this text goes through the formatter, which makes one of
    // it. Both texts are longer than the buffer and must be cut at its size, not dropped.
    replaceTexts({{"msg_000005", "100%% " + wide}, {"msg_000006", "%s " + wide}});
    settle(60);
    const std::string away = getSmallTimeString(60) + " ";
    for (const std::string& text : {"100% " + wide, away + wide}) {
        // Looked up by its first 20 characters, as the end of the text is expected to be cut off.
        const auto* label =
            static_cast<Label*>(GameDriver::findText(text.substr(0, 20), shown<hxWindowRewardPassTime>()));
        ASSERT_TRUE(label) << text.substr(0, 20);
        EXPECT_EQ(label->getText(), text.substr(0, kLongFormattedTextSize));
    }
}

// ---- Leaving ----

TEST_F(GameDialogs, EveryDialogClosesByEachOfItsWays) {
    startPlaying();
    giveItem(EquipType::Weapon, 1);
    const struct {
        const char* name;
        std::function<void()> open;
        // False for the two dialogs that have no OK button; that way is skipped for them.
        bool hasOk = true;
    } kDialogs[] = {
        {"achievements", [this] { openAchievements(); }},
        {"zombie", [this] { openZombie(0); }},
        {"equipment", [this] { openEquipment(0, EquipType::Weapon); }, false},
        {"grade-up", [this] { openGradeUp(0); }},
        {"item", [this] { openItem(EquipType::Weapon); }},
        {"dungeon", [this] { openDungeon(3); }, false},
        {"spawn selection", [this] { openSpawnSelection(3); }},
    };
    enum class Way { Ok, Cross, Back, Restart };

    for (const auto& [name, open, hasOk] : kDialogs) {
        for (const Way way : {Way::Ok, Way::Cross, Way::Back, Way::Restart}) {
            if (way == Way::Ok && !hasOk) continue;
            SCOPED_TRACE(formatText("%s, way %d", name, way));
            open();
            // Becomes null once the dialog is destroyed, so the check after the switch tells a
            // dialog that is gone from one that is merely hidden.
            const Weak<hxWindowCommon> dialog = shown<hxWindowCommon>();
            ASSERT_TRUE(dialog);
            switch (way) {
                case Way::Ok: press(hxWindowCommon::kOkButtonId, dialog.get()); break;
                case Way::Cross: press(hxWindowCommon::kCancelButtonId, dialog.get()); break;
                case Way::Back: game->pressBack(); break;
                case Way::Restart: restart(); break;
            }
            EXPECT_FALSE(dialog);
            // Takes away the dialogs beneath, such as the zombie dialog under the equipment. After
            // that no listener for the back button may remain, or a later press would reach a
            // dialog that is gone.
            closeDialogs();
            EXPECT_EQ(hxGame::getInstance()->getKeyboardListerForBackButtonSize(), 0);
        }
    }
}

TEST_F(GameDialogs, LeavingWhileSomethingIsPendingLosesNothing) {
    // Enough for exactly two grade-ups, 1 + 2, so the grade of 3 at the end shows that both
    // counted: the one closed early and the one cut off by a restart.
    startPlaying([](hxGameProgressData& player) { player.asset.setValue(Asset::ConquestPoint, 3); });
    giveItem(EquipType::Weapon, 1);

    // Both dialogs go while the screen is still darkening.
    openGradeUp(0);
    pressIn<hxWindowZombieGradeup>(hxWindowZombieGradeup::kGradeUpButtonId);
    closeDialogs();
    game->run(1.7f);
    game->tap(windowSize.centre());

    openGradeUp(0);
    pressIn<hxWindowZombieGradeup>(hxWindowZombieGradeup::kGradeUpButtonId);
    restart();
    EXPECT_EQ(progress().zombieUpgradeData[0].getGrade(), 3);

    // The unanswered question must not block the next one.
    for (const bool isLast : {false, true}) {
        openItem(EquipType::Weapon);
        pressIn<hxWindowItemInfo>(hxWindowItemInfo::kSell);
        ASSERT_TRUE(says<hxPopupWindow>("msg_000035"));
        if (!isLast) restart();
    }
    pressIn<hxPopupWindow>(kYes);
    EXPECT_EQ(progress().getItemInventorySize(), 0);
}

}  // namespace
