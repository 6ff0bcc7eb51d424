// The spawn timer of one human kind of the current stage.
#pragma once

#include "battle/stage/npc_progress.h"
#include "data/stage_data.h"

class hxHumanProgress : public hxNpcProgress {
public:
    void initHuman(const hxNpcSpawnData& entry, Faction faction);
    const hxNpcSpawnData& getNpcSpawnData() const { return m_entry; }

    bool isCanSpawn() const override;

private:
    hxNpcSpawnData m_entry;
};
