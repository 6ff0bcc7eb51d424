// What the objects on the battle map say to each other. A command is entry 0 of an hxMessage; the comments give the
// entries that follow it.
#pragma once

#include "engine/message.h"

enum BattleCommand : int {
    COMMAND_DAMAGE = 0,  // see DamageEntry
    COMMAND_DEAD = 1,
    COMMAND_MARK_FORCED_DEATH = 2,
    COMMAND_RESET_AI = 3,
    COMMAND_AI_WAIT = 4,
    COMMAND_COLLIDE_WITH_TARGET = 5,  // long target id
    COMMAND_HIT_REACTION = 6,         // float knockback chance
    COMMAND_FLY_START = 7,
    COMMAND_FLY_END = 8,
    COMMAND_STUN = 9,     // float seconds
    COMMAND_FREEZE = 10,  // float seconds
    COMMAND_NO_TARGET = 12,
    COMMAND_CANNOT_ATTACK = 13,
    COMMAND_SEE_ME = 14,          // long sender id, float least chance, float greatest chance
    COMMAND_SPAWN_OPPONENT = 15,  // long id of the new unit
    COMMAND_DEAD_ANIMATION_END = 16,
    COMMAND_STAGE_FAIL = 17,
    COMMAND_STAGE_CLEAR = 18,
    COMMAND_TRANSFORM_TO = 19,  // string object id, int
    COMMAND_TO_PRISONER = 20,
    COMMAND_SET_VISIBLE = 21,  // int visible
    COMMAND_STOP_ACTION = 22,  // float seconds
    COMMAND_TOUCH_ME = 23,
    COMMAND_TOWER_RADAR_STATE_CHANGED = 24,
    COMMAND_TOWER_DEAD = 25,
    COMMAND_HEALED = 26,
    COMMAND_REACH_MOVE_POSITION = 30,
    COMMAND_OBJECT_INITIALIZED = 31,
    COMMAND_PLAY_SOUND = 32,    // string sound id
    COMMAND_FORCE_WAIT = 33,    // float seconds
    COMMAND_HUMAN_KILLED = 34,  // int spawned order
    COMMAND_NPC_UPGRADED = 35,  // string object id, int 1, int zombie kind
};

// The entries of COMMAND_DAMAGE.
namespace DamageEntry {
enum : int {
    Amount = 1,          // long long; negative heals
    Critical,            // int
    SourcePos,           // vector
    HitPos,              // vector
    Flag1,               // int
    Flag2,               // int
    Power,               // float
    AttackerId,          // long
    KnockbackFactor,     // float
    ShowCriticalEffect,  // int
};
}  // namespace DamageEntry

// Each entry keeps its exact type, and is read back only as that: an object id must be passed as a long.
template <typename... Entries>
hxMessage makeMessage(BattleCommand command, const Entries&... entries) {
    hxMessage message(command);
    (message.addMessage(entries), ...);
    return message;
}
