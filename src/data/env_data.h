#pragma once

#include <string>

// One row of the environment sheet: the weather and sky behind a battle.
struct hxEnvData {
    // Rolled anew at each call.
    bool isNeedShowPlanet(int planetKind) const;

    int index = 0;
    std::string file;  // The tile map of the environment layer.
    std::string backcolorId;
};

bool isEnvTypeRain(int envType);
