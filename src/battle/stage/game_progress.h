// The idle half of the game: the spawn and quest timers, the play time and the auto-save.
#pragma once

#include "platform/scene/node.h"

class hxGameProgress : public platform::Node {
public:
    void initGameProgress();
    void startStage();

    // Whether the auto-save may run now.
    bool isCanSaveGame() const;
};
