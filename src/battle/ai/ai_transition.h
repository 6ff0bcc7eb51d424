// One row of a state machine's table. An event that has no row in the current state is ignored.
#pragma once

#include <optional>
#include <span>

#include "battle/ai/ai_state.h"

struct AiTransition {
    AiState from;
    AiEvent event;
    AiState to;
};

constexpr std::optional<AiState> findNextState(std::span<const AiTransition> table, AiState from, AiEvent event) {
    for (const AiTransition& row : table) {
        if (row.from == from && row.event == event) return row.to;
    }
    return std::nullopt;
}
