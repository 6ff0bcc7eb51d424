// The game's currencies, numbered as the slots of a wallet or a price.
#pragma once

#include <array>
#include <string>

enum class Asset : int {
    None = -1,
    Gold = 0,
    Intelligence = 1,
    Heart = 2,
    Soul = 3,
    ConquestPoint = 4,
};

inline constexpr int kAssetSlotCount = 8;

// Every slot in order. The last three name no currency, but are summed, compared and saved.
inline constexpr std::array<Asset, kAssetSlotCount> kAssetSlots = {
    Asset::Gold, Asset::Intelligence, Asset::Heart, Asset::Soul, Asset::ConquestPoint, Asset{5}, Asset{6}, Asset{7},
};

// The asset that a sheet cell names, or Asset::None.
Asset getGameResourceType(const std::string& name);

// The sprite that bursts out, and the sound that plays, where an asset is gained.
std::string getResourceSpriteIdForGain(Asset asset);
std::string getResourceSoundId(Asset asset);
