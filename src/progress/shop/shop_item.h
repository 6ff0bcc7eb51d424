// One row of the shop: how it is paid for and what it grants.
#pragma once

#include <string>

#include "progress/asset.h"

// The values below Cash are the wallet's slots.
enum class ShopCurrency : int {
    None = static_cast<int>(Asset::None),
    Gold = static_cast<int>(Asset::Gold),
    Intelligence = static_cast<int>(Asset::Intelligence),
    Heart = static_cast<int>(Asset::Heart),
    Soul = static_cast<int>(Asset::Soul),
    ConquestPoint = static_cast<int>(Asset::ConquestPoint),
    Cash = 100,  // real money, through the store
    Ad = 101,    // watching a video
};

enum class ShopItemType : int {
    None = -1,
    Gold = 0,
    Intelligence = 1,
    Heart = 2,       // param3: bonus items as "grade;count;grade;count..."
    Soul = 3,        // buy_size soul packs
    AttackBuff = 4,  // param3: "cool-down;duration"
    SpeedBuff = 5,   // param2: speed factor; param3: "cool-down;duration"
    ItemDraw = 6,    // param1: equip type; param2 to param3: grades; param4: percent for each grade
};

enum class AdNetwork : int {
    None = -1,
    Unity = 0,
    Admob = 1,
};

inline constexpr long long GET_BUY_SOUL_BASE_PRODUCT_SEC = 480;
inline constexpr long long MIN_BUY_BASE_SOUL = 2'500;
inline constexpr long long MAX_BUY_BASE_SOUL = 50'000'000;

// The fields from the sheet carry the names of their columns.
struct hxShopItem {
    int index = 0;
    std::string shop_sprite_id;
    ShopCurrency currency = ShopCurrency::Gold;
    float product_price = 0.0f;  // US dollars for a cash row, else an amount of the currency
    ShopItemType type = ShopItemType::Gold;
    int buy_size = 0;
    std::string param1;
    std::string param2;
    std::string param3;
    std::string param4;  // of a video row: its network
    std::string googleplay_pid;
    std::string card_id;

    // As reported by the store.
    float storePrice = 0.0f;
    std::string storeCurrencyCode;

    // The wallet slot that pays for the row, or Asset::None.
    Asset getPriceAsset() const;
    AdNetwork getViewAdType() const;
    // Seconds between two views; -1 unless this is a video row.
    int getAdViewRequireSec() const;
    int getBuffDuration() const;
    float getBuffSpeedUpRatio() const;
    long long getBuySoul() const;
};

ShopCurrency getShopCurrency(const std::string& name);
ShopItemType getShopItemType(const std::string& name);

// The soul in one soul pack, which grows with the player's quests and region.
long long getBaseBuySoulSize();
