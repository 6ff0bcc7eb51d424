/*
 * Buys from the tabs of the shop in the running game: through the store, with hearts, and by
 * watching videos. Outside screens appear as a message box, which leaveOutsideScreen answers; the
 * tests then compare the wallet, the inventory and the state of the board. Several tests edit rows
 * of the shared shop table through row(), and do so before opening the tab that shows them. The
 * last test calls the text functions directly on rows of its own.
 */
#include "desktop/message_boxes.h"
#include "engine/ui/time_display.h"
#include "hud/popup_window.h"
#include "online/jni/native_vm.h"
#include "online/jni/natives.h"
#include "page_test.h"
#include "platform/text/label.h"
#include "progress/shop/shop.h"
#include "windows/manage/shop_texts.h"
#include "windows/manage/window_manage_shop_list.h"

using namespace platform;

namespace {

class ShopPage : public PageTest {
protected:
    void openShop(ShopTab tab) { openTab(BottomPage::Shop, static_cast<int>(tab)); }
    static long long wallet(Asset slot) { return progress().asset.getValue(slot); }

    // Leaves the screen of the store or the video, and lets the reward display pass.
    void leaveOutsideScreen(bool accept) {
        // Waits for the box instead of expecting it at once. The fixed run after the answer also
        // uses up cool-down time, which the video test counts on.
        ASSERT_TRUE(game->runUntil([this] { return game->shownBox() != nullptr; }, 2));
        game->answerBox(accept ? desktop::MessageBox::kAccept : desktop::MessageBox::kDecline);
        game->run(4);
    }

    // Casts away const so that a test can change the row the shop itself reads.
    static hxShopItem& row(int id) { return const_cast<hxShopItem&>(hxShop::getInstance()->getShopItem(id)); }
};

// The second round declines the box, so the wallet must still hold the gain of the first round and
// no more.
TEST_F(ShopPage, TheStoreGrantsHeartsOnlyWhenAccepted) {
    startPlaying();
    openShop(ShopTab::Hearts);
    const long long hearts = wallet(Asset::Heart);

    tapButton(0);
    leaveOutsideScreen(true);
    EXPECT_EQ(wallet(Asset::Heart), hearts + row(1).buy_size);

    tapButton(0);
    leaveOutsideScreen(false);
    EXPECT_EQ(wallet(Asset::Heart), hearts + row(1).buy_size);
}

TEST_F(ShopPage, HeartsBuyADrawnItem) {
    startPlaying(makeRich);
    openShop(ShopTab::Items);
    EXPECT_EQ(tapButton(1), hxGameResourceData(Asset::Heart, static_cast<long long>(row(301).product_price)));
    // The item is drawn at random, so only its type and number can be checked.
    EXPECT_EQ(progress().getItemInventoryUniqueIndexHasEquipType(EquipType::Cloth).size(), 1u);
}

TEST_F(ShopPage, ABuffIsNotSoldWhileItRuns) {
    constexpr int kSpeedBuff = 3;
    startPlaying(makeRich);
    openShop(ShopTab::Resources);
    EXPECT_NE(tapButton(kSpeedBuff), kNothing);
    EXPECT_GT(progress().remainBuffSpeedUpSeconds, 0);
    EXPECT_EQ(tapButton(kSpeedBuff), kNothing);

    // Ends the buff without waiting for it; a single step must then bring the button back.
    progress().remainBuffSpeedUpSeconds = 0;
    game->step();
    EXPECT_FALSE(board(kSpeedBuff).isShownDisabled);
}

TEST_F(ShopPage, ARowWithoutACurrencyCannotBeBought) {
    startPlaying();
    // Has to come before openShop, so that the board is built from the changed row. Board 2 of
    // this tab shows row 102.
    row(102).currency = ShopCurrency::None;
    openShop(ShopTab::Resources);
    const long long intelligence = wallet(Asset::Intelligence);
    tapButton(2);
    EXPECT_EQ(wallet(Asset::Intelligence), intelligence);
    EXPECT_FALSE(board(2).costTag);
}

// Runs each provider with the video watched and skipped. The reward depends on watching, the
// cool-down does not. While the video is ready its tag is hidden; afterwards the tag appears with
// the countdown.
TEST_F(ShopPage, AVideoPaysOnlyWhenWatchedAndCoolsDownEitherWay) {
    constexpr int kBoard = 3;
    constexpr int kCoolDown = 8;
    startPlaying();
    // The first number in param3 is the cool-down in seconds.
    row(203).param3 = std::to_string(kCoolDown) + ";0";

    for (const char* provider : {"unity", "admob"}) {
        for (bool watched : {true, false}) {
            SCOPED_TRACE(testing::Message() << provider << (watched ? " watched" : " skipped"));
            row(203).param4 = provider;
            openShop(ShopTab::Videos);
            EXPECT_FALSE(board(kBoard).costTag->isVisible());
            const long long before = wallet(Asset::Intelligence);

            tapButton(kBoard);
            leaveOutsideScreen(watched);
            EXPECT_EQ(wallet(Asset::Intelligence) - before, watched ? row(203).buy_size : 0);
            EXPECT_TRUE(board(kBoard).isShownDisabled && board(kBoard).costTag->isVisible());
            // About 4 of the 8 seconds passed in leaveOutsideScreen, so about 4 remain; a second
            // either way allows for the time the steps around it take.
            EXPECT_THAT(board(kBoard).extraLabel->getText(),
                        testing::AnyOf(getSmallTimeString(3), getSmallTimeString(4), getSmallTimeString(5)));
            tapButton(kBoard);
            EXPECT_FALSE(game->shownBox());

            // Running the whole cool-down once more is certain to outlast the rest, and leaves the
            // video ready for the next round.
            game->run(kCoolDown);
            EXPECT_FALSE(board(kBoard).isShownDisabled || board(kBoard).costTag->isVisible());
        }
    }
}

TEST_F(ShopPage, TheCountdownComesBackWithATagThatTheWalletRebuilt) {
    constexpr int kBoard = 3;
    startPlaying();
    row(203).param3 = "60;0";
    // Starts the 60 second cool-down without playing a video, before the page is opened.
    progress().setViewAd(203);
    openShop(ShopTab::Videos);
    ASSERT_TRUE(board(kBoard).costTag->isVisible());

    // A wallet in debt cannot pay even nothing, so the video's tag is made again in the colour of a price too high.
    progress().asset.setValue(Asset::Soul, -1);
    game->step();
    // Long enough for the seconds to change once, so the label must have been written again: 60
    // less 1.1 gives 58 or 59.
    game->run(1.1f);
    const Label* countdown = board(kBoard).extraLabel;
    ASSERT_TRUE(countdown);
    // The label must hang on the tag now on the board, not on the one that was replaced.
    EXPECT_EQ(countdown->getParent(), board(kBoard).costTag);
    EXPECT_THAT(countdown->getText(), testing::AnyOf(getSmallTimeString(58), getSmallTimeString(59)));
}

TEST_F(ShopPage, WithoutAVideoTheGoodsAreFree) {
    startPlaying();
    // With no manager set there is no video to play, so the press pays out directly, yet the
    // cool-down still begins.
    Java_com_hx_vemo_vemoJNI_nativeSetAdmobManager(jni::nativeEnv(), nullptr, nullptr);
    openShop(ShopTab::Videos);
    const long long before = wallet(Asset::Intelligence);

    tapButton(3);
    EXPECT_EQ(wallet(Asset::Intelligence) - before, row(203).buy_size);
    EXPECT_TRUE(GameDriver::find<hxPopupWindow>());
    EXPECT_FALSE(progress().isCanViewAd(203));
}

TEST_F(ShopPage, TextsListOnlyWhatTheRowHolds) {
    startPlaying();
    hxShopItem draw;
    // param2 is the first grade and param3 the end, which is not included: 2 and 4 give grades 2
    // and 3, paired in order with the ratios in param4. An end of 1 leaves no grades and gives an
    // empty text.
    draw.param2 = "2";
    draw.param3 = "4";
    draw.param4 = "90;8.5";
    EXPECT_EQ(getDrawRatioString(draw), "Grade 2: 90%|Grade 3: 8.5%");
    // Read in single precision, these would print as 1.23457 and 4.56789.
    draw.param4 = "1.234565;4.567895";
    // Ratios are printed with up to six significant digits and without trailing zeros, so 4.567895
    // becomes 4.5679.
    EXPECT_EQ(getDrawRatioString(draw), "Grade 2: 1.23456%|Grade 3: 4.5679%");
    draw.param3 = "1";
    EXPECT_EQ(getDrawRatioString(draw), "");

    hxShopItem hearts;
    hearts.type = ShopItemType::Heart;
    hearts.buy_size = 1100;
    hearts.param3 = "3;1;4";
    EXPECT_EQ(describeShopItem(hearts), "1,100 hearts|Still warm.");
    // The bonus is part of buy_size, so 1,100 with a bonus of 100 is shown as 1,000 + 100.
    hearts.param2 = "100";
    hearts.param3 = "3;2";
    EXPECT_EQ(describeShopItem(hearts), "1,100 hearts|1,000 + 100 on the house|Buried with them:|Grade 3 item × 2");
}

}  // namespace
