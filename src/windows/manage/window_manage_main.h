// The page of the ten main upgrades. A board's index is its upgrade's number, not its place in the list.
#pragma once

#include "windows/manage/window_manage_common.h"

class hxWindowManageMain : public hxWindowManageCommon {
public:
    void initManage() override;
    static int getShowMainMenuBoardIndex(int row);

private:
    void makeBoard(int row, int board);
    void updateBoard();
    void updateMainInfo(int board);
    void updateMainUpgradeInfo(int board);

    void clickBoard(int board, const CVector2<float>& point) override;
    void doBoardAction(int board) override;
};
