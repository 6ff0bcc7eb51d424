/*
 * Rolls the sky of a conquest and saves it. The conquest count decides the planet's size, its
 * height band and the weights from which the planet is drawn. The chosen planet's weather weights
 * are then copied into the record, and getRandomEnvIndex draws from that copy, so a loaded sky
 * keeps the odds it was saved with.
 */
#include "progress/planet_env_data.h"

#include <vector>

#include "engine/game_math.h"
#include "engine/lib.h"
#include "progress/json_fields.h"

namespace {

struct Planet {
    const char* objectId;
    std::array<float, hxPlanetEnvData::kEnvTypeCount> envTypeRatio;
};

// The position in this table is the saved planet number, so reordering the rows would change the
// planet of existing saves. The weights of each row add up to 100.
constexpr std::array<Planet, 4> kPlanets = {{
    {"object_39", {70, 0, 0, 10, 10, 5, 5}},
    {"object_42", {80, 0, 0, 5, 10, 5, 0}},
    {"object_43", {70, 20, 0, 0, 0, 5, 5}},
    {"object_51", {60, 0, 0, 0, 20, 10, 10}},
}};

// Planets hang at whole multiples of this, anywhere in a band two steps high.
constexpr float kHeightStep = 48.0f;
constexpr float kHeightBand = 2 * kHeightStep;

// Entry i is the weight of kPlanets[i], so no list may be longer than that table. A shorter list
// keeps the later planets out: 5 conquests give {60, 40}, which leaves only the first two.
std::vector<float> getPlanetWeights(int conquerCount) {
    if (conquerCount <= 0) return {100};
    if (conquerCount == 1) return {0, 100};
    if (conquerCount <= 10) return {60, 40};
    if (conquerCount <= 30) return {50, 30, 20};
    return {40, 30, 20, 10};
}

// Larger planets hang higher, to stay clear of the battle.
int getLowestHeightStep(int scalePercent) {
    if (scalePercent >= 90) return 7;
    if (scalePercent >= 75) return 6;
    return 5;
}

}  // namespace

void hxPlanetEnvData::initPlanetEnvData(int conquerCount) {
    if (conquerCount <= 0) {
        planetScale = 0.5f;
        planetPos = {240.0f, 336.0f};
    } else if (conquerCount == 1) {
        planetScale = 1.0f;
        planetPos = {336.0f, 384.0f};
    } else {
        const int scalePercent = hxLib::nextRandom(40, 100);
        const int lowestStep = getLowestHeightStep(scalePercent);
        planetScale = static_cast<float>(scalePercent * 0.01);
        // A scale roll of 80 gives a lowest step of 6. If the height roll then gives 6, the band
        // runs from 288 to 384.
        planetPos.min = kHeightStep * static_cast<float>(hxLib::nextRandom(lowestStep, lowestStep + 1));
        planetPos.max = planetPos.min + kHeightBand;
    }
    planet = getRandomTypeInList(getPlanetWeights(conquerCount));
    envTypeRatio = kPlanets[planet].envTypeRatio;
}

int hxPlanetEnvData::getRandomEnvIndex() const {
    return getRandomTypeInList({envTypeRatio.begin(), envTypeRatio.end()});
}

json::Value hxPlanetEnvData::makeJsonValue() const {
    return json::Object{
        {"planet", planet},
        {"planetScale", planetScale},
        {"planetPos.min", planetPos.min},
        {"planetPos.max", planetPos.max},
        {"env_type_ratio", makeJsonArray(envTypeRatio)},
    };
}

void hxPlanetEnvData::initFromJsonValue(const json::Value& value) {
    *this = {};
    // The record was reset first, so a missing field falls back to its default and not to the
    // previous sky.
    planet = value["planet"].asInt(planet);
    planetScale = value["planetScale"].asFloat(planetScale);
    planetPos.min = value["planetPos.min"].asFloat(planetPos.min);
    planetPos.max = value["planetPos.max"].asFloat(planetPos.max);
    const json::Array& ratios = value["env_type_ratio"].asArray();
    // A longer list would be written past the end of the array, so it is ignored and the weights
    // stay zero. A shorter one fills the front and leaves zeros behind it.
    if (ratios.size() > envTypeRatio.size()) return;
    for (std::size_t i = 0; i < ratios.size(); ++i)
        envTypeRatio[i] = static_cast<float>(ratios[i].asInt());
}

std::string getPlanetObjectId(int planet) {
    return planet >= 0 && planet < std::ssize(kPlanets) ? kPlanets[planet].objectId : "";
}
