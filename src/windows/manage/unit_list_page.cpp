/*
 * Builds unit boards and keeps their portraits and gauges in parallel vectors that are indexed by
 * kind. addUnitBoard has to run for a kind before the other methods may touch it, as they index
 * the vectors without a check. Levels, flags and buttons stay with the base class.
 */
#include "windows/manage/unit_list_page.h"

#include "battle/stage/npc_progress.h"
#include "engine/ui/layout.h"
#include "hud/layer_npc_stat_gauage.h"
#include "progress/zombie_upgrade_data.h"

using namespace platform;

namespace {

constexpr float kStatRowX = 123;
constexpr char kStatThirdSprite[] = "ui/ui_210";

hxLayerNpcStatGauage* addStatRow(Node* board, const char* plateId, const char* barId, float y) {
    return ui::place(board, hxLayerNpcStatGauage::make(plateId, barId, kStatThirdSprite, false),
                     {.at = {kStatRowX, y}});
}

}  // namespace

// The kind is the number of boards added so far, so boards must be added in the order of their
// kinds. initRequireAssets must have run before, because initCommonBoard looks up the labels and
// the record of that kind.
void UnitListPage::addUnitBoard(hxGxSprite* icon) {
    const int kind = static_cast<int>(m_zombieIcons.size());
    Node* sprite = addBoardSprite(kind);
    m_zombieIcons.push_back(addIcon(sprite, icon));
    initCommonBoard(sprite, kind);

    m_healthGauges.push_back(addStatRow(sprite, "ui/ui_171", "ui/ui_178", 113));
    m_damageGauges.push_back(addStatRow(sprite, "ui/ui_172", "ui/ui_179", 78));
    m_moveSpeedGauges.push_back(addStatRow(sprite, "ui/ui_174", "ui/ui_181", 43));
    m_spawnGauges.push_back(addStatRow(sprite, "ui/ui_176", "ui/ui_178", 8));
}

void UnitListPage::showLevelAndStats(int kind, const hxZombieUpgradeData& record, const hxGameObjectData& stats) {
    bool maxed = false;
    // getNewLevel also reports through `maxed`, so the flag can be stored only after this call.
    // Once it is set, isCanDo refuses the board.
    setLevel(record.getLevel(), stats.getNewLevel(record.getLevel(), maxed), kind);
    m_maxLevelFlags[kind] = maxed;

    m_healthGauges[kind]->setValue(stats.health);
    // Needs a unit with at least one skill.
    m_damageGauges[kind]->setValue(stats.skills.front().damage);
    m_moveSpeedGauges[kind]->setValueFloat(stats.moveSpeed);
    m_spawnGauges[kind]->setValueFloat(stats.spawnTimeInterval);
}

void UnitListPage::showSpawnTimer(int kind, const hxNpcProgress& timer) {
    // The gauge gets a percentage: a ratio of 0.25 becomes 25.
    m_spawnGauges[kind]->setProgress(timer.getRamainSpawnRatio() * 100);
}

void UnitListPage::setStatsEnabled(int kind, bool enabled) {
    for (auto* row : {m_healthGauges[kind], m_damageGauges[kind], m_moveSpeedGauges[kind], m_spawnGauges[kind]}) {
        enabled ? row->setEnable() : row->setDisable();
    }
}

void UnitListPage::disableStatsSpawnFirst(int kind) {
    for (auto* row : {m_spawnGauges[kind], m_healthGauges[kind], m_damageGauges[kind], m_moveSpeedGauges[kind]}) {
        row->setDisable();
    }
}

void UnitListPage::setIconGrey(int kind, bool grey) {
    ui::setGrey(m_zombieIcons[kind], grey);
}
