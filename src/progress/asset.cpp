/*
 * Turns the currency words of the data sheets into Asset values, and picks the sprite and sound
 * that go with a gain.
 */
#include "progress/asset.h"

#include "data/sheet_words.h"

Asset getGameResourceType(const std::string& name) {
    static constexpr SheetWord<Asset> kAssets[] = {
        {"gold", Asset::Gold}, {"intelligence", Asset::Intelligence}, {"heart", Asset::Heart},
        {"soul", Asset::Soul}, {"cp", Asset::ConquestPoint},
    };
    return findSheetWord(kAssets, name, Asset::None);
}

std::string getResourceSpriteIdForGain(Asset asset) {
    switch (asset) {
        case Asset::Intelligence: return "resource_2_attack";
        case Asset::Soul: return "effect_35";
        case Asset::ConquestPoint: return "";
        // Gold and Heart share this sprite, and so do None and the slots that name no currency.
        default: return "resource_1_attack";
    }
}

std::string getResourceSoundId(Asset asset) {
    return asset == Asset::Gold ? "sound/snd_eat_money" : "sound/snd_eat_item";
}
