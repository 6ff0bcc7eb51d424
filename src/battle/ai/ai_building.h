// The mind of a tower or an armed building: it waits, aims and attacks, and never goes after an enemy.
#pragma once

#include "battle/ai/ai_base.h"

class hxAiBuilding : public hxAiBase {
public:
    using hxAiBase::hxAiBase;

    void setEvent(AiEvent event) override;
};
