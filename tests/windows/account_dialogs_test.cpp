// The dialogs behind the top bar's buttons, reached by touch and answered by the local server.

#include "data/string_manager.h"
#include "desktop/message_boxes.h"
#include "flow/game.h"
#include "flow/restart.h"
#include "hud/game_ui_top.h"
#include "hud/grids/inventory_layer_gift.h"
#include "hud/layer_loading_circle.h"
#include "hud/popup_window.h"
#include "local_server/database.h"
#include "online/gift_data.h"
#include "online/login_manager.h"
#include "online/network_commands.h"
#include "platform/net/http_client.h"
#include "platform/widgets/menu.h"
#include "progress/save.h"
#include "support/play_test.h"
#include "windows/dialogs/account/window_account.h"
#include "windows/dialogs/account/window_config.h"
#include "windows/dialogs/account/window_gift.h"
#include "windows/dialogs/account/window_input_nickname.h"
#include "windows/dialogs/account/window_message.h"
#include "windows/dialogs/account/window_ranking.h"
#include "windows/dialogs/account/window_ranking_dungeon.h"
#include "windows/dialogs/account/window_select_account.h"
#include "windows/dialogs/account/window_user_info.h"

using desktop::MessageBox;
using TopButton = hxGameUiTop::Button;

namespace {

constexpr int kYes = hxPopupWindowListener::kFirstButton;
constexpr int kNo = hxPopupWindowListener::kSecondButton;

// Adds the steps that lead to each dialog. They all go through pressIn, which looks for the button
// inside one class of window, because different windows reuse the same ids. A fatal failure in a
// helper leaves only that helper, and the test itself goes on.
class AccountDialogs : public PlayTest {
protected:
    static hxSave& save() { return *hxSave::getInstance(); }

    /// Presses a button of the front-most window of that class, and lets the server answer.
    template <class Window>
    void pressIn(int id) {
        Window* window = GameDriver::find<Window>();
        ASSERT_TRUE(window);
        press(id, window);
        game->step(2);
    }
    void open(TopButton button) { pressIn<hxGameUiTop>(static_cast<int>(button)); }
    // Works on any popup, whether a question or a notice. A notice has only to be dismissed, for
    // which the tests use kYes.
    void answer(int button) { pressIn<hxPopupWindow>(button); }
    void openFromSettings(hxWindowConfig::Button button) {
        open(TopButton::Settings);
        pressIn<hxWindowConfig>(button);
    }
    void openNickname() {
        openFromSettings(hxWindowConfig::kMyInfo);
        pressIn<hxWindowUserInfo>(hxWindowUserInfo::kNicknameButtonId);
    }
    // Expects the nickname dialog to be open, with its text field in the middle of the window. The
    // tap attaches the field, and clearing it removes what an earlier refused offer has left.
    // Afterwards either a refusal or the question whether to take the name is showing.
    void offerNickname(const std::string& nickname) {
        game->tap(windowSize.centre());
        platform::TextField::getAttached()->setText("");
        game->type(nickname);
        pressIn<hxWindowInputNickname>(hxWindowCommon::kOkButtonId);
    }
    // Presses the button and agrees to the question it raises. The notice with the result is left
    // open, and the caller must dismiss it.
    void transfer(hxWindowAccount::Button button) {
        pressIn<hxWindowAccount>(button);
        answer(kYes);
    }
    local_server::Database serverData() {
        platform::HttpClient::instance().waitUntilIdle();  // The server would find its database locked.
        return local_server::Database(env.storage.path() + "/server.sqlite");
    }
    // Each new gift borrows its owner and dates from a row that is already in the table, so one
    // gift at least must be there. With an empty table the SELECT yields no row and nothing is
    // inserted.
    void sendGifts(std::initializer_list<std::pair<int, int>> typesAndAmounts) {
        for (const auto& [type, amount] : typesAndAmounts) {
            serverData().run(
                "INSERT INTO gifts (user_id, gift_type, gift_amount, sent_at, expires_at) "
                "SELECT user_id, ?, ?, sent_at, expires_at FROM gifts LIMIT 1",
                {type, amount});
        }
    }
    /// Twenty rivals, from "Rival1" down, whose scores lie above a thousand. The second has no name.
    void addRivals(int board) {
        local_server::Database db = serverData();
        for (int rank = 1; rank <= 20; ++rank) {
            // The third name holds a byte that is not valid UTF-8 and two printf conversions, so a
            // list that shows it must cope with both.
            const std::string name = rank == 2 ? "#" : rank == 3 ? "Bad\xff%n%s" : "Rival" + std::to_string(rank);
            // A rival who already exists is kept, so the same twenty can be entered on a second
            // board.
            db.run("INSERT OR IGNORE INTO players (user_id, nickname) VALUES (?, ?)", {rank, name});
            // Rank 1 scores 1999 and rank 20 scores 1980, so the order by score is the order of
            // the ranks.
            db.run("INSERT INTO scores VALUES (?, ?, ?, 0)", {board, rank, 2000 - rank});
        }
    }
    // Compares only the part before the first %, | or <, because what follows may be filled in or
    // turned into markup on screen. Without such a character find_first_of gives npos and the
    // whole text is looked for.
    static bool isShown(const char* key) {
        const std::string& text = getText(key);
        return GameDriver::findText(text.substr(0, text.find_first_of("%|<"))) != nullptr;
    }
};

TEST_F(AccountDialogs, EverySwitchChangesItsSettingAndOutlivesTheRun) {
    // Each button is paired with the getter of its setting. Some getters tell the opposite of
    // their button's name, such as isHideBloodEffect for kBloodOn, so the test compares with the
    // value before the press and not with a fixed one.
    const std::pair<hxWindowConfig::Button, bool (hxSave::*)() const> switches[] = {
        {hxWindowConfig::kSoundOn, &hxSave::isUseSound},
        {hxWindowConfig::kMusicOn, &hxSave::isUseBgm},
        {hxWindowConfig::kBloodOn, &hxSave::isHideBloodEffect},
        {hxWindowConfig::kPushOn, &hxSave::isUsePush},
        {hxWindowConfig::kIdleTimerOff, &hxSave::isEnabledIdleTimer}};
    startPlaying();
    open(TopButton::Settings);
    std::vector<bool> before;
    for (const auto& [button, setting] : switches) {
        before.push_back((save().*setting)());
        pressIn<hxWindowConfig>(button);
        // A pressed switch gives way to a button with another id, so the old id must be gone from
        // the window.
        EXPECT_FALSE(GameDriver::findButton(button, GameDriver::find<hxWindowConfig>()));
    }
    // A copy, because the language change below replaces the texts.
    const std::string englishTitle = getText("msg_menu_shop");
    pressIn<hxWindowConfig>(hxWindowConfig::kEnglish);
    EXPECT_TRUE(GameDriver::findText("Korean"));
    EXPECT_NE(getText("msg_menu_shop"), englishTitle);

    // The old game must be gone before the next one is built. Assigning straight away would
    // construct the second while the first still lived.
    game.reset();
    // The same storage folder is passed again, so the new run finds what the last one saved.
    game = std::make_unique<GameDriver>(env.clock, GameDriver::Setup{env.storage.path(), HORDE_BUILD_DIR});
    EXPECT_EQ(save().getLanguage(), kKorean);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE((save().*switches[i].second)(), before[i]) << i;
    }
}

TEST_F(AccountDialogs, TheSettingsWithoutAButtonOpenTheServersPages) {
    startPlaying();
    open(TopButton::Settings);
    // Calls the handler directly, as no button in the window leads to these two.
    GameDriver::find<hxWindowConfig>()->menuCallback(hxWindowConfig::kPrivacy);
    GameDriver::find<hxWindowConfig>()->menuCallback(hxWindowConfig::kNotice);
    // The order is that of the two calls, and the 0 after lang is the number for English.
    EXPECT_THAT(game->openedUrls(),
                testing::ElementsAre(testing::EndsWith("/qv/pp/pp2.php"), testing::EndsWith("?lang=0")));
    EXPECT_TRUE(progress().lastSeeNoticeTime.isSet());
    for (int kind = 0; kind < hxWindowConfig::kButtonCount; ++kind) {
        hxWindowConfig::makeConfigButton(
            static_cast<hxWindowConfig::Button>(kind));  // A missing text or icon is logged.
    }
}

TEST_F(AccountDialogs, ANicknameIsCheckedHereThenByTheServerAndGivenOnce) {
    startPlaying([](hxGameProgressData& record) { record.currentRegion = 2; });
    openNickname();
    // msg_000077 refuses a length and msg_000078 a character. Three and thirteen letters are out
    // of range, as are five thousand, while a space, Korean letters, broken UTF-8 and a percent
    // sign are refused for what they are.
    const std::pair<std::string, const char*> refusedHere[] = {
        {"abc", "msg_000077"},      {"thirteenchars", "msg_000077"}, {"a b c", "msg_000078"},
        {"좀비대장", "msg_000078"}, {"\xff\xfe%n", "msg_000078"},    {std::string(5000, 'x'), "msg_000077"}};
    for (const auto& [nickname, refusal] : refusedHere) {
        offerNickname(nickname);
        EXPECT_TRUE(isShown(refusal)) << nickname.substr(0, 20);
        answer(kYes);
    }
    // This name passes the local check, so the question comes first, and only the server's reply
    // refuses it.
    offerNickname("admin");
    answer(kYes);
    EXPECT_TRUE(isShown("msg_000076"));
    answer(kYes);
    offerNickname("Brains42");
    // Neither declining the question nor a press of the back key closes the dialog here, and no
    // name is stored.
    answer(kNo);
    game->pressBack();
    ASSERT_TRUE(g_windowInputNickname);
    EXPECT_EQ(progress().nickname, "");

    offerNickname("Brains42");
    answer(kYes);
    EXPECT_EQ(progress().nickname, "Brains42");
    EXPECT_FALSE(g_windowInputNickname);
    EXPECT_TRUE(dismissBubble());
    EXPECT_TRUE(GameDriver::findText("Brains42"));
    // A name can be given once, so the profile no longer offers the button.
    EXPECT_FALSE(GameDriver::findButton(hxWindowUserInfo::kNicknameButtonId, GameDriver::find<hxWindowUserInfo>()));
}

TEST_F(AccountDialogs, ANicknameCanBeGivenWithTheKeyboardAlone) {
    startPlaying();
    openNickname();
    game->tap(windowSize.centre());
    // The line break acts as the OK button. Three letters are too few, and the next line break
    // dismisses the refusal.
    game->type("Bra\n");
    EXPECT_TRUE(isShown("msg_000077"));
    game->type("\n");
    EXPECT_FALSE(GameDriver::find<hxPopupWindow>());

    // The refused letters are still in the field, so these complete them to "Brains42".
    ASSERT_TRUE(game->type("ins42"));
    game->run(0.6f);
    EXPECT_TRUE(GameDriver::findText("Brains42", g_windowInputNickname.get()));
    game->type("\n");
    EXPECT_TRUE(isShown("msg_000079"));
    // Goes straight to the field, with no step in between. The first line break agrees to the
    // question and sends the request, and the second arrives while the reply is still due.
    platform::TextField::getAttached()->insertText("\n");
    platform::TextField::getAttached()->insertText("\n");  // While the server is asked, this raises no second question.
    EXPECT_FALSE(GameDriver::find<hxPopupWindow>());
    game->step(2);
    EXPECT_EQ(progress().nickname, "Brains42");
    EXPECT_FALSE(platform::TextField::getAttached());
}

TEST_F(AccountDialogs, TheAccountDialogStaysUntilItsDownloadIsAnswered) {
    startPlaying();
    openFromSettings(hxWindowConfig::kCloudBackup);
    // Puts a backup on the server, so that the download below has something to find.
    transfer(hxWindowAccount::kUpload);
    answer(kYes);
    pressIn<hxWindowAccount>(hxWindowAccount::kDownload);
    // Answers directly instead of through answer(), whose two frames would let the reply in. The
    // back key thus comes while the download is pending, and the result must still be shown.
    GameDriver::find<hxPopupWindow>()->answer(kYes);
    GameDriver::find<hxWindowAccount>()->clickBackbutton();
    game->step(2);
    EXPECT_TRUE(isShown("msg_000032"));
}

TEST_F(AccountDialogs, ALoginThatHasLapsedMustBeRenewedBeforeABackup) {
    startPlaying();
    // Names Facebook as the current login without signing in to it, which is the state of a login
    // that has lapsed.
    save().setCurrentLoginType(kLoginFacebook, false);
    openFromSettings(hxWindowConfig::kCloudBackup);
    pressIn<hxWindowAccount>(hxWindowAccount::kUpload);
    EXPECT_FALSE(isShown("msg_000048"));
    answer(kYes);

    // The result finds the dialog that asked gone, and goes to the hub.
    pressIn<hxWindowAccount>(hxWindowAccount::kLogin);
    // The login waits for its message box, so the dialog can be closed before the box is answered.
    // The settings below it stay open, and the account dialog is reached from there again.
    GameDriver::find<hxWindowAccount>()->closeWindow();
    ASSERT_TRUE(game->answerBox(MessageBox::kAccept));
    game->step(4);
    pressIn<hxWindowConfig>(hxWindowConfig::kCloudBackup);
    transfer(hxWindowAccount::kUpload);
    EXPECT_TRUE(isShown("msg_000031"));
}

TEST_F(AccountDialogs, ARestoredSaveRestartsTheGameHoweverItsNoticeIsDismissed) {
    startPlaying([](hxGameProgressData& record) { record.asset.setValue(Asset::Heart, 77); });
    openFromSettings(hxWindowConfig::kCloudBackup);
    // Nothing has been uploaded yet, so this download ends in a different notice and the game goes
    // on.
    transfer(hxWindowAccount::kDownload);
    EXPECT_TRUE(isShown("msg_000033"));
    answer(kYes);
    transfer(hxWindowAccount::kUpload);
    EXPECT_TRUE(isShown("msg_000031"));
    answer(kYes);

    for (const bool byButton : {true, false}) {
        // Overwrites the 77 that was uploaded, so that finding 77 after the restart proves that
        // the backup was restored.
        save().setAsset(Asset::Heart, 1);
        transfer(hxWindowAccount::kDownload);
        if (byButton) {
            answer(kYes);
        } else {
            game->pressBack();
            game->pressBack();
        }
        EXPECT_EQ(game->state(), "st_loading");
        waitForStage();
        EXPECT_EQ(save().getAsset(Asset::Heart), 77);
        // The restart has closed every window, and the next round starts from the account dialog.
        openFromSettings(hxWindowConfig::kCloudBackup);
    }
}

TEST_F(AccountDialogs, AnAccountIsChosenOnlyOnceItsLoginHasGoneThrough) {
    startPlaying();
    gcSignOut();
    hxGame::getInstance()->processGameCenterAuth(1);
    openFromSettings(hxWindowConfig::kCloudBackup);

    for (const int loginType : {kLoginGoogle, kLoginFacebook}) {
        const int before = save().getCurrentLoginType();
        pressIn<hxWindowAccount>(hxWindowAccount::kChangeAccount);
        // Declines first and accepts second. The check at the top of the second pass therefore
        // shows that the declined login has left the current type alone.
        for (const int reply : {MessageBox::kDecline, MessageBox::kAccept}) {
            EXPECT_EQ(save().getCurrentLoginType(), before);
            pressIn<hxWindowSelectAccount>(loginType);
            // A long wait with the box unanswered must not end the login, as the box is still
            // expected afterwards.
            game->run(60);
            ASSERT_TRUE(game->answerBox(reply));
            game->step(2);
            EXPECT_FALSE(isExistLoadingCircle());
            // A declined login leaves a notice over the selection, which has to go before the
            // account can be pressed again.
            if (reply == MessageBox::kDecline) answer(kYes);
        }
        EXPECT_EQ(save().getCurrentLoginType(), loginType);
        EXPECT_TRUE(hxLoginManager::getInstance()->isLoginned(loginType));
        EXPECT_FALSE(GameDriver::find<hxWindowSelectAccount>());
    }
    // With both logins over, the hub is the listener again and not a dialog that has closed.
    EXPECT_EQ(g_facebookListener.get(), hxGame::getInstance());
}

TEST_F(AccountDialogs, GiftsAreTakenOnceAndThoseThatCannotBeStayListed) {
    startPlaying();
    open(TopButton::Message);
    ASSERT_EQ(g_giftList.size(), 1u);
    // Kept now, because taking the gift changes the list.
    const int welcome = g_giftList[0].gift_amount;
    const auto* grid = GameDriver::find<hxInventoryLayerGift>();
    // A tap on the left part of the row grants nothing. The one at x 520 below hits the part that
    // takes the gift.
    game->tap(grid->convertToWorldSpace(grid->getCellPos(0) + platform::Vec2{100, 40}));
    EXPECT_EQ(save().getAsset(Asset::Heart), 0);
    game->tap(grid->convertToWorldSpace(grid->getCellPos(0) + platform::Vec2{520, 40}));
    game->run(2);
    EXPECT_EQ(save().getAsset(Asset::Heart), welcome);
    pressIn<hxWindowGift>(hxWindowCommon::kOkButtonId);
    open(TopButton::Message);
    EXPECT_TRUE(isShown("msg_000056"));

    const auto gift = [](const char* key, int type, int amount) {
        hxGiftData data;
        data.db_key = key;
        data.gift_type = type;
        data.gift_amount = amount;
        return data;
    };
    // Only the cloth and the souls can be granted. For an item the amount is its grade, so cloth
    // with 3 becomes an item of grade 3, while 40 is no grade at all.
    g_giftList = {gift("unknown", 99, 1), gift("cloth", 7, 3), gift("no such grade", 5, 40),
                  gift("souls", kGiftSoul, 5)};
    // The four gifts have the indices 0 to 3, so 4 lies just past the end and must change nothing.
    GameDriver::find<hxWindowGift>()->selectInventory(nullptr, 4, true, {600, 0});
    EXPECT_EQ(g_giftList.size(), 4u);
    // Goes from the back, since a gift that is taken moves those behind it up. The souls leave
    // from 3 and the cloth from 1, while the gifts at 2 and 0 stay.
    for (const int cell : {3, 2, 1, 0}) {
        GameDriver::find<hxWindowGift>()->selectInventory(nullptr, cell, true, {600, 0});
    }
    EXPECT_EQ(g_giftList.size(), 2u);
    // Must hold before the next line reads the first item.
    ASSERT_EQ(progress().getItemInventorySize(), 1);
    EXPECT_EQ(progress().itemInventoryData.begin()->second.itemGrade, 3);
    EXPECT_EQ(progress().getItemInventoryUniqueIndexHasEquipType(EquipType::Cloth).size(), 1u);
}

TEST_F(AccountDialogs, TakingAllGiftsReportsOnlyThoseThatWereGranted) {
    startPlaying();
    // Types 99 and 5 cannot be granted, the first for its type and the second for its grade of 40.
    // They are the two that the server must still list at the end.
    sendGifts({{99, 1}, {kGiftSoul, 5}, {5, 40}, {10, 2}});
    open(TopButton::Message);
    pressIn<hxWindowGift>(hxWindowGift::kReceiveAllButtonId);
    EXPECT_EQ(save().getAsset(Asset::Soul), 5);
    EXPECT_EQ(progress().getItemInventoryUniqueIndexHasEquipType(EquipType::Weapon).size(), 1u);
    EXPECT_EQ(serverData().row("SELECT GROUP_CONCAT(gift_type) AS types FROM gifts")["types"].asString(), "99,5");
}

TEST_F(AccountDialogs, APlayerBelowTheLeadersGetsTheRowAfterThem) {
    startPlaying([](hxGameProgressData& record) { record.nickname = "Brains42"; });
    addRivals(kRankingConquestCount);
    // A score of 3 lies far below the lowest rival's 1980, so the player cannot be among the
    // leaders.
    netSendRankingScore({{kRankingConquestCount, 3}});
    game->step(2);
    open(TopButton::Ranking);
    EXPECT_FALSE(GameDriver::findText("Rival15"));
    EXPECT_TRUE(isShown("msg_000046"));
    const platform::Node* last = GameDriver::findText("Rival14");
    const platform::Node* own = GameDriver::findText("Brains42");
    ASSERT_TRUE(last && own);
    // World y points up, so the player's row is 24 units below that of Rival14, directly after the
    // last leader shown.
    EXPECT_FLOAT_EQ(last->getPositionY() - own->getPositionY(), 24);
}

TEST_F(AccountDialogs, AWindowClosedInAnyWayBeforeItsReplyIsNotCalled) {
    // The buttons are activated directly rather than pressed, because press and pressIn let frames
    // pass in which the reply could arrive before the window closes.
    const std::function<void(hxWindowCommon*)> ways[] = {
        [](hxWindowCommon* window) { GameDriver::findButton(hxWindowCommon::kOkButtonId, window)->activate(); },
        [](hxWindowCommon* window) { GameDriver::findButton(hxWindowCommon::kCancelButtonId, window)->activate(); },
        [](hxWindowCommon* window) { window->clickBackbutton(); }};
    // Each entry sends a request and returns the window that waits for the reply. Every request is
    // paired with every way of closing, which makes six rounds.
    const std::function<hxWindowCommon*()> requests[] = {
        [this] {
            open(TopButton::Ranking);
            GameDriver::findButton(1, GameDriver::find<hxWindowRanking>())->activate();
            return GameDriver::find<hxWindowRanking>();
        },
        [this] {
            openFromSettings(hxWindowConfig::kCloudBackup);
            pressIn<hxWindowAccount>(hxWindowAccount::kUpload);
            GameDriver::find<hxPopupWindow>()->answer(kYes);
            // Takes away the settings underneath, so that no window at all may be left once the
            // account dialog has closed.
            GameDriver::find<hxWindowConfig>()->closeWindow();
            return GameDriver::find<hxWindowAccount>();
        }};
    startPlaying();
    for (const auto& request : requests) {
        for (const auto& close : ways) {
            close(request());
            // Frees the closed window now, so the reply that comes in the next frames finds it
            // gone.
            platform::drainAutoreleasePool();
            game->step(2);
            EXPECT_FALSE(GameDriver::find<hxWindowCommon>());
            EXPECT_FALSE(GameDriver::find<hxPopupWindow>());
            EXPECT_FALSE(isExistLoadingCircle());
        }
    }
}

TEST_F(AccountDialogs, RankingsShowWhatWasReported) {
    startPlaying([](hxGameProgressData& record) { record.nickname = "Brains42"; });
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the board shows them as "1h 2m"
    // without the seconds.
    netSendRankingScore({{kRankingConquestCount, 1234}, {kRankingBestConquestTime, 3725}});
    game->step(2);
    open(TopButton::Ranking);
    EXPECT_TRUE(GameDriver::findText("1234"));
    EXPECT_TRUE(GameDriver::findText("Brains42"));
    pressIn<hxWindowRanking>(1);
    EXPECT_TRUE(GameDriver::findText("1h 2m"));
    // Nothing was reported for this board, so the player's name must be absent.
    pressIn<hxWindowRanking>(3);
    EXPECT_FALSE(GameDriver::findText("Brains42"));
}

TEST_F(AccountDialogs, ARestartUnderAPendingRequestLeavesNothingBehind) {
    // Every entry ends in an activate() without a frame after it, so its request is still
    // unanswered when the loop goes on.
    const std::function<void()> requests[] = {
        [] { GameDriver::findButton(static_cast<int>(TopButton::Message), g_gameUiTop.get())->activate(); },
        [] { GameDriver::findButton(static_cast<int>(TopButton::Ranking), g_gameUiTop.get())->activate(); },
        [this] {
            openFromSettings(hxWindowConfig::kCloudBackup);
            pressIn<hxWindowAccount>(hxWindowAccount::kUpload);
            GameDriver::findButton(kYes, GameDriver::find<hxPopupWindow>())->activate();
        },
        [this] {
            openNickname();
            offerNickname("Brains42");
            GameDriver::findButton(kYes, GameDriver::find<hxPopupWindow>())->activate();
        },
    };
    startPlaying();
    save().saveGame();
    for (const auto& request : requests) {
        request();
        // Scenes change after the queue has run, so take this one down directly: the reply must find its dialog gone.
        platform::drainAutoreleasePool();
        // Removes the front-most dialog until none is found, as a request may have been made from
        // a stack of them.
        while (hxWindowCommon* dialog = GameDriver::find<hxWindowCommon>()) {
            dialog->removeFromParent();
        }
        restartGame();
        // Lets the restart take effect before waitForStage looks for the new stage.
        game->step();
        waitForStage();
        EXPECT_FALSE(isExistLoadingCircle());
        EXPECT_EQ(hxGame::getInstance()->getKeyboardListerForBackButtonSize(), 0);
    }
}

// The parameters are the language and the width of the window.
class AccountDialogLooks : public AccountDialogs, public testing::WithParamInterface<std::tuple<int, float>> {};

// Has no expectations of its own: a picture or text that is missing when a screen is drawn goes to
// the log, and that fails the fixture.
TEST_P(AccountDialogLooks, EveryDialogDrawsWithAllItsPicturesAndTexts) {
    language = std::get<0>(GetParam());
    // The width decides the height: 640 goes with 960, and 540 with the taller 1170. Like the
    // language, it must be set before startPlaying.
    windowSize = {std::get<1>(GetParam()), std::get<1>(GetParam()) == 640 ? 960.0f : 1170.0f};
    const auto look = [this](const std::string& name) {
        // Gives names such as "account-0-640-gifts", so that the four runs do not overwrite each
        // other's pictures.
        screenshot("account-" + std::to_string(language) + "-" + std::to_string(static_cast<int>(windowSize.width)) +
                   "-" + name);
    };
    const auto lookAndLeave = [&](const std::string& name) {
        look(name);
        game->pressBack();
    };
    startPlaying([](hxGameProgressData& record) { record.gamePlayStatistics.total_soulGainByQuest = 123'456'789'012; });
    netSendRankingScore({{kRankingConquestCount, 3}});
    addRivals(kRankingConquestCount);
    sendGifts({{2, 1'500'000}, {10, 5}, {3, 40}, {kGiftSoul, 300}});
    open(TopButton::Message);
    look("gifts");
    pressIn<hxWindowGift>(hxWindowGift::kReceiveAllButtonId);
    game->run(3);
    lookAndLeave("no-gifts");
    // Made directly on the parent of the top bar, without a way through the menus.
    hxWindowRankingDungeon::make(g_gameUiTop->getParent(), kDialogZ, 4);
    game->step(2);
    lookAndLeave("dungeon-ranking");
    open(TopButton::Ranking);
    lookAndLeave("ranking");
    open(TopButton::Settings);
    look("settings");
    pressIn<hxWindowConfig>(hxWindowConfig::kCloudBackup);
    look("account");
    pressIn<hxWindowAccount>(hxWindowAccount::kDownload);
    // The back key closes only the question, so the account dialog is still there for the next
    // press.
    lookAndLeave("question");
    pressIn<hxWindowAccount>(hxWindowAccount::kChangeAccount);
    lookAndLeave("select");
    // Closes the account dialog and uncovers the settings, where the next button is.
    game->pressBack();
    pressIn<hxWindowConfig>(hxWindowConfig::kAbout);
    lookAndLeave("about");
    openFromSettings(hxWindowConfig::kMyInfo);
    look("profile");
    pressIn<hxWindowUserInfo>(hxWindowUserInfo::kNicknameButtonId);
    game->tap(windowSize.centre());
    game->type("Brains42");
    look("nickname");
    // Adds 300 wide letters to the name already typed, which shows how the field draws a text far
    // beyond its width. The line break then offers it and brings up the refusal.
    game->type(std::string(300, 'W'));
    look("long-nickname");
    game->type("\n");
    look("refused-nickname");
}

// Two languages, 0 for English and 1 for Korean, times two widths make four runs.
INSTANTIATE_TEST_SUITE_P(Screens, AccountDialogLooks,
                         testing::Combine(testing::Values(0, 1), testing::Values(640.0f, 540.0f)));

}  // namespace
