/*
 * Fills one adventure tab with a board for each dungeon type of a fixed table. initAdventure picks
 * the table and builds the boards, then updateBoard writes their texts and buttons. Taps arrive
 * from the base class: the icon opens an explanation, and the button opens the start dialog.
 */
#include "windows/manage/window_manage_adventure_list.h"

#include "data/dungeon_data.h"
#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "flow/tutorial.h"
#include "hud/game_ui_bottom.h"
#include "hud/popups.h"
#include "progress/date_data.h"
#include "windows/dialogs/game/window_dungeon_start.h"
#include "windows/manage/page_records.h"

using namespace platform;

namespace {

// The order of the boards from the top; the numbers are dungeon types, so board 0 shows type 3.
constexpr int kDailyDungeons[] = {3, 1, 2, 0};
constexpr int kRankedDungeons[] = {4};

// Gives the plays left and the limit: with a limit of 3 and 1 play used, the text gets 2 and 3. A
// limit of zero or less yields an empty string.
std::string describePlays(const hxDungeonData& dungeon) {
    if (dungeon.maxPlayCount <= 0) return "";
    const int played = playerRecord().dungeonProgressData[dungeon.type].playCount;
    return formatText(getText("msg_dungeon_0"), dungeon.maxPlayCount - played, dungeon.maxPlayCount);
}

std::string describeOpening(DungeonOpenRule rule) {
    switch (rule) {
        case DungeonOpenRule::Always: return getText("msg_dungeon_8");
        case DungeonOpenRule::OddDays: return getText("msg_dungeon_4");
        case DungeonOpenRule::EvenDays: return getText("msg_dungeon_5");
        case DungeonOpenRule::PrimeDays: return getText("msg_dungeon_12");
        case DungeonOpenRule::AfterConquest: return getText("msg_dungeon_16");
        case DungeonOpenRule::Never: break;
    }
    return "";
}

}  // namespace

// 28800 seconds give "8" and 19800 give "5.5". Offsets west of UTC keep their minus sign: -12600
// gives "-3.5".
std::string formatTimeZone(int offsetSeconds) {
    if (offsetSeconds % kSecondsPerHour == 0) return std::to_string(offsetSeconds / kSecondsPerHour);
    return formatText("%.1f", static_cast<double>(offsetSeconds) / kSecondsPerHour);
}

void hxWindowManageAdventureList::initAdventure(AdventureTab tab) {
    switch (tab) {
        case AdventureTab::Daily: m_dungeonTypes = kDailyDungeons; break;
        case AdventureTab::Ranked: m_dungeonTypes = kRankedDungeons; break;
        // An unknown tab leaves the page without boards.
        default: return;
    }

    const int count = static_cast<int>(m_dungeonTypes.size());
    // The height comes first because addBoardSprite measures down from the top of the page, and
    // the labels and records must exist before makeBoard attaches them.
    setRowCount(count);
    initRequireAssets(count);
    for (int board = 0; board < count; ++board)
        makeBoard(board);
    updateBoard();
    hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), TutorialBit::AdventurePage);
}

void hxWindowManageAdventureList::makeBoard(int board) {
    Node* sprite = addBoardSprite(board);
    addIcon(sprite, ui::makeSprite(getDungeonData(m_dungeonTypes[board]).icon));
    initCommonBoard(sprite, board);
}

void hxWindowManageAdventureList::updateBoard() {
    for (int board = 0; board < getBoardCount(); ++board)
        updateDungeonInfo(board);
}

void hxWindowManageAdventureList::updateDungeonInfo(int board) {
    const hxDungeonData dungeon = getDungeonData(m_dungeonTypes[board]);
    // The empty cost goes with kNoCostTag, so no tag is drawn over the button.
    updateCommonButton(board, UiButton::Start, {}, kNoCostTag, true);
    // A dungeon without a play limit leaves its third line blank, so the opening rule stays on the
    // line below it.
    setDesc(dungeon.getDungeonName() + "\n" + dungeon.getDungeonDesc() + "\n" + describePlays(dungeon) + "\n" +
                describeOpening(dungeon.openRule),
            board);
}

void hxWindowManageAdventureList::clickBoard(int board, const CVector2<float>& point) {
    // The rest of the board ignores taps.
    if (!isOnIcon(point)) return;
    hxLogger::log(LogLevel::Debug, "hxWindowManageAdventureList::clickBoard click icon %d", board);
    ui::playSound(ui::kSoundDing);
    showDetails(g_gameUiBottom.get(), getText("dungeon_detail_exp_0") + "|" +
                                          formatText(getText("dungeon_detail_exp_1"), formatTimeZone(getGMTOFF())) +
                                          "|" + getText("dungeon_detail_exp_2"));
}

// The base class has already charged the board's cost, which is empty here.
void hxWindowManageAdventureList::doBoardAction(int board) {
    ui::playSound(ui::kSoundDing);
    hxWindowDungeonStart::make(m_dungeonTypes[board], g_gameUiBottom.get(), kDialogZ);
}
