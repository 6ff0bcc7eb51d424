/*
 * Checks how the hub object builds its managers and how they behave across pauses, returns and
 * relaunches. The HubAlone tests build an hxGame with no game running, while the Hub tests play
 * through the driver and then look into the managers' singletons or the save. State that must
 * survive or vanish is set before the game leaves and read after it is back, so the order of steps
 * inside a test matters.
 */
#include <algorithm>

#include "data/effect_manager.h"
#include "data/env_data_manager.h"
#include "data/game_object_manager.h"
#include "data/item_data_manager.h"
#include "data/stage_manager.h"
#include "data/string_manager.h"
#include "desktop/message_boxes.h"
#include "engine/lib.h"
#include "engine/settings.h"
#include "flow/achievement_manager.h"
#include "flow/bgm.h"
#include "flow/game.h"
#include "flow/trophy.h"
#include "flow/tutorial.h"
#include "hud/layer_loading_circle.h"
#include "hud/popup_window_manager.h"
#include "online/login_manager.h"
#include "online/network.h"
#include "online/qv_log.h"
#include "platform/audio/audio.h"
#include "progress/save.h"
#include "progress/shop/purchase.h"
#include "progress/shop/shop.h"
#include "support/engine_test.h"
#include "support/play_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Hub = PlayTest;
using HubAlone = EngineTest;

TEST_F(HubAlone, MakesTheManagersInTheStartUpsOrder) {
    const hxGame hub;
    // The list is written in the expected order and each entry is the serial its manager got when
    // it was made, so the vector is sorted exactly when the start-up keeps that order. A manager
    // that moves in the start-up has to move here too.
    const std::vector serials{hxGame::getCreationSerial(),
                              hxSave::getCreationSerial(),
                              hxStringManager::getCreationSerial(),
                              hxEffectManager::getCreationSerial(),
                              hxGameObjectManager::getCreationSerial(),
                              hxStageManager::getCreationSerial(),
                              hxItemDataManager::getCreationSerial(),
                              hxShop::getCreationSerial(),
                              hxPurchase::getCreationSerial(),
                              hxPopupWindowManager::getCreationSerial(),
                              hxBGM::getCreationSerial(),
                              hxNetwork::getCreationSerial(),
                              hxLoginManager::getCreationSerial(),
                              hxAchievementManager::getCreationSerial(),
                              hxEnvDataManager::getCreationSerial(),
                              hxTutorial::getCreationSerial(),
                              hxQVLog::getCreationSerial()};
    EXPECT_TRUE(std::ranges::is_sorted(serials)) << testing::PrintToString(serials);
    EXPECT_TRUE(hxEffectManager::getInstance());
}

TEST_F(HubAlone, CutsAnAchievementIdToWhatTheGameServiceTakes) {
    // Set before the hub is built, so the check holds whether the id is read at construction or on
    // request. Of 200 characters the first 127 must come back.
    settings().achievementIds[Trophy::FirstRegion] = std::string(200, 'a');
    const hxGame hub;
    EXPECT_EQ(hub.getAchievementId(Trophy::FirstRegion), std::string(127, 'a'));
}

TEST_F(Hub, TheReturnFromTheBackgroundRestartsBothSaveTimers) {
    launch();  // Nothing is saved on the way out of the loading, so the reservation outlives the absence.
    hxSave& save = *hxSave::getInstance();
    save.reserveSaveGame();
    game->send({.type = platform::WindowEvent::Type::Hidden});
    env.clock.advanceMs(5000);
    game->send({.type = platform::WindowEvent::Type::Shown});
    // The pending save is dropped, and the last save counts from the moment of the return, not
    // from 5000 ms earlier. The absence therefore does not make a save fall due at once.
    EXPECT_EQ(save.getReservedSaveTimeMs(), hxSave::kNoReservedSave);
    EXPECT_EQ(save.getLastSaveGameMs(), hxLib::getTimeMilliSec());
}

TEST_F(Hub, ACircleLeftOnTheScreenGoesWithTheGame) {
    startPlaying();
    showGlobalLoadingCircle(nullptr);
    // Without this check a circle that never appeared would let the last line pass for the wrong
    // reason.
    ASSERT_TRUE(isExistLoadingCircle());
    comeBackAfter(1);
    EXPECT_FALSE(isExistLoadingCircle());
}

TEST(AchievementSheet, ARowLosesOneLineEndAndNoMore) {
    const TestEnvironment env;
    // What is left of the end stays on the reward's currency, which is then unknown and the row refused.
    for (const auto& [end, isRead] : {std::pair{"\n", true}, {"\r", true}, {"\r\n", false}, {"\n\n", false}}) {
        // A new manager for each ending, so the size of the list speaks for this one row.
        hxAchievementManager achievements;
        achievements.paraseData(std::string("30,0,0,stage,,gold") + end);
        EXPECT_EQ(achievements.getAchievementIndexList().size(), isRead ? 1u : 0u) << testing::PrintToString(end);
    }
    // One error for each refused row, the ones ending in "\r\n" and "\n\n". The two rows that are
    // read log nothing.
    EXPECT_EQ(env.log.errors().size(), 2u);
}

TEST_F(Hub, AchievementsKeepTheBestProgressAndReadShortRowsAsFarAsTheyGo) {
    startPlaying();
    hxAchievementManager& achievements = *hxAchievementManager::getInstance();
    hxSave& save = *hxSave::getInstance();
    // From the seventh column on, the numbers go in pairs that start with a target: 100, 1000 and
    // 10000 here. The row for 31 below ends after its first target, which must still be read as 5.
    achievements.paraseData("30,3,0,get_resource,heart,gold,100,1,1000,2,10000,3\r");
    achievements.paraseData("30,1,0,stage,,gold,1,1");
    achievements.paraseData("31,9,0,no_such_objective,,soul,5");
    EXPECT_EQ(achievements.getAchievementData(31).levels[0].target, 5);

    // The order of the pairs matters, because progress keeps the best value seen. 99 falls one
    // short of the first target, 5000 passes 100 and 1000 but not 10000, and the 0 after it still
    // counts as 5000 and keeps two levels.
    for (const auto& [hearts, levels] : {std::pair{99, 0}, {100, 1}, {5000, 2}, {0, 2}, {10000, 5}}) {
        save.setAsset(Asset::Heart, hearts);
        EXPECT_EQ(achievements.getClearedAchieveLevelByProgress(30, save.getAchievementProgress(30)), levels) << hearts;
    }
    EXPECT_EQ(save.getAchievementProgress(31), 0);
    EXPECT_TRUE(achievements.isExistNotReceivedRewardAchievement());
}

TEST_F(Hub, ProgressFromBeforeTheGameServiceStartedStillReachesIt) {
    startPlaying();
    progress().asset.setValue(Asset::Intelligence, 150);
    // This lies just under the largest signed 64-bit number, about 9.22 quintillion, so a
    // percentage worked out by first multiplying by 100 would overflow. The expected answer is a
    // plain 100%.
    progress().asset.setValue(Asset::Soul, 9'000'000'000'000'000'000);
    comeBackAfter(1);
    waitForStage();
    hxAchievementManager::getInstance()->updateAchievementProgress(true);

    gcShowAchievement();
    ASSERT_TRUE(game->shownBox());
    // The stored 150 is 15% of 1000, and against 100 it would be 150%, which has to be capped at
    // 100%.
    for (const auto& [slot, percent] : {std::pair{Trophy::Intelligence100, "100%"},
                                        {Trophy::Intelligence1000, "15%"},
                                        {Trophy::Souls10Billion, "100%"}}) {
        EXPECT_THAT(game->shownBox()->text,
                    HasSubstr(getText("host_achievement_" + std::to_string(slot)) + ": " + percent));
    }
}

TEST_F(Hub, TutorialsWaitTheirTurnAndTellOnlyALivingListener) {
    // Notes which tutorials report their end. It holds the vector by reference, so the vector must
    // outlive each listener, while a listener may go before its tutorial does.
    struct Listener : hxTutorialListener {
        explicit Listener(std::vector<long long>& heard) : ended(heard) {}
        void endTutorial(long long bit) override { ended.push_back(bit); }
        std::vector<long long>& ended;
    };
    startPlaying([](hxGameProgressData& record) { record.currentRegion = 2; });
    progress().tutorial = 0;
    hxTutorial& tutorial = *hxTutorial::getInstance();
    std::vector<long long> ended;
    Listener listener(ended);

    EXPECT_TRUE(tutorial.showTutorial(g_gameUiBottom.get(), TutorialBit::Welcome, &listener));
    EXPECT_FALSE(tutorial.showTutorial(g_gameUiBottom.get(), TutorialBit::Welcome, &listener, true));
    // This is not refused for having to wait: QuestPage is accepted below while Welcome is still
    // showing.
    EXPECT_FALSE(tutorial.showTutorial(g_gameUiBottom.get(), TutorialBit::Region10));
    {
        // This listener is destroyed while its tutorial still waits in the queue. The tutorial
        // must run all the same and must not call the dead listener, so only Welcome appears in
        // the final list.
        Listener shortLived(ended);
        EXPECT_TRUE(tutorial.showTutorial(g_gameUiBottom.get(), TutorialBit::QuestPage, &shortLived));
    }
    // Only the tutorial that has begun is marked in the record. QuestPage is accepted but still
    // waiting, so its bit is not yet there.
    EXPECT_EQ(progress().tutorial, TutorialBit::Welcome);

    std::vector<int> shown;
    while (tutorial.getCurrentTutorial() != TutorialBit::None) {
        shown.push_back(tutorial.getCurrentTutorial());
        ASSERT_TRUE(dismissBubble());
    }
    // Four bubbles of Welcome (0x1) come before the two of QuestPage (0x20), so a waiting tutorial
    // never cuts into the current one.
    EXPECT_THAT(shown, ElementsAre(0x1, 0x1, 0x1, 0x1, 0x20, 0x20));
    EXPECT_THAT(ended, ElementsAre(TutorialBit::Welcome));
}

TEST_F(Hub, MusicThatWasSwitchedOffStaysOffAfterAReturn) {
    // SDL looks up the driver's name when the audio is opened, so this has to come first. The
    // dummy driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(platform::Audio::instance().open());
    startPlaying();
    const hxBGM& music = *hxBGM::getInstance();
    EXPECT_TRUE(game->runUntil([&] { return music.isPlaying(); }, 3));
    game->minimiseFor(5);
    EXPECT_TRUE(music.isPlaying());

    hxSave::getInstance()->setUseBgm(false);
    hxBGM::getInstance()->pause();
    game->minimiseFor(5);
    // Music may take up to three seconds to start, as allowed above, so the same time passes here
    // before silence counts as proof.
    game->run(3);
    EXPECT_FALSE(music.isPlaying());
    platform::Audio::instance().close();
}

TEST_F(Hub, AFailedSocialLoginIsNoLogin) {
    startPlaying();
    // Both calls carry the same account and differ only in the flag, so it is the flag that
    // decides whether a login is stored. The failure goes first, while no login is there yet.
    hxGame::getInstance()->updateLoginInfo({"somebody", "", ""}, false);
    EXPECT_EQ(hxLoginManager::getInstance()->getLoginData(kLoginFacebook).type, kLoginNone);
    hxGame::getInstance()->updateLoginInfo({"somebody", "", ""}, true);
    EXPECT_EQ(hxLoginManager::getInstance()->getLoginData(kLoginFacebook).id, "somebody");
}

}  // namespace
