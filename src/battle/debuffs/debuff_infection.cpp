/*
 * Waits for the end of the death animation and then creates the unit's infected form where the
 * corpse lies, with the same grade and level.
 */
#include "battle/debuffs/debuff_infection.h"

#include "battle/stage/stage_progress.h"
#include "data/game_object_manager.h"

void hxDebuffInfection::handleMessage(const hxMessage& message) {
    if (message.getCommand<BattleCommand>() != COMMAND_DEAD_ANIMATION_END || m_hasRisen) return;
    // Set before the spawn, so a repeated message finds it already done.
    m_hasRisen = true;
    spawnInfected();
}

void hxDebuffInfection::spawnInfected() {
    const hxDefaultObject& corpse = getUnit();
    // A copy, so the changes below stay out of the shared data.
    hxGameObjectData risen =
        hxGameObjectManager::getInstance()->getGameObjectData(corpse.getGameObjectData().infectionTo);
    risen.updateGameObjectDataByLevel(corpse.getGrade(), corpse.getLevel());
    // It comes on top of its side's population cap.
    risen.population = 0;
    hxStageProgress::getCurrent()->createNpc(risen, corpse.getGrade(), corpse.getLevel(),
                                             getOpponentFaction(corpse.getFaction()), corpse.getPos(), true);
}
