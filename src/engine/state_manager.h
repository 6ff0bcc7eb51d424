// Holds the name of the game's current state, such as "st_loading".
#pragma once

#include <string>

#include "engine/singleton.h"

class hxStateManager : public hxSingleton<hxStateManager> {
public:
    void setCurrentState(const std::string& name) { m_currentState = name; }
    const std::string& getCurrentState() const { return m_currentState; }

private:
    std::string m_currentState;
};
