/*
 * Decides by chance whether a planet is seen in an environment, and tells rain environments by
 * their index range.
 */
#include "data/env_data.h"

#include "engine/lib.h"

namespace {

constexpr int kFirstRainEnv = 1;
constexpr int kLastRainEnv = 4;
constexpr int kAnyPlanet = -1;

// The skies in which a planet can be seen.
struct PlanetSky {
    int env;
    int planetKind;
    int hiddenPercent;
};
constexpr PlanetSky kPlanetSkies[] = {{0, kAnyPlanet, 20}, {1, 2, 50}, {4, 3, 50}, {5, kAnyPlanet, 40}};

}  // namespace

// The first fitting sky decides. In environment 1 only planet kind 2 can appear, hidden 50 times
// in 100; an environment without an entry shows none.
bool hxEnvData::isNeedShowPlanet(int planetKind) const {
    for (const PlanetSky& sky : kPlanetSkies) {
        if (sky.env == index && (sky.planetKind == kAnyPlanet || sky.planetKind == planetKind)) {
            return !hxLib::isMatchProbability(sky.hiddenPercent);
        }
    }
    return false;
}

bool isEnvTypeRain(int envType) {
    return envType >= kFirstRainEnv && envType <= kLastRainEnv;
}
