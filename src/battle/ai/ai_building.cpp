/*
 * Replaces the base class's event handling with a smaller table, in which no row leads to MOVE,
 * WANDER, HIT or KNOCKBACK.
 */
#include "battle/ai/ai_building.h"

#include "battle/ai/ai_transition.h"

namespace {

constexpr AiTransition kTransitions[] = {
    {AI_STATE_WAIT, AI_EVENT_SEE_ENEMY, AI_STATE_ATTACK_WAITING},
    {AI_STATE_WAIT, AI_EVENT_ATTACK_TARGET, AI_STATE_ATTACK_WAITING},

    {AI_STATE_ATTACK, AI_EVENT_END_ATTACK_MOTION, AI_STATE_ATTACK_WAITING},
    {AI_STATE_ATTACK, AI_EVENT_ENEMY_NOT_EXIST, AI_STATE_WAIT},
    {AI_STATE_ATTACK, AI_EVENT_OUT_OF_SIGHT, AI_STATE_WAIT},

    {AI_STATE_ATTACK_WAITING, AI_EVENT_DO_ATTACK, AI_STATE_ATTACK},
    {AI_STATE_ATTACK_WAITING, AI_EVENT_ENEMY_NOT_EXIST, AI_STATE_WAIT},
    {AI_STATE_ATTACK_WAITING, AI_EVENT_OUT_OF_SIGHT, AI_STATE_WAIT},
};

}  // namespace

void hxAiBuilding::setEvent(AiEvent event) {
    // During INIT any event, whatever it is, leads to WAIT. The base setEvent is not called, so
    // its special cases, such as BoomWhenNoEnemy, do not apply here.
    if (getAiState() == AI_STATE_INIT) {
        setAiState(AI_STATE_WAIT);
    } else if (const auto next = findNextState(kTransitions, getAiState(), event)) {
        setAiState(*next);
    }
}
