/*
 * On each update, lets a human base call in opponents and a zombie base call in the player's
 * kinds, the latter only when the stage does not leave spawning to the player.
 */
#include "battle/stage/base_building_component.h"

#include "battle/stage/game_progress.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "flow/game.h"

void hxBaseBuildingComponent::spawnNpc(float dt) {
    // The cast is unchecked, so this component may only be attached to an hxDefaultObject.
    const Faction faction = static_cast<hxDefaultObject*>(getParents())->getFaction();
    if (faction == Faction::Human) {
        spawnNpcOpponent(dt);
    } else if (faction == Faction::Zombie && !hxStageProgress::getCurrent()->isUserNpcSpawnManually()) {
        spawnNpcUser(dt);
    }
}

void hxBaseBuildingComponent::spawnNpcUser(float /*dt*/) {
    hxGame::getInstance()->getCurrentGameProgress()->checkAndSpawnUserZombie(
        static_cast<hxDefaultObject*>(getParents()));
}

void hxBaseBuildingComponent::spawnNpcOpponent(float /*dt*/) {
    hxGame::getInstance()->getCurrentGameProgress()->checkAndSpawnOpponentHuman(
        static_cast<hxDefaultObject*>(getParents()));
}
