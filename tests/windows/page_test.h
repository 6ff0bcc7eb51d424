// Works the boards of a management page by touch, in the whole game.
#pragma once

#include "platform/widgets/menu_item.h"
#include "platform/widgets/scroll_view.h"
#include "progress/save.h"
#include "support/play_test.h"
#include "windows/manage/window_manage_common.h"

// Looks the page up anew on each call, because boards, buttons and tags are replaced during play.
class PageTest : public PlayTest {
protected:
    static constexpr long long kFortune = 5'000'000'000;

    static void makeRich(hxGameProgressData& player) {
        for (Asset slot : {Asset::Intelligence, Asset::Heart, Asset::Soul})
            player.asset.setValue(slot, kFortune);
    }

    // A failed ASSERT leaves this helper only; the calling test carries on with the failure
    // recorded.
    void openTab(BottomPage page, int tab) {
        openPage(page);
        ASSERT_EQ(g_selectedPage, page);
        press(tab, g_gameUiBottom->getCurrentPage());
        ASSERT_TRUE(GameDriver::findButton(tab, g_gameUiBottom->getCurrentPage())->isSelected());
    }

    // A management page must be open, since the result of the search is dereferenced unchecked.
    static hxWindowManageCommon& list() { return *GameDriver::find<hxWindowManageCommon>(g_gameUiBottom.get()); }
    static platform::ScrollView& view() { return *GameDriver::find<platform::ScrollView>(g_gameUiBottom.get()); }
    static const hxWindowManageCommon::hxCommonBoardData& board(int index) { return list().getBoards()[index]; }
    static bool boardSays(int index, const std::string& text) {
        return GameDriver::findText(text, board(index).boardSprite) != nullptr;
    }
    static bool isSaveReserved() { return hxSave::getInstance()->getReservedSaveTimeMs() != hxSave::kNoReservedSave; }

    // Scrolls the top edge of a board to the top of the view. With a content height of 1000, a
    // view of 400 and maxY at 700, 300 of the 600 hidden units lie above, giving 50 percent. A
    // list that fits has nothing hidden, so it is left alone and the division by zero avoided.
    static void scrollTo(int index) {
        const float hidden = list().getContentSize().height - view().getContentSize().height;
        const float above = list().getContentSize().height - board(index).boardRect.maxY();
        if (hidden > 0) view().jumpToPercent(100 * above / hidden);
    }
    // The point is in the board's own units.
    void tapBoard(int index, platform::Vec2 point) {
        scrollTo(index);
        game->tap(board(index).boardSprite->convertToWorldSpace(point));
    }
    void tapIcon(int index) { tapBoard(index, {50, 90}); }
    // Answers what the press took from the wallet. The battle goes on earning, so this reads the spent totals.
    hxGameResourceData tapButton(int index) {
        scrollTo(index);
        // Must be a copy, because the totals change under the tap. A refused press leaves them
        // equal, so the result compares equal to kNothing.
        const hxGameResourceData before = progress().assetUse;
        game->tap(*board(index).buttonSprite);
        hxGameResourceData spent;
        for (Asset slot : kAssetSlots)
            spent.setValue(slot, progress().assetUse.getValue(slot) - before.getValue(slot));
        return spent;
    }

    const hxGameResourceData kNothing;
};
