/*
 * Shows one zombie kind with a moving portrait, texts, stat bars and its equipment slots, and
 * opens the dialogs for grading up and choosing equipment. The content layer and the equipment
 * menu are separate parts, each thrown away and rebuilt as a whole. A rebuild is requested through
 * m_isStale and carried out in update, which otherwise changes the portrait's pose and refreshes
 * the marks for new items.
 */
#include "windows/dialogs/game/window_zombie_info.h"

#include "data/game_object_manager.h"
#include "data/item_data.h"
#include "data/item_display.h"
#include "data/string_manager.h"
#include "engine/code_points.h"
#include "engine/lib.h"
#include "engine/text_format.h"
#include "hud/layer_npc_stat_gauage.h"
#include "hud/modal_frame.h"
#include "hud/z_order.h"
#include "platform/base/numeric.h"
#include "progress/object_ids.h"
#include "progress/save.h"
#include "windows/dialogs/game/window_select_equipment.h"
#include "windows/dialogs/game/window_zombie_gradeup.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr char kName[] = "hxWindowZombieInfo";
constexpr int kPortraitZ = 10;
constexpr int kStatZ = 0;  // The stat rows lie under the other texts.
constexpr Color3B kNameColor{48, 234, 31};

constexpr int kSlotsPerColumn = 3;
constexpr Vec2 kFirstSlot{360, -48};
constexpr Vec2 kSlotStep{110, -90};
constexpr Vec2 kItemIconShift{4, 2};
constexpr Vec2 kMarkCorner{107, 82};
constexpr float kMarkScale = 0.8f;

constexpr int kShortestPoseSeconds = 3;
constexpr int kLongestPoseSeconds = 5;
constexpr int kAttackChance = 70;
constexpr int kEvenChance = 50;

// Long English names get a smaller font: 10 characters give 16 and 15 give 14. Other languages
// count as length 0 and so use 18. Code points are counted, not bytes.
int getNameFontSize(const std::string& name) {
    const int length = ui::isEnglish() ? countCodePoints(name) : 0;
    return length > 14 ? 14 : length > 9 ? 16 : 18;
}

}  // namespace

void hxWindowZombieInfo::initWindow(int kind) {
    m_kind = kind;
    initFrame();
    addOkButton();
    addCancelButton();
    // Has to run before the first update, which animates the m_preview sprite created in here.
    buildContent();
    updateZombieEquipInfo();
    updateNewMark(0);
    scheduleUpdate();
}

const hxZombieUpgradeData& hxWindowZombieInfo::record() const {
    return playerRecord().zombieUpgradeData[m_kind];
}

void hxWindowZombieInfo::update(float dt) {
    updateNpc(dt);
    updateNewMark(dt);
    // Clearing the flag as it is read makes several requests between two frames cost one rebuild.
    if (std::exchange(m_isStale, false)) doUpdateZombieInfo();
}

void hxWindowZombieInfo::doUpdateZombieInfo() {
    updateZombieEquipInfo();
    buildContent();
}

void hxWindowZombieInfo::buildContent() {
    // The portrait goes with the old layer, so m_preview has to be set anew by addPortrait before
    // a pose is applied to it.
    if (m_content) m_content->removeFromParent();
    m_content = create<Layer>();
    addChild(m_content.get());

    // Level 1, so that what shows is the effect of the grade and the equipment.
    const std::string unitId = getUserZombieIdByIndex(m_kind);
    // A copy, so that applying the grade and the equipment leaves the manager's data for this unit
    // unchanged.
    hxGameObjectData unit = hxGameObjectManager::getInstance()->getGameObjectData(unitId);
    unit.updateGameObjectDataByLevel(record().getGrade(), 1, record().getEquippedItemList());

    addPortrait(unit);
    addTexts(unitId);
    addStats(unit);
    addFrameButton(makeUiButton(UiButton::GradeUp), kGradeUpButtonId, {40, -396},
                   onClick(kName, &hxWindowZombieInfo::menuCallback), m_content.get());
    // Comes after addPortrait because it works on the new sprite. Each rebuild thus restarts the
    // animation, waiting or running with even chance.
    setNpcState(hxLib::isMatchProbability(kEvenChance) ? Pose::Wait : Pose::Run);
}

void hxWindowZombieInfo::addPortrait(const hxGameObjectData& unit) {
    Node* frame = ui::addSprite(m_content.get(), "ui/ui_333",
                                {.at = fromFrame(kMargin, -56), .scale = ui::scale(), .z = kPortraitZ});
    // The sprite and the stars are children of the frame, so their positions are in the frame's
    // own units and they follow its scale.
    m_preview = ui::addSprite(frame, unit.spriteId, {.at = {46, 75}, .anchor = kAnchorCentre, .z = 1});
    drawGradeStar(frame, record().getGrade(), {46, 10}, 0.8f);
}

void hxWindowZombieInfo::addTexts(const std::string& unitId) {
    const auto add = [this](const std::string& text, const ui::TextStyle& style, Vec2 at,
                            Vec2 anchor = kAnchorTopLeft) { addText(text, style, at, anchor, m_content.get()); };
    const std::string& name = getText(unitId + "_name");
    add(name, {.size = getNameFontSize(name), .color = kNameColor, .area = {256, 28}, .align = HAlign::Center},
        {79, -215}, kAnchorTop);
    add(getText("zombie_desc_mark"), {.size = 20, .area = {292, 52}}, {kMargin, -262});
    add(getText(unitId + "_desc"), {.size = 20, .area = {278, 0}}, {55, -262});
    add(getText("msg_000002"), {.size = 20, .color = kYellow, .area = {560, 68}}, {kMargin, -340});

    const ui::TextStyle gradeText{.size = 20, .color = kOrange, .area = {303, 68}};
    add(getText("msg_000059"), gradeText, {280, -404});
    add(formatText(getText("msg_000060"), static_cast<int>(hxSave::getInstance()->getAsset(Asset::ConquestPoint))),
        gradeText, {305, -432});
}

void hxWindowZombieInfo::addStats(const hxGameObjectData& unit) {
    // Adds a label and a gauge, and returns the gauge so that the caller can set its value as a
    // whole number or a float. The label names level 1 because buildContent computes the unit at
    // that level.
    const auto addRow = [this](const char* plate, const char* bar, const char* nameKey, Vec2 at) {
        addText(
            getText("stat_1_level") + " " + getText(nameKey),
            {.size = ui::isEnglish() ? 11 : 12, .area = {256, 22}, .align = HAlign::Right, .vAlign = VAlign::Center},
            {kCentreX, at.y - 8}, kAnchorRight, m_content.get(), kStatZ);
        return ui::place(m_content.get(), hxLayerNpcStatGauage::make(plate, bar, "ui/ui_210", false),
                         {.at = fromFrame(at.x, at.y), .scale = ui::scale(), .z = kStatZ});
    };
    // The upgrade value is a percentage: 150 gives a ratio of 1.5, which turns a damage of 40 into
    // 60.
    const float damageRatio =
        static_cast<float>(hxSave::getInstance()->getMainUpgradeValue(MainUpgrade::ZombieDamage, false)) * 0.01f;
    addRow("ui/ui_171", "ui/ui_178", "stat_health", {143, -87})->setValue(unit.health);
    // The damage shown is that of the first skill, so the unit must have at least one.
    addRow("ui/ui_172", "ui/ui_179", "stat_damage", {145, -135})
        ->setValue(truncateTo(static_cast<float>(unit.skills.front().damage) * damageRatio));
    addRow("ui/ui_174", "ui/ui_181", "stat_move_speed", {145, -183})->setValueFloat(unit.moveSpeed);
    addRow("ui/ui_176", "ui/ui_178", "stat_spawn_interval", {145, -231})->setValueFloat(unit.spawnTimeInterval);
}

void hxWindowZombieInfo::updateZombieEquipInfo() {
    if (m_equipment) m_equipment->removeFromParent();
    // The marks belonged to the buttons just removed. addSlotButton makes new ones.
    m_newMarks = {};
    m_equipment = create<Menu>();
    for (int slot = 0; slot < kEquipTypeCount; ++slot) {
        // The menu is attached after the loop, so one failing slot keeps the whole menu off the
        // dialog.
        if (!addSlotButton(slot)) return;  // The menu has no parent yet, and goes with the frame.
    }
    addChild(m_equipment.get(), kButtonMenuZ);
}

// False for an item that the item sheet does not know.
bool hxWindowZombieInfo::addSlotButton(int slot) {
    // Slots fill a column of three from the top before the next one starts. Slot 4 is in column 1,
    // row 1, at x = 360 + 110 = 470 and y = -48 - 90 = -138.
    const int column = slot / kSlotsPerColumn;
    const Vec2 at = kFirstSlot + Vec2{kSlotStep.x * static_cast<float>(column),
                                      kSlotStep.y * static_cast<float>(slot % kSlotsPerColumn)};
    const MenuCallback callback = onClick(kName, &hxWindowZombieInfo::menuCallback);
    const long long worn = record().getEquippedItem(slot);

    MenuItem* button = nullptr;
    // A negative id means nothing is worn, and the slot shows the name of its equipment type
    // instead of an item icon.
    if (worn < 0) {
        const std::string& title = getText("title_item_sub_" + std::to_string(slot));
        button = makeMenu(m_equipment.get(), makeCommonSubmenu(title, false), makeCommonSubmenu(title, true),
                          makeCommonSubmenu(title, false), kFirstSlotId + slot, fromFrame(at.x, at.y), callback, false);
        button->setScale(ui::scale());
    } else {
        const hxItemInventoryData& item = playerRecord().getItemInventory(worn);
        // An item record without an index leaves just this slot blank, and the other slots are
        // still built.
        if (item.itemIndex < 0) return true;
        const hxItemData row = item.getItemData();
        if (row.index < 0) return false;
        button = makeMenu(m_equipment.get(), makeItemDataIcon(row, item.itemGrade, item.itemLevel, false, ""),
                          kFirstSlotId + slot, fromFrame(at.x + kItemIconShift.x, at.y + kItemIconShift.y), callback);
        button->setScale(ui::scale());
    }
    m_newMarks[slot] = NewMark(button, kMarkCorner, kMarkScale, 1);
    return true;
}

void hxWindowZombieInfo::updateNewMark(float dt) {
    if (!m_newMarkTimer.isDue(dt)) return;
    for (int slot = 0; slot < kEquipTypeCount; ++slot) {
        // The mark tells of a new item of this type anywhere in the inventory, not of the item
        // being worn.
        m_newMarks[slot].setShown(playerRecord().isExistNewItemHasEquipType(static_cast<EquipType>(slot)));
    }
}

void hxWindowZombieInfo::setNpcState(Pose pose) {
    m_pose = pose;
    m_preview->setSpriteState(pose == Pose::Wait ? "wait" : pose == Pose::Run ? "run" : "attack");
    // Waiting and running last a random time between 3 and 5 seconds. An attack gets no time,
    // because updateNpc ends it with its animation.
    if (pose != Pose::Attack)
        m_poseSecondsLeft = static_cast<float>(hxLib::nextRandom(kShortestPoseSeconds, kLongestPoseSeconds));
}

void hxWindowZombieInfo::updateNpc(float dt) {
    // The time also runs down during an attack, but it is not read then, and leaving the attack
    // sets it afresh.
    m_poseSecondsLeft -= dt;
    if (m_pose == Pose::Attack) {
        if (m_preview->isEndAnimation()) setNpcState(hxLib::isMatchProbability(kEvenChance) ? Pose::Run : Pose::Wait);
    } else if (m_poseSecondsLeft <= 0) {
        const Pose otherPose = m_pose == Pose::Wait ? Pose::Run : Pose::Wait;
        // When the time is up, 70 times in 100 an attack follows, otherwise waiting and running
        // change places.
        setNpcState(hxLib::isMatchProbability(kAttackChance) ? Pose::Attack : otherPose);
    }
}

void hxWindowZombieInfo::menuCallback(int id) {
    if (id == kGradeUpButtonId) {
        // Opened on this dialog's parent, as is the equipment dialog, so both are its siblings.
        // They receive this dialog so that they can ask it to refresh after a change.
        hxWindowZombieGradeup::make(getParent(), kDialogZ, m_kind, this);
    } else {
        // The slot's number is also its equipment type, so the equipment dialog opens on the tab
        // of the slot that was tapped.
        clickEquipment(static_cast<EquipType>(id - kFirstSlotId));
    }
}

void hxWindowZombieInfo::clickEquipment(EquipType type) {
    ui::playSound(ui::kSoundDing);
    hxWindowSelectEquipment::make(getParent(), kAboveDialogZ, m_kind, type, this);
}
