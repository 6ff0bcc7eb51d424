// The vocabulary of the units' state machine: its states, its events and the habits that a unit record may add.
#pragma once

#include <string>
#include <string_view>

enum AiState : int {
    AI_STATE_NONE = -1,
    AI_STATE_WAIT,
    AI_STATE_INIT,
    AI_STATE_WANDER,
    AI_STATE_MOVE,
    AI_STATE_MOVE_POSITION,
    AI_STATE_ATTACK,
    AI_STATE_ATTACK_WAITING,
    AI_STATE_KNOCKBACK,
    AI_STATE_HIT,
    AI_STATE_FALL,
    AI_STATE_UNDER_GROUND,
    AI_STATE_LANDING,
    AI_STATE_APPEAR,
    AI_STATE_FORCE_WAIT,
};

enum AiEvent : int {
    AI_EVENT_SEE_ENEMY,
    AI_EVENT_END_ATTACK_MOTION,
    AI_EVENT_ENEMY_NOT_EXIST,
    AI_EVENT_DO_ATTACK,
    AI_EVENT_ATTACK_TARGET,
    AI_EVENT_END_HIT,
    AI_EVENT_OUT_OF_SIGHT,
    AI_EVENT_HIT,
    AI_EVENT_END_LANDING_ANIMATION,
    AI_EVENT_KNOCKBACK,
    AI_EVENT_END_KNOCKBACK,
    AI_EVENT_FORCE_SEE_ENEMY,
};

// Bits of an int.
namespace AiAction {
inline constexpr int HitAndMove = 0x1;
inline constexpr int HitAndRunaway = 0x2;
inline constexpr int HitAndRun = 0x4;
inline constexpr int WanderAndAttack = 0x10;
inline constexpr int HitAndOut = 0x20;
inline constexpr int Reflect = 0x40;
inline constexpr int HitAndTransformTo = 0x80;
inline constexpr int BoomWhenNoEnemy = 0x100;
inline constexpr int HitAndMoveFar = 0x200;
inline constexpr int WanderFar = 0x400;
inline constexpr int HitTimesAndFastOut = 0x800;
}  // namespace AiAction

// Both are empty for a number that has no name.
std::string_view getAiStateString(int state);
std::string_view getAiEventString(int event);

// The flags of a ";" list of words; unknown ones add nothing.
int getAiActionType(const std::string& words);
// No parameter has a numeric meaning.
inline int getAiParam(const std::string& /*text*/) {
    return 0;
}
