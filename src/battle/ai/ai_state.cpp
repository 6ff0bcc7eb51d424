/*
 * Turns state and event numbers into their names, and a record's list of words into action flags.
 */
#include "battle/ai/ai_state.h"

#include <span>
#include <utility>

#include "engine/lib.h"

namespace {

constexpr std::string_view kStateNames[] = {
    "AI_STATE_WAIT",          "AI_STATE_INIT",       "AI_STATE_WANDER",         "AI_STATE_MOVE",
    "AI_STATE_MOVE_POSITION", "AI_STATE_ATTACK",     "AI_STATE_ATTACK_WAITING", "AI_STATE_KNOCKBACK",
    "AI_STATE_HIT",           "AI_STATE_FALL",       "AI_STATE_UNDER_GROUND",   "AI_STATE_LANDING",
    "AI_STATE_APPEAR",        "AI_STATE_FORCE_WAIT",
};
// This catches a missing name, not a swapped one: the names must also keep the order of the enum,
// since the state's number is the index.
static_assert(std::size(kStateNames) == AI_STATE_FORCE_WAIT + 1);

constexpr std::string_view kEventNames[] = {
    "AI_EVENT_SEE_ENEMY",
    "AI_EVENT_END_ATTACK_MOTION",
    "AI_EVENT_ENEMY_NOT_EXIST",
    "AI_EVENT_DO_ATTACK",
    "AI_EVENT_ATTACK_TARGET",
    "AI_EVENT_END_HIT",
    "AI_EVENT_OUT_OF_SIGHT",
    "AI_EVENT_HIT",
    "AI_EVENT_END_LANDING_ANIMATION",
    "AI_EVENT_KNOCKBACK",
    "AI_EVENT_END_KNOCKBACK",
    "AI_EVENT_FORCE_SEE_ENEMY",
};
static_assert(std::size(kEventNames) == AI_EVENT_FORCE_SEE_ENEMY + 1);

// Words are compared whole, so "hit_and_runaway" does not also set HitAndRun.
constexpr std::pair<std::string_view, int> kActionWords[] = {
    {"hit_and_move", AiAction::HitAndMove},
    {"hit_and_runaway", AiAction::HitAndRunaway},
    {"hit_and_run", AiAction::HitAndRun},
    {"wander_and_attack", AiAction::WanderAndAttack},
    {"hit_and_out", AiAction::HitAndOut},
    {"reflect", AiAction::Reflect},
    {"hit_and_transform_to", AiAction::HitAndTransformTo},
    {"boom_when_no_enemy", AiAction::BoomWhenNoEnemy},
    {"hit_and_move_far", AiAction::HitAndMoveFar},
    {"wander_far", AiAction::WanderFar},
    {"hit_times_and_fast_out", AiAction::HitTimesAndFastOut},
};

std::string_view nameAt(std::span<const std::string_view> names, int index) {
    // The signed size lets a negative index be compared as it is: AI_STATE_NONE, which is -1,
    // gives an empty name.
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

}  // namespace

std::string_view getAiStateString(int state) {
    return nameAt(kStateNames, state);
}

std::string_view getAiEventString(int event) {
    return nameAt(kEventNames, event);
}

int getAiActionType(const std::string& words) {
    // Each known word adds its bit, so "hit_and_run;wander_far" gives 0x4 | 0x400 = 0x404. Order
    // does not matter, and a repeated word changes nothing.
    int flags = 0;
    for (const std::string& word : hxLib::Tokenize(words, ";")) {
        for (const auto& [name, flag] : kActionWords) {
            if (word == name) flags |= flag;
        }
    }
    return flags;
}
