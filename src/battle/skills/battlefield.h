// The live battle, for the code that only ever runs inside one, and the heights of a unit's body on its map.
#pragma once

#include "battle/map/game_map.h"
#include "battle/objects/app_object_manager.h"
#include "flow/game.h"

inline hxGameMap& getBattleMap() {
    return *hxGame::getInstance()->getCurrentGameMap();
}
inline hxAppObjectManager& getBattleObjects() {
    return *getBattleMap().getAppObjectManager();
}

inline CVector2<float> getCentreOf(const hxDefaultObject& unit) {
    return unit.getPos() + unit.getCenterPos();
}
inline CVector2<float> getFootOf(const hxDefaultObject& unit) {
    return unit.getPos() + unit.getBottomPos();
}
// The y at a share of the way from the unit's position up to its head.
inline float getHeightOn(const hxDefaultObject& unit, float share) {
    return unit.getPos().y + share * unit.getHeadPos().y;
}
inline float getTopOf(const hxDefaultObject& unit) {
    return getHeightOn(unit, 1.0f);
}

// Whether the unit moves along its own line only.
inline bool keepsItsLine(const hxDefaultObject& unit) {
    return unit.hasMoveType(MoveType::Ground | MoveType::Horz);
}
