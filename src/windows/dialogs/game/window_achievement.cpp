/*
 * Shows the achievements in a two-column scrolling grid and pays for a reached level when the
 * claim area of a board is tapped. The grid is built from m_ids, and a tap comes back to
 * selectInventory as a cell index, which the same list turns into an achievement id.
 * acceptAchievementReward changes the save in memory, and the write is reserved when the window is
 * destroyed.
 */
#include "windows/dialogs/game/window_achievement.h"

#include "engine/logger.h"
#include "flow/achievement_manager.h"
#include "hud/grids/inventory_common_scroll_view_layer.h"
#include "hud/grids/inventory_layer_achievement.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr float kBoardScale = 0.96f;
constexpr Vec2 kCellSize{300, 208};
constexpr Vec2 kListSize{600, 430};
// The claim button on the board, in design units from the board's lower-left corner.
constexpr float kClaimLeft = 201;
constexpr float kClaimRight = 300;
constexpr float kClaimTop = 80;

// Compared in window pixels, so that a tap on the very edge counts at every window size.
bool isOnClaimButton(const CVector2<float>& posInCell) {
    // Brings the design units to the pixels of the tap. At a ui scale of 1 the button spans 192.96
    // to 288 across and 0 to 76.8 upwards.
    const float k = kBoardScale * ui::scale();
    return posInCell.x >= kClaimLeft * k && posInCell.x <= kClaimRight * k && posInCell.y >= 0 &&
           posInCell.y <= kClaimTop * k;
}

}  // namespace

hxWindowAchievement::~hxWindowAchievement() {
    if (hxSave* save = hxSave::getInstance()) save->reserveSaveGame();
}

void hxWindowAchievement::initWindow() {
    initFrame();
    addOkButton();
    addCancelButton();
    // The ids must be in place before the scroll view, whose grid is built from them.
    initAchievementList();
    initScrollView();
}

void hxWindowAchievement::initAchievementList() {
    const std::vector<int>& ids = hxAchievementManager::getInstance()->getAchievementIndexList();
    // The range form widens each int to long long, so the cast back to int in selectInventory
    // loses nothing.
    m_ids.assign(ids.begin(), ids.end());
}

void hxWindowAchievement::initScrollView() {
    const float scale = ui::scale();
    auto* grid = create<hxInventoryLayerAchievement>();
    grid->initInventory({.columns = 2, .minRows = 2}, kBoardScale * scale, kCellSize * scale,
                        hxInventoryCommonLayer::kFitCells, kListSize * scale, m_ids);
    grid->setListener(this);
    grid->selectCell(0, false, hxInventoryCommonLayer::kNoTouch);
    ui::place(this, hxInventoryCommonScrollViewLayer::make(kListSize * scale, grid), {.at = fromFrame(18, -457)});
}

void hxWindowAchievement::selectInventory(hxInventoryCommonLayer* grid, int cellIndex, bool byTouch,
                                          const CVector2<float>& posInCell) {
    // A negative index would read before the start of m_ids, and a selection made without a touch
    // must not pay.
    if (cellIndex < 0 || !byTouch) return;
    hxLogger::log(LogLevel::Debug, "hxWindowAchievement::selectInventory pos %d, %d", static_cast<int>(posInCell.x),
                  static_cast<int>(posInCell.y));
    if (!isOnClaimButton(posInCell)) return;

    hxLogger::log(LogLevel::Debug, "hxWindowAchievement::selectInventory click button");
    acceptAchievementReward(static_cast<int>(m_ids[cellIndex]));
    // Redraws the grid after the attempt, so that the board can show the new state.
    grid->updateInventory(false);
}

bool hxWindowAchievement::acceptAchievementReward(int id) {
    hxSave& save = *hxSave::getInstance();
    // The number of levels already paid, which is also the index of the next one to pay. With 1
    // taken and 2 reached, levels[1] is paid and 2 is stored; the next tap finds 2 >= 2 and is
    // refused. The test against kMaxLevel keeps the index inside the level table.
    const int taken = save.getAchievmentReceivedRewardLevel(id);
    if (taken < 0 || taken >= hxAchievementData::kMaxLevel ||
        taken >= save.getCurrentProgressAchieveLevelByProgress(id))
        return false;

    save.setAchievmentReceivedRewardLevel(id, taken + 1);
    const hxAchievementData& achievement = hxAchievementManager::getInstance()->getAchievementData(id);
    save.addAsset(achievement.rewardType, achievement.levels[taken].reward);
    ui::playSound(ui::kSoundItem);
    return true;
}
