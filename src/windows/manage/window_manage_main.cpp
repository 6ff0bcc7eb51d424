/*
 * Shows the main upgrades and raises their levels. Two indices are in play: the row, which is the
 * place on screen, and the board, which is the upgrade's own number and picks its look, texts and
 * record. They meet only while the boards are made; every later call goes by board. A level-up
 * writes the record, redraws that board and then tells whoever depends on the new level.
 */
#include "windows/manage/window_manage_main.h"

#include "battle/unit/default_object.h"
#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "flow/trophy.h"
#include "hud/game_ui_bottom.h"
#include "hud/popups.h"
#include "windows/manage/page_records.h"

using namespace platform;

namespace {

// How an upgrade's values are printed: as an amount, as a stored number of tenths, or as a plain
// integer. It must agree with the placeholders in the upgrade's description text.
enum class ValueForm { Amount, Tenths, Integer };

// What differs from board to board in drawing; the table below is indexed by board, not by row.
struct UpgradeLook {
    float iconScale;
    ValueForm form;
};

// By upgrade.
constexpr UpgradeLook kLooks[kMainUpgradeCount] = {
    {0.5f, ValueForm::Amount},  {0.5f, ValueForm::Amount},  {0.7f, ValueForm::Amount},  {0.7f, ValueForm::Tenths},
    {0.7f, ValueForm::Integer}, {1.3f, ValueForm::Integer}, {0.5f, ValueForm::Integer}, {0.5f, ValueForm::Integer},
    {0.5f, ValueForm::Integer}, {0.7f, ValueForm::Tenths},
};

// Maps a row to its upgrade. Each upgrade must stand here exactly once, since one left out would
// get no board and the redraw loop would still ask for it.
constexpr MainUpgrade kDisplayOrder[kMainUpgradeCount] = {
    MainUpgrade::BaseHealth,        MainUpgrade::PopulationCap, MainUpgrade::TapDamage,
    MainUpgrade::TapCriticalChance, MainUpgrade::TapRadius,     MainUpgrade::TapStunChance,
    MainUpgrade::ExtraZombieChance, MainUpgrade::SoulPerKill,   MainUpgrade::QuestIncome,
    MainUpgrade::ZombieDamage,
};

constexpr Vec2 kIconPosition{50, 95};
constexpr int kTrophyLevel = 10;
constexpr int kEveryZombieKind = -1;

int levelOf(MainUpgrade upgrade) {
    return playerRecord().getMainUpgradeData(upgrade).getLevel();
}

std::string describeTitle(MainUpgrade upgrade) {
    // The first words of the title tell whether the upgrade outlasts an Earth conquest.
    const bool isKept = isNotResetAfterEarthConquestMainUpgrade(upgrade);
    return getText(isKept ? "detail_desc_main_common_1" : "detail_desc_main_common_2") + " " +
           getText("name_" + getMainUpgradeId(upgrade));
}

double inTenths(long long value) {
    // A stored 25 is printed from 2.5.
    return static_cast<float>(value) * 0.1;
}

// The format of the last level asks for the first value only.
std::string describeValues(std::size_t limit, const std::string& format, ValueForm form, long long current,
                           long long next) {
    // Each form passes its own argument type to the format: text for amounts, double for tenths
    // and int for integers.
    switch (form) {
        case ValueForm::Amount: return formatTextWithin(limit, format, formatAmount(current), formatAmount(next));
        case ValueForm::Tenths: return formatTextWithin(limit, format, inTenths(current), inTenths(next));
        case ValueForm::Integer: break;
    }
    return formatTextWithin(limit, format, static_cast<int>(current), static_cast<int>(next));
}

void announceLevelUp(MainUpgrade upgrade) {
    // Reads the level from the record, so the level must already be raised. Level 3 gives 30
    // percent and level 10 gives 100; beyond that the figure goes on rising, with 120 at level 12.
    const int trophyPercent = levelOf(upgrade) * 100 / kTrophyLevel;
    if (upgrade == MainUpgrade::ZombieDamage) {
        // The other upgrades not named in this chain need no announcement.
        hxDefaultObject::sendExistZombieToUpgradedMessage(kEveryZombieKind);
    } else if (upgrade == MainUpgrade::BaseHealth) {
        hxGame::getInstance()->unlockAchievement(Trophy::BaseHealthLevel10, trophyPercent);
    } else if (upgrade == MainUpgrade::TapDamage) {
        hxGame::getInstance()->unlockAchievement(Trophy::TapDamageLevel10, trophyPercent);
    }
}

}  // namespace

void hxWindowManageMain::initManage() {
    hxWindowManageCommon::initManage();
    setRowCount(kMainUpgradeCount);
    initRequireAssets(kMainUpgradeCount);
    for (int row = 0; row < kMainUpgradeCount; ++row)
        makeBoard(row, getShowMainMenuBoardIndex(row));
    updateBoard();
}

int hxWindowManageMain::getShowMainMenuBoardIndex(int row) {
    return static_cast<int>(kDisplayOrder[row]);
}

void hxWindowManageMain::makeBoard(int row, int board) {
    // The sprite is placed by row, while the common parts below are registered by board.
    Node* sprite = addBoardSprite(row);
    ui::addSprite(sprite, objectRow(getMainUpgradeId(kMainUpgrades[board])).playIcon,
                  {.at = kIconPosition, .anchor = kAnchorCentre, .scale = kLooks[board].iconScale});
    initCommonBoard(sprite, board);
}

void hxWindowManageMain::updateBoard() {
    for (int board = 0; board < kMainUpgradeCount; ++board)
        updateMainInfo(board);
}

void hxWindowManageMain::updateMainInfo(int board) {
    updateMainUpgradeInfo(board);
    const MainUpgrade upgrade = kMainUpgrades[board];
    const std::string id = getMainUpgradeId(upgrade);
    const int level = levelOf(upgrade);
    const hxGameObjectData current = upgradeRowAtLevel(id, level);

    bool maxed = false;
    // Also sets the flag when there is no further level.
    const int nextLevel = current.getNewLevel(level, maxed);
    m_maxLevelFlags[board] = maxed;
    setLevel(level, nextLevel, board);

    // At the last level the current value is repeated, so no row beyond the end is looked up.
    const long long nextValue = maxed ? current.population : upgradeRowAtLevel(id, nextLevel).population;
    const std::string& format = getText((maxed ? "desc_max_" : "desc_") + id);
    setDesc(describeTitle(upgrade) + "\n" +
                describeValues(kBoardLineSize, format, kLooks[board].form, current.population, nextValue),
            board);
}

void hxWindowManageMain::updateMainUpgradeInfo(int board) {
    const MainUpgrade upgrade = kMainUpgrades[board];
    // The price stands in the row of the current level, not in that of the next one.
    const hxGameObjectData row = upgradeRowAtLevel(getMainUpgradeId(upgrade), levelOf(upgrade));
    updateCommonButton(board, UiButton::LevelUp, row.upgradeAsset, "", true);
}

void hxWindowManageMain::clickBoard(int board, const CVector2<float>& point) {
    if (!isOnIcon(point)) return;
    hxLogger::log(LogLevel::Debug, "hxWindowManageMain::clickBoard click icon %d", board);
    ui::playSound(ui::kSoundDing);

    const MainUpgrade upgrade = kMainUpgrades[board];
    std::string text = getText("detail_desc_" + getMainUpgradeId(upgrade));
    // Upgrades that outlast a conquest get a further text that is shared by all of them.
    if (isNotResetAfterEarthConquestMainUpgrade(upgrade)) text += "||" + getText("detail_desc_main_common_0");
    showDetails(g_gameUiBottom.get(), text);
}

void hxWindowManageMain::doBoardAction(int board) {
    const MainUpgrade upgrade = kMainUpgrades[board];
    ui::playSound(ui::kSoundDing);
    // Must precede the redraw and the announcement, as both read the level from the record.
    playerRecord().getMainUpgradeDataRef(upgrade).setLevel(levelOf(upgrade) + 1);
    updateMainInfo(board);
    announceLevelUp(upgrade);
    hxSave::getInstance()->reserveSaveGame();
}
