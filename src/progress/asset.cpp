#include "progress/asset.h"

Asset getGameResourceType(const std::string& name) {
    if (name == "gold") return Asset::Gold;
    if (name == "intelligence") return Asset::Intelligence;
    if (name == "heart") return Asset::Heart;
    if (name == "soul") return Asset::Soul;
    if (name == "cp") return Asset::ConquestPoint;
    return Asset::None;
}

std::string getResourceSpriteIdForGain(Asset asset) {
    switch (asset) {
        case Asset::Intelligence: return "resource_2_attack";
        case Asset::Soul: return "effect_35";
        case Asset::ConquestPoint: return "";
        default: return "resource_1_attack";
    }
}

std::string getResourceSoundId(Asset asset) {
    return asset == Asset::Gold ? "sound/snd_eat_money" : "sound/snd_eat_item";
}
