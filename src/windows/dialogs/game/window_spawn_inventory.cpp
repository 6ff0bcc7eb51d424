/*
 * Lets the player fill a dungeon's spawn slots from a grid of zombie kinds. A tap on a grid cell
 * adds or removes its kind, and a tap on a filled slot removes the kind in it. Both write straight
 * into the dungeon's progress record and set m_isStale, and the next update redraws the grid and
 * the slots from that record.
 */
#include "windows/dialogs/game/window_spawn_inventory.h"

#include <algorithm>
#include <numeric>

#include "data/dungeon_data.h"
#include "data/string_manager.h"
#include "hud/grids/inventory_common_scroll_view_layer.h"
#include "hud/grids/inventory_layer_spawn_inventory.h"
#include "hud/modal_frame.h"
#include "progress/object_ids.h"
#include "progress/save.h"
#include "windows/dialogs/game/spawn_slot_icon.h"
#include "windows/dialogs/game/window_dungeon_start.h"

using namespace platform;

namespace {

constexpr float kPanelScale = 0.921875f;
constexpr float kGridPanelScaleY = 1.0733334f;
constexpr Vec2 kFirstSlot{33, -121};
constexpr float kSlotStep = 116;
constexpr float kSlotScale = 0.5355191f;
constexpr float kCellScale = 0.36065573f;
constexpr Vec2 kCellSize{73, 73};
constexpr Vec2 kGridSize{590, 161};

// Gives the kinds on offer. A dungeon without selection gives an empty list, and then no grid is
// built. Dungeon type 1 offers eight fixed kinds, the others every kind from 0 to kUserZombieCount
// - 1. They are held as long long because the grid takes its contents in that type.
std::vector<long long> listCandidates(int dungeonType) {
    constexpr int kJuniorDungeon = 1;
    if (!getDungeonData(dungeonType).spawnSelection) return {};
    if (dungeonType == kJuniorDungeon) return {0, 1, 2, 3, 4, 5, 6, 9};
    std::vector<long long> all(kUserZombieCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace

void hxWindowSpawnInventory::initWindow(int dungeonType) {
    m_dungeonType = dungeonType;
    // The limit keeps a larger count in the dungeon data from running past the end of m_slotItems.
    m_slotCount = std::min(getDungeonData(dungeonType).spawnSlotCount, hxDungeonProgressData::kSpawnSlotCount);
    initFrame();
    addOkButton();
    addCancelButton();

    const float scale = ui::scale();
    ui::addSprite(this, "ui/info_bg",
                  {.at = fromFrame(20, kFirstSlot.y), .anchor = kAnchorLeft, .scale = kPanelScale * scale});
    ui::addSprite(this, "ui/info_bg", {.at = fromFrame(20, -355), .anchor = kAnchorBottomLeft})
        ->setScale(kPanelScale * scale, kGridPanelScaleY * scale);
    addText(getText("msg_dungeon_10"), {.size = 20, .color = kYellow, .area = {kTextWidth, 0}}, {20, -365});
    initZombieListWindow();
    updateSpawnInventory();
    scheduleUpdate();
}

void hxWindowSpawnInventory::closeWindow() {
    // Done before closing, while the dialog still has its parent. Under any other kind of parent
    // the cast gives null and nobody is told.
    if (auto* opener = dynamic_cast<hxWindowDungeonStart*>(getParent())) opener->requestUpdateZombieSpawnInventory();
    hxWindowCommon::closeWindow();
}

hxDungeonProgressData& hxWindowSpawnInventory::choice() const {
    return playerRecord().dungeonProgressData[m_dungeonType];
}

void hxWindowSpawnInventory::initZombieListWindow() {
    m_candidates = listCandidates(m_dungeonType);
    // m_grid then stays null, which update checks for.
    if (m_candidates.empty()) return;

    const float scale = ui::scale();
    auto* grid = create<hxInventoryLayerSpawnInventory>();
    grid->initDungeon(m_dungeonType);
    // Eight cells of 73 take 584 of the 590 in width, and two rows take 146 of the 161 in height.
    grid->initInventory({.columns = 8, .minRows = 2}, kCellScale * scale, kCellSize * scale,
                        hxInventoryCommonLayer::kFitCells, kGridSize * scale, m_candidates);
    grid->setListener(this);
    ui::place(this, hxInventoryCommonScrollViewLayer::make(kGridSize * scale, grid), {.at = fromFrame(26, -355)});
    m_grid = grid;
}

// Each rebuild takes the old items out of their menu and puts new ones in a new menu; the old menu stays, empty.
void hxWindowSpawnInventory::updateSpawnInventory() {
    auto* strip = create<Menu>();
    for (int slot = 0; slot < m_slotCount; ++slot) {
        if (const auto old = std::exchange(m_slotItems[slot], nullptr)) old->removeFromParent();
        Node* icon = makeSpawnSlotIcon(m_dungeonType, slot);
        icon->setAnchorPoint(kAnchorLeft);
        // One icon serves for the three button states. Slot 2 gets id 1002 and stands at x = 33 +
        // 116 * 2 = 265.
        MenuItem* button = makeMenu(strip, icon, icon, icon, kFirstSlotId + slot,
                                    fromFrame(kFirstSlot.x + kSlotStep * static_cast<float>(slot), kFirstSlot.y),
                                    onClick("hxWindowSpawnInventory", &hxWindowSpawnInventory::menuCallback), false);
        button->setAnchorPoint(kAnchorLeft);
        button->setScale(kSlotScale * ui::scale());
        m_slotItems[slot] = button;
    }
    addChild(strip, kButtonMenuZ);
}

void hxWindowSpawnInventory::update(float /*dt*/) {
    // The rebuild waits for this point because it removes the slot buttons, and a tap is handled
    // inside the callback of one of them. Clearing the flag here makes several taps between two
    // frames cost one rebuild.
    if (!std::exchange(m_isStale, false)) return;
    if (m_grid) m_grid->updateInventory(false);
    updateSpawnInventory();
}

void hxWindowSpawnInventory::menuCallback(int id) {
    if (id < kFirstSlotId) return;
    // Id 1002 leads back to slot 2. A negative kind marks an empty slot, where a tap does nothing.
    if (const int kind = choice().spawnZombieIndex[id - kFirstSlotId]; kind >= 0) deselectZombie(kind);
}

void hxWindowSpawnInventory::selectInventory(hxInventoryCommonLayer* /*grid*/, int cellIndex, bool /*byTouch*/,
                                             const CVector2<float>& /*posInCell*/) {
    if (cellIndex >= 0) selectZombie(static_cast<int>(m_candidates[cellIndex]));
}

// Works as a toggle: a kind already chosen is taken out, even when the slots are full. A new one
// needs room, so with three slots and three kinds chosen a fourth is refused and the record stays
// unchanged.
void hxWindowSpawnInventory::selectZombie(int kind) {
    if (choice().isSpawnZombie(kind)) {
        deselectZombie(kind);
    } else if (choice().getSpawnZombieSize() < m_slotCount) {
        ui::playSound(ui::kSoundClick);
        choice().addSpawnZombie(kind);
        m_isStale = true;
    } else {
        ui::playSound(ui::kSoundRefused);
    }
}

void hxWindowSpawnInventory::deselectZombie(int kind) {
    choice().removeSpawnZombie(kind);
    ui::playSound(ui::kSoundDing);
    m_isStale = true;
}
