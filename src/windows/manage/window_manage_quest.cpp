/*
 * Shows the quests, opens them one after another and levels them up. Whether a quest is open and
 * at which level is read from the player record on every redraw, while the gauges follow the
 * current game's timers each frame. The action of a board depends on that state: an open quest
 * gains a level, a closed one is opened. Opening redraws all boards, levelling only its own.
 */
#include "windows/manage/window_manage_quest.h"

#include "battle/stage/game_progress.h"
#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "flow/tutorial.h"
#include "hud/game_ui_bottom.h"
#include "hud/layer_npc_stat_gauage.h"
#include "hud/popups.h"
#include "platform/base/numeric.h"
#include "windows/manage/page_records.h"

using namespace platform;

namespace {

constexpr Vec2 kCycleGaugePosition{110, 18};

// Gives access to the record itself, so changes made through it stay.
hxQuestUpgradeData& questRecord(int quest) {
    return playerRecord().questUpgradeData[quest];
}

// `limit` bounds each line printed from a format.
std::string describeQuest(std::size_t limit, const std::string& id, const hxGameObjectData& row) {
    const long long perCycle = applyUpgradePercent(row.population, MainUpgrade::QuestIncome);
    const long long perSecond = truncateTo(static_cast<float>(row.population) / row.spawnTimeInterval);
    return getText("name_" + id) + "\n" + formatTextWithin(limit, getText("desc_" + id), formatAmount(perCycle)) +
           "\n" + formatTextWithin(limit, getText("quest_per_sec"), formatAmount(perSecond));
}

}  // namespace

void hxWindowManageQuest::initManage() {
    hxWindowManageCommon::initManage();
    setRowCount(kQuestCount);
    initRequireAssets(kQuestCount);
    for (int quest = 0; quest < kQuestCount; ++quest)
        makeBoard(quest);
    // Needs all icons and gauges in place, since the redraw uses them without a check.
    updateBoard();
    hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), TutorialBit::QuestPage);
}

void hxWindowManageQuest::update(float dt) {
    hxWindowManageCommon::update(dt);
    hxGameProgress* timers = hxGame::getInstance()->getCurrentGameProgress();
    if (!timers) return;
    for (int quest = 0; quest < kQuestCount; ++quest) {
        // A closed quest has no running cycle to show, so its gauge is left alone.
        if (!questRecord(quest).isOpened) continue;
        // The gauge takes percent: a ratio of 0.25 becomes 25.
        m_cycleGauges[quest]->setProgress(timers->getQuestProgress(quest)->getRamainSpawnRatio() * 100);
    }
}

bool hxWindowManageQuest::isCanOpenQuest(int quest) const {
    // The first quest has no predecessor and can be opened at once, and the test for 0 also keeps
    // the index from reaching -1. Quest 3 needs quest 2 to be open.
    return quest == 0 || questRecord(quest - 1).isOpened;
}

void hxWindowManageQuest::makeBoard(int quest) {
    Node* sprite = addBoardSprite(quest);
    m_questIcons[quest] = addIcon(sprite, ui::makeSprite(objectRow(getQuestId(quest)).playIcon));
    initCommonBoard(sprite, quest);
    m_cycleGauges[quest] = ui::place(sprite, hxLayerNpcStatGauage::make("ui/ui_175", "ui/ui_182", "ui/ui_210", false),
                                     {.at = kCycleGaugePosition});
}

void hxWindowManageQuest::updateBoard() {
    for (int quest = 0; quest < kQuestCount; ++quest)
        updateQuestInfo(quest);
}

void hxWindowManageQuest::updateQuestInfo(int quest) {
    const hxQuestUpgradeData& record = questRecord(quest);
    const std::string id = getQuestId(quest);
    // A closed quest is described as it would be right after opening, at level 1 with level 2 as
    // the next.
    const int level = record.isOpened ? record.level : 1;
    const hxGameObjectData row = upgradeRowAtLevel(id, level);

    ui::setGrey(m_questIcons[quest], !record.isOpened);
    setLevel(level, level + 1, quest);
    setDesc(describeQuest(kBoardLineSize, id, row), quest);

    hxLayerNpcStatGauage& gauge = *m_cycleGauges[quest];
    // Gives the gauge the length of a full cycle at this level.
    gauge.setValueFloat(row.spawnTimeInterval);
    // The gauge is also enabled for a closed quest whose turn has come, which sets it apart from
    // those still out of reach.
    record.isOpened || isCanOpenQuest(quest) ? gauge.setEnable() : gauge.setDisable();
    updateQuestUpgradeInfo(quest);
}

void hxWindowManageQuest::updateQuestUpgradeInfo(int quest) {
    const hxQuestUpgradeData& record = questRecord(quest);
    // The last argument tells whether the quest may be opened yet, by the same rule as the gauge.
    offerUnlockOrLevelUp(quest, record.isOpened, record.getQuestObjectData(quest), isCanOpenQuest(quest));
}

void hxWindowManageQuest::clickBoard(int quest, const CVector2<float>& point) {
    if (!isOnIcon(point)) return;
    hxLogger::log(LogLevel::Debug, "hxWindowManageQuest::clickBoard click icon %d", quest);
    ui::playSound(ui::kSoundDing);
    showDetails(g_gameUiBottom.get(), getText("quest_detail_exp"));
}

void hxWindowManageQuest::doBoardAction(int quest) {
    questRecord(quest).isOpened ? levelUp(quest) : open(quest);
}

void hxWindowManageQuest::levelUp(int quest) {
    ui::playSound(ui::kSoundDing);
    ++questRecord(quest).level;
    // Counted before the achievements are updated, so that they can take this level-up into
    // account.
    ++hxSave::getInstance()->getGamePlayStaticsRef().total_quest_level_up;
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
    updateQuestInfo(quest);
    hxSave::getInstance()->reserveSaveGame();
}

void hxWindowManageQuest::open(int quest) {
    ui::playSound(ui::kSoundClick);
    questRecord(quest).isOpened = true;
    // The first cycle starts from its beginning.
    questRecord(quest).progressTime = 0;
    // The next quest may now be opened as well, so its button and gauge change too.
    updateBoard();
}
