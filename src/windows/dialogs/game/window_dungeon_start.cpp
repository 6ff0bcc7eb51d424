/*
 * Builds the dialog that comes before a dungeon run: description, plays left, loot, opening rule
 * and, where the dungeon allows a selection, a strip of the chosen zombies. The texts are made
 * once from m_dungeon and the player's record. Button taps meet in menuCallback, which opens the
 * spawn inventory or the ranking, closes the window or starts the run. A changed selection only
 * marks the strip as stale, and the next update rebuilds it.
 */
#include "windows/dialogs/game/window_dungeon_start.h"

#include "data/string_manager.h"
#include "engine/game_math.h"
#include "engine/text_format.h"
#include "flow/game.h"
#include "flow/tutorial.h"
#include "hud/game_ui_bottom.h"
#include "hud/popups.h"
#include "platform/base/numeric.h"
#include "progress/save.h"
#include "windows/dialogs/account/window_ranking_dungeon.h"
#include "windows/dialogs/game/spawn_slot_icon.h"
#include "windows/dialogs/game/window_spawn_inventory.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr char kName[] = "hxWindowDungeonStart";
constexpr Color3B kUnplayableColor{112, 112, 112};
constexpr float kWidthBesideRankingButton = 320;

constexpr float kStripScale = 0.546875f;
constexpr float kSlotIconScale = 0.6f;
constexpr Vec2 kFirstSlot{24, 75};  // On the strip.
// In units of the board, before the strip is scaled: the third slot starts at 24 + 2 * 120 = 264.
// On the frame one step shrinks to 120 * 0.546875 = 65.625 design units.
constexpr float kSlotStep = 120;

}  // namespace

void hxWindowDungeonStart::initWindow(int dungeonType) {
    // Comes first, because the methods called below read the dungeon from this member.
    m_dungeon = getDungeonData(dungeonType);
    initFrame();
    initDungeonInfo();
    updateZombieSpawnInventory();
    addCancelButton();

    const MenuCallback callback = onClick(kName, &hxWindowDungeonStart::menuCallback);
    // Whether Start can be pressed is settled here, as the window opens.
    addBottomButton(NormalButton::Start, kStart, 174, callback)
        ->setEnabled(playerRecord().isCanPlayDungeon(dungeonType));
    addBottomButton(NormalButton::Cancel, kCancelButtonId, 315, callback);
    // update is what picks up the stale mark of the strip, so it has to run each frame.
    scheduleUpdate();
}

void hxWindowDungeonStart::initDungeonInfo() {
    addText(m_dungeon.getDungeonName(), {.size = 32, .area = {kTextWidth, 96}, .align = HAlign::Center},
            {kCentreX, -40}, kAnchorTop);
    addText(m_dungeon.getDungeonDetailDesc(), {.size = 22, .area = {kTextWidth, 0}}, {kMargin, -100});
    // A limit of 0 or less shows no line about plays. With a limit of 3 and one play used, the
    // text receives 2 and 3.
    if (const int most = m_dungeon.maxPlayCount; most > 0) {
        addText(formatTextWithin(kLongFormattedTextSize, getText("msg_dungeon_0"),
                                 most - playerRecord().dungeonProgressData[m_dungeon.type].playCount, most),
                {.size = 20,
                 .color = playerRecord().isCanPlayDungeon(m_dungeon.type) ? kWhite : kUnplayableColor,
                 .area = {kTextWidth, 0}},
                {kMargin, -290});
    }
    addDivider(-320);
    addText(describeLoot(), {.size = 20, .color = kOrange, .area = {kTextWidth, 0}}, {kMargin, -330});
    addRules();

    if (m_dungeon.spawnSelection)
        hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), TutorialBit::DungeonStart);
    // Only these dungeons have the ranking button, which addRules has to leave room for.
    if (m_dungeon.serverRun) {
        addFrameButton(makeUiButton(UiButton::Ranking), kRanking, {345, -396},
                       onClick(kName, &hxWindowDungeonStart::menuCallback));
    }
}

void hxWindowDungeonStart::addRules() {
    // The ranking button begins at x 345, beside the line of opening days. In English that line is
    // therefore held to a width of 320, and both rule lines use the smaller size.
    const bool isTight = m_dungeon.serverRun && ui::isEnglish();
    const int size = isTight ? 19 : 20;
    addText(getText(m_dungeon.resetKind == DungeonReset::Weekly ? "msg_dungeon_2" : "msg_dungeon_1"),
            {.size = size, .color = kYellow, .area = {kTextWidth, 0}}, {kMargin, -380});

    // The date that the server last reported, since that is the one that opens the dungeon.
    const hxNMTimeStamp now = getNMTimeStamp();
    // The day in the text and the colour come from the same stamp, so they cannot disagree when
    // the date changes between two readings.
    addText(describeOpeningDays(now.dateData.day),
            {.size = size,
             .color = m_dungeon.isOpenedDungeon(now) ? kYellow : kRed,
             .area = {isTight ? kWidthBesideRankingButton : kTextWidth, 0}},
            {kMargin, -405});
}

std::string hxWindowDungeonStart::describeLoot() const {
    const int level = playerRecord().dungeonProgressData[m_dungeon.type].dungeonProgressLevel;
    const hxStageData stage = m_dungeon.getDungeonStageData(level);
    // A stage without a drop ratio has no grades to tell, so this text receives the level alone.
    if (stage.dropItemRatio <= 0) return formatTextWithin(kLongFormattedTextSize, getText("msg_dungeon_17"), level);
    const GradeRange grades = getItemGradeFromTo(stage.dropItemGrades);
    // The fraction of the ratio is dropped, so 12.7 is shown as 12.
    return formatTextWithin(kLongFormattedTextSize, getText("msg_dungeon_3"), truncateTo<int>(stage.dropItemRatio),
                            grades.lowest, grades.highest);
}

std::string hxWindowDungeonStart::describeOpeningDays(int day) const {
    // Joins the rule to a sentence about today, which receives the day of the month. The separator
    // depends on the language.
    const auto withToday = [day](const char* ruleKey, const char* todayKey) {
        return getText(ruleKey) + (ui::isEnglish() ? "|" : " ") +
               formatTextWithin(kLongFormattedTextSize, getText(todayKey), day);
    };
    // Tells only whether today is odd or even: day 7 picks msg_dungeon_7 and day 8 picks
    // msg_dungeon_6, under both parity rules. Whether that opens the dungeon is told by the colour
    // that addRules picks.
    const char* parityKey = day % 2 == 1 ? "msg_dungeon_7" : "msg_dungeon_6";
    switch (m_dungeon.openRule) {
        case DungeonOpenRule::Always: return getText("msg_dungeon_8");
        case DungeonOpenRule::OddDays: return withToday("msg_dungeon_4", parityKey);
        case DungeonOpenRule::EvenDays: return withToday("msg_dungeon_5", parityKey);
        case DungeonOpenRule::PrimeDays:
            return withToday("msg_dungeon_12", isPrimeDay(day) ? "msg_dungeon_13" : "msg_dungeon_14");
        case DungeonOpenRule::AfterConquest: return getText("msg_dungeon_16");
        // A rule that is not listed yields an empty line.
        default: return {};
    }
}

void hxWindowDungeonStart::updateZombieSpawnInventory() {
    // Without a selection no strip is ever made, and m_strip stays null.
    if (!m_dungeon.spawnSelection) return;
    // The old strip goes before its successor is built; m_strip is assigned again below, so it
    // does not keep pointing at the removed button.
    removeButton(m_strip);

    hxGxSprite* board = ui::makeSprite("ui/info_bg");
    for (int slot = 0; slot < m_dungeon.spawnSlotCount; ++slot) {
        // The icons are children of the board, so they shrink and move with it.
        ui::place(board, makeSpawnSlotIcon(m_dungeon.type, slot),
                  {.at = kFirstSlot + Vec2{kSlotStep * static_cast<float>(slot), 0},
                   .anchor = kAnchorLeft,
                   .scale = kSlotIconScale});
    }
    m_strip = addFrameButton(board, kSpawnSlots, {140, -285}, onClick(kName, &hxWindowDungeonStart::menuCallback));
    // Set on the finished button, so that board and icons are scaled together; an icon ends up at
    // 0.6 * 0.546875 = 0.328125 of the ui scale.
    m_strip->setScale(kStripScale * ui::scale());
    m_strip->setAnchorPoint(kAnchorBottomLeft);
}

void hxWindowDungeonStart::update(float /*dt*/) {
    // Reading the mark also clears it, so several requests within one frame cost a single rebuild.
    if (std::exchange(m_isStripStale, false)) updateZombieSpawnInventory();
}

void hxWindowDungeonStart::menuCallback(int id) {
    switch (id) {
        case kStart: startDungeon(); break;
        case kSpawnSlots: hxWindowSpawnInventory::make(m_dungeon.type, this, kDialogZ); break;
        case kRanking: hxWindowRankingDungeon::make(this, kDialogZ, m_dungeon.type); break;
        case kCancelButtonId: closeWindow(); break;
        default: break;
    }
}

void hxWindowDungeonStart::startDungeon() {
    // A dungeon with a selection needs at least one zombie. The window stays open after the
    // notice, so that the player can still fill a slot.
    if (m_dungeon.spawnSelection && playerRecord().dungeonProgressData[m_dungeon.type].getSpawnZombieSize() == 0) {
        showNotice(getParent(), getText("msg_dungeon_11"));
        ui::playSound(ui::kSoundRefused);
        return;
    }
    hxGame::getInstance()->startDungeon(m_dungeon.type);
    // Closing comes last, after m_dungeon has been read for the start.
    closeWindow();
}
