// One tab of the adventure page. Every start button is active: the dialog that it opens knows whether the dungeon
// may be entered today.
#pragma once

#include <span>

#include "windows/manage/window_manage_common.h"

enum class AdventureTab { Daily, Ranked };

class hxWindowManageAdventureList : public hxWindowManageCommon {
public:
    void initAdventure(AdventureTab tab);

private:
    void makeBoard(int board);
    void updateBoard();
    void updateDungeonInfo(int board);

    void clickBoard(int board, const CVector2<float>& point) override;
    void doBoardAction(int board) override;

    std::span<const int> m_dungeonTypes;  // By board.
};

// An offset from UTC in hours, with a decimal only if it needs one.
std::string formatTimeZone(int offsetSeconds);
