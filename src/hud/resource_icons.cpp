/*
 * Finds the sprite names of a currency's two plates, one for play and one for the shop, by
 * searching a small table.
 */
#include "hud/resource_icons.h"

namespace {

struct Plates {
    Asset asset;
    const char* play;
    const char* shop;
};

constexpr Plates kPlates[] = {
    {Asset::Gold, "playui/playui_17", "ui/ui_424"},  {Asset::Intelligence, "playui/playui_18", "ui/ui_425"},
    {Asset::Heart, "playui/playui_19", "ui/ui_428"}, {Asset::Soul, "playui/playui_72", "ui/ui_429"},
    {kStoreMoney, "playui/playui_100", "ui/ui_427"},
};
// Returned only after the search has failed, so its own asset is not compared.
constexpr Plates kOtherPlates{Asset::None, "playui/playui_17", "ui/playui_17"};

const Plates& platesOf(Asset asset) {
    for (const Plates& plates : kPlates) {
        // The first match wins, so a second row for an asset would go unused.
        if (plates.asset == asset) return plates;
    }
    return kOtherPlates;
}

}  // namespace

std::string getResourceSpriteIdByResourceType(Asset asset) {
    return platesOf(asset).play;
}

std::string getShopResourceSpriteIdByResourceType(Asset asset) {
    return platesOf(asset).shop;
}
