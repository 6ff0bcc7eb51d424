/*
 * Fills the frame with one hxWindowRankingNormal, whose ranking type is kNone so that the dungeon
 * type decides.
 */
#include "windows/dialogs/account/window_ranking_dungeon.h"

#include "windows/dialogs/account/window_ranking_normal.h"

void hxWindowRankingDungeon::initWindow(int dungeonType) {
    initFrame();
    addOkButton();
    addCancelButton();
    auto* list = platform::create<hxWindowRankingNormal>();
    addChild(list);
    list->initWindow(hxWindowRankingNormal::kNone, getCommonBgPos(), dungeonType);
}
