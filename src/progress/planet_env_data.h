// The sky of the running conquest: the planet that hangs in it and the odds of each kind of weather.
#pragma once

#include <array>
#include <string>

namespace json {
class Value;
}

struct hxPlanetEnvData {
    static constexpr int kEnvTypeCount = 7;

    // Points above the battle field.
    struct HeightRange {
        float min = 336.0f;
        float max = 384.0f;

        bool operator==(const HeightRange&) const = default;
    };

    int planet = -1;
    float planetScale = 1.0f;
    HeightRange planetPos;
    std::array<float, kEnvTypeCount> envTypeRatio{};

    // Rolls a new sky; the more conquests, the more planets to draw from.
    void initPlanetEnvData(int conquerCount);
    int getRandomEnvIndex() const;

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxPlanetEnvData&) const = default;
};

// The planet's id in the object sheet; empty when there is no such planet.
std::string getPlanetObjectId(int planet);
