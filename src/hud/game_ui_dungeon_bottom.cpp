/*
 * Fills the area under the battlefield during a dungeon with a shaded panel, the dungeon's texts
 * and, where zombies can be chosen, a row of icons that spawn them. It needs a running stage when
 * it is initialised, and stores the dungeon type first because getKindInSlot finds the player's
 * choice by it. The index in m_slots is also the slot number in the player's record, which ties
 * together layout, taps and gauges. Each frame sets the gauges again from the spawn progress.
 */
#include "hud/game_ui_dungeon_bottom.h"

#include <algorithm>

#include "battle/stage/game_progress.h"
#include "battle/stage/stage_progress.h"
#include "data/string_manager.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "hud/play_layout.h"
#include "platform/render/shape_node.h"
#include "platform/widgets/progress_timer.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr int kContentZ = 1;
constexpr int kGaugeZ = 2;

constexpr Color4F kPanelColor{0.2667f, 0.2667f, 0.2667f, 0.333f};
constexpr ui::TextStyle kNameStyle{.size = 32, .align = HAlign::Center, .outline = ui::kBlackOutline};
constexpr float kNameDrop = 24;
constexpr ui::TextStyle kDescriptionStyle{.size = 22, .outline = ui::kBlackOutline};
// These three stretch with the window's width.
constexpr float kDescriptionMargin = 10;
constexpr float kDescriptionWidth = 620;
constexpr float kDescriptionDrop = 48;

constexpr float kIconArtSize = 183;
constexpr float kMaxIconSize = 94;
constexpr float kIconGap = 10;
constexpr float kIconRowY = 22;
constexpr hxColorF kGaugeShade{0, 0, 0, 0.5f};
constexpr float kFullGauge = 100;

std::string describe(const hxDungeonData& dungeon) {
    return dungeon.getDungeonDetailDesc() + "||" + getText("dungeon_in_msg_0") + "|" +
           dungeon.getDungeonMoreDetailDesc() + "||" + getText("dungeon_detail_exp_0_1");
}

// A kind without an icon yields an empty sprite, so callers can place and colour the result
// without a null check.
hxGxSprite* makeZombieIcon(int kind) {
    hxGxSprite* icon = playerRecord().zombieUpgradeData[kind].getIcon(kind, true);
    return icon ? icon : hxGxSprite::create();
}

hxGameProgress& gameProgress() {
    return *hxGame::getInstance()->getCurrentGameProgress();
}

}  // namespace

void hxGameUiDungeonBottom::initGameUiDungeonBottom() {
    m_dungeonType = hxStageProgress::getCurrent()->getCurrentDungeonData().type;
    // Spawning happens on release and at the point of release, so sliding off the icons before
    // letting go spawns nothing.
    addListener({.onTouchBegan = [](const Touch&) { return true; },
                 .onTouchEnded = [this](const Touch& touch) { spawnNpc(getClickedZombieIcon(touch.location)); }});
    addPanel();
    initSpawnUi();
    // Sets the gauges before the first frame, so they do not appear with their initial value.
    updateUserNpc(0);
    scheduleUpdate();
}

void hxGameUiDungeonBottom::addPanel() {
    const hxDungeonData& dungeon = hxStageProgress::getCurrent()->getCurrentDungeonData();
    const float width = ui::windowSize().width;
    // The panel starts below the field line by the depth of the ground and reaches down to the
    // window's bottom edge.
    const float top = getFieldLineY() - kGroundDepth * ui::scale();

    auto* shade = create<ShapeNode>();
    shade->addPolygon({{0, top}, {width, top}, {width, 0}, {0, 0}}, kPanelColor);
    addChild(shade);

    const float nameTop = top - kNameDrop * ui::scale();
    ui::addLabel(this, dungeon.getDungeonName(), kNameStyle.scaled(),
                 {.at = {width * 0.5f, nameTop}, .anchor = kAnchorTop, .z = kContentZ});

    const float stretch = g_fillScale.x;
    ui::TextStyle style = kDescriptionStyle.scaled();
    // Set after scaled(), so the text width follows the horizontal stretch alone: a stretch of 1.5
    // gives 930.
    style.area.width = kDescriptionWidth * stretch;
    ui::addLabel(this, describe(dungeon), style,
                 {.at = {kDescriptionMargin * stretch, nameTop - kDescriptionDrop * stretch}, .z = kContentZ});
}

void hxGameUiDungeonBottom::initSpawnUi() {
    const hxStageProgress& stage = *hxStageProgress::getCurrent();
    const hxDungeonData& dungeon = stage.getCurrentDungeonData();
    // The check on the count also protects the division by it below. Without slots, taps and gauge
    // updates find nothing to act on.
    if (!dungeon.spawnSelection || stage.getCurrentStageData().isArenaStage() || dungeon.spawnSlotCount <= 0) return;

    const float s = ui::scale();
    const float width = ui::windowSize().width;
    const auto count = static_cast<float>(dungeon.spawnSlotCount);
    const float size = std::min(width / count, kMaxIconSize * s);
    const float gap = kIconGap * s;
    const float step = size + gap;
    // Each step holds an icon and one gap, split evenly on both sides. With a width of 640, a
    // scale of 1 and five slots, the size is 94 and the step 104, so the row starts at 65 and ends
    // at 575, with 65 left over on the right.
    const float left = (width - count * step) / 2 + gap / 2;
    for (int slot = 0; slot < dungeon.spawnSlotCount; ++slot) {
        addSlot(getKindInSlot(slot), {left + static_cast<float>(slot) * step, kIconRowY * s, size, size});
    }
}

void hxGameUiDungeonBottom::addSlot(int kind, const Rect& area) {
    // A free slot is recorded as well; leaving it out would shift the indices of those after it
    // away from the record.
    Slot& slot = m_slots.emplace_back(Slot{.area = area});
    // The scale comes from the icon's art size: an area 94 wide gives 94 / 183, about 0.51.
    ui::Placement placement{
        .at = area.origin(), .anchor = kAnchorBottomLeft, .scale = area.width / kIconArtSize, .z = kContentZ};
    if (kind < 0) {
        ui::addSprite(this, "play_icon/zicon_empty", placement);
        // The gauge stays null, which is how updateUserNpc recognises a slot with nothing to time.
        return;
    }
    ui::place(this, makeZombieIcon(kind), placement);

    // A second copy of the icon, tinted half-transparent black, is what the timer draws over the
    // plain one, so the shade has the icon's own shape.
    hxGxSprite* shade = makeZombieIcon(kind);
    shade->setColor(kGaugeShade);
    placement.z = kGaugeZ;
    slot.gauge = ui::place(this, create<ProgressTimer>(shade), placement);
    slot.gauge->setReverseDirection(true);
}

void hxGameUiDungeonBottom::update(float dt) {
    updateUserNpc(dt);
}

void hxGameUiDungeonBottom::updateUserNpc(float /*dt*/) {
    const hxStageProgress* stage = hxStageProgress::getCurrent();
    // The layer may still be updated when no stage is current; the gauges then keep their last
    // state.
    if (!stage) return;
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) {
        ProgressTimer* gauge = m_slots[slot].gauge;
        const hxZombieProgress* timer = gameProgress().getZombieProgress(getKindInSlot(slot));
        if (!gauge || !timer) continue;
        const bool isCapped = timer->isMaxPopulation(stage->getBase(Faction::Zombie));
        // A ratio of 0.25 sets the gauge to 75. A kind at its maximum population stays at 100
        // whatever its ratio.
        gauge->setPercentage(isCapped ? kFullGauge : (1 - timer->getRamainSpawnRatio()) * kFullGauge);
    }
}

int hxGameUiDungeonBottom::getClickedZombieIcon(const Vec2& point) const {
    const auto hit = std::ranges::find_if(m_slots, [&point](const Slot& slot) { return slot.area.contains(point); });
    return hit == m_slots.end() ? kNoSlot : static_cast<int>(hit - m_slots.begin());
}

void hxGameUiDungeonBottom::spawnNpc(int slot) {
    if (slot < 0) return;
    // The kind is looked up at the moment of the tap, and a free slot, being negative, spawns
    // nothing.
    if (const int kind = getKindInSlot(slot); kind >= 0) gameProgress().spawnZombie(kind);
}

int hxGameUiDungeonBottom::getKindInSlot(int slot) const {
    const auto& dungeon = playerRecord().dungeonProgressData[m_dungeonType];
    // A kind at or beyond kUserZombieCount is treated as a free slot, so makeZombieIcon never
    // indexes the upgrade data past the user zombies. The slot number itself is not checked here,
    // so callers must pass a valid one.
    const int kind = dungeon.spawnZombieIndex[slot];
    // The slots come from the save as they stand.
    return kind < kUserZombieCount ? kind : hxDungeonProgressData::kFreeSlot;
}
