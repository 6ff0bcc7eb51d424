/*
 * Turns intentions into taps, wheel turns and waiting, and lets the game run on after each touch.
 * Simple touches find their button and tap its centre, while boards and cells are first scrolled
 * into view. Overlays are cleared one at a time, with a cap on repeats so that one that will not
 * close cannot hold up the caller for ever. Page changes go through the bottom menu and clear the
 * speech bubbles that greet them.
 */
#include "autoplay/hands.h"

#include <algorithm>

#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "flow/game.h"
#include "hud/grids/inventory_common_layer.h"
#include "hud/layer_zombie_message.h"
#include "hud/popup_window.h"
#include "platform/widgets/menu_item.h"
#include "windows/dialogs/window_common.h"
#include "windows/manage/window_manage_common.h"

using namespace platform;

namespace autoplay {
namespace {

constexpr int kFramesPerTouch = GameDriver::kFramesPerSecond / 2;
constexpr int kMostWheelTurns = 20;
constexpr float kNotchesPerView = 5;
constexpr int kMostDismissals = 20;
constexpr Vec2 kIconOnBoard{50, 80};
constexpr Vec2 kChestHeight{0, 20};
// The side buttons reach this far down the window, and fliers pass behind them.
constexpr float kSideButtonsDepth = 205;

}  // namespace

void Hands::rest() {
    m_game.step(kFramesPerTouch);
}

void Hands::tap(Vec2 point) {
    m_game.tap(point);
    // One frame fewer than a rest, as the tap itself counts for one.
    m_game.step(kFramesPerTouch - 1);
}

bool Hands::press(int buttonId, Node* root) {
    const MenuItem* button = GameDriver::findButton(buttonId, root);
    if (button) tap(GameDriver::centreOf(*button));
    // True means that the button was found and tapped, not that the tap had an effect.
    return button != nullptr;
}

bool Hands::dismissOverlay() {
    // A bubble comes first, then a popup, then a dialog; one call deals with just one of them.
    if (auto* bubble = GameDriver::find<hxLayerZombieMessage>()) {
        return press(hxLayerZombieMessage::kOkButtonId, bubble);
    }
    if (GameDriver::find<hxPopupWindow>()) {
        m_game.pressBack();
        rest();
        return true;
    }
    auto* dialog = GameDriver::find<hxWindowCommon>();
    return dialog && press(hxWindowCommon::kCancelButtonId, dialog);
}

void Hands::dismissOverlays() {
    for (int touch = 0; touch < kMostDismissals && dismissOverlay(); ++touch) {
    }
}

void Hands::dismissBubbles() {
    for (int touch = 0; touch < kMostDismissals && GameDriver::find<hxLayerZombieMessage>(); ++touch)
        dismissOverlay();
}

bool Hands::strike() {
    const hxGameMap* map = hxGame::getInstance()->getCurrentGameMap();
    const hxStageProgress* stage = hxStageProgress::getCurrent();
    // Returns without a touch, so the caller has to let time pass itself.
    if (!map || !stage || stage->isEndStage()) return false;

    UnitList humans;
    map->getAppObjectManager()->getFactionObjects(Faction::Human, humans);
    const hxDefaultObject* foremost = nullptr;
    for (const hxDefaultObject* human : humans) {
        if (human->isDead() || human == stage->getBase(Faction::Human)) continue;
        // Humans advance towards smaller x, so the smallest is the one furthest along. The base is
        // left out above.
        if (!foremost || human->getPos().x < foremost->getPos().x) foremost = human;
    }
    if (!foremost) return false;
    const Vec2 target = map->convertToWorldSpace(foremost->getPos() + kChestHeight);
    // Lowers a target that is too high: in a window 800 high at scale 1, taps stay at or below y
    // 595.
    tap({target.x, std::min(target.y, ui::windowSize().height - kSideButtonsDepth * ui::scale())});
    return true;
}

void Hands::openPage(BottomPage page) {
    if (page == g_selectedPage) return;
    // The buttons are of equal width and fill the foot of the screen.
    const float width = ui::windowSize().width / kBottomPageCount;
    // Half a button is added to hit its middle: with buttons 100 wide, page 1 is tapped at x 150.
    tap({width * (static_cast<float>(page) + 0.5f), g_bottomMenuHeight / 2});
    dismissBubbles();
}

void Hands::openTab(BottomPage page, int tab) {
    openPage(page);
    if (g_gameUiBottom) press(tab, g_gameUiBottom->getCurrentPage());
}

void Hands::pressBoard(BottomPage page, int board, Spot spot) {
    openPage(page);
    auto* list = GameDriver::find<hxWindowManageCommon>();
    // If the page did not open, the touch is spent resting rather than on another page's list.
    // Otherwise the board must be a valid index.
    if (!list || page != g_selectedPage) return rest();
    const hxWindowManageCommon::hxCommonBoardData& data = list->getBoards()[board];
    scrollAndTap(*list, spot == Spot::Button ? data.buttonRect.centre() : data.boardRect.origin() + kIconOnBoard);
}

void Hands::tapCell(int cell, Vec2 pointInCell) {
    if (auto* grid = GameDriver::find<hxInventoryCommonLayer>())
        scrollAndTap(*grid, grid->getCellPos(cell) + pointInCell);
}

void Hands::scrollAndTap(Node& list, Vec2 pointOnList) {
    // Turning the wheel runs the game, which may close the list. The weak reference is tested
    // before the list is used again.
    const Weak<Node> content = &list;
    // A list lies in its scroll view's container.
    const Node& view = *list.getParent()->getParent();
    for (int turn = 0; turn < kMostWheelTurns && content; ++turn) {
        // Worked out anew on each turn, since scrolling moves the list.
        const Vec2 point = list.convertToWorldSpace(pointOnList);
        if (view.getContentRect().contains(view.convertToNodeSpace(point))) return tap(point);
        const Vec2 middle = GameDriver::centreOf(view);
        // Distance from the middle, in fifths of the view: a point 300 below the middle of a view
        // 600 high asks for -2.5 notches.
        m_game.turnWheel(middle, (point.y - middle.y) / view.getContentSize().height * kNotchesPerView);
    }
    rest();
}

}  // namespace autoplay
