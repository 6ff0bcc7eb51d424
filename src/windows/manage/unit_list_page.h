// What the zombie page and the hero page have in common: boards with a portrait and four stat rows.
#pragma once

#include <vector>

#include "windows/manage/window_manage_common.h"

class hxLayerNpcStatGauage;
class hxNpcProgress;
class hxZombieUpgradeData;

class UnitListPage : public hxWindowManageCommon {
protected:
    // Adds the board of the next kind.
    void addUnitBoard(hxGxSprite* icon);

    // `stats` is the kind's row, grown to the record's grade, level and equipment.
    void showLevelAndStats(int kind, const hxZombieUpgradeData& record, const hxGameObjectData& stats);
    void showSpawnTimer(int kind, const hxNpcProgress& timer);
    void setStatsEnabled(int kind, bool enabled);
    // The spawn row first, then the others from the top.
    void disableStatsSpawnFirst(int kind);
    void setIconGrey(int kind, bool grey);

private:
    std::vector<hxGxSprite*> m_zombieIcons;
    std::vector<hxLayerNpcStatGauage*> m_healthGauges;
    std::vector<hxLayerNpcStatGauage*> m_damageGauges;
    std::vector<hxLayerNpcStatGauage*> m_moveSpeedGauges;
    std::vector<hxLayerNpcStatGauage*> m_spawnGauges;
};
