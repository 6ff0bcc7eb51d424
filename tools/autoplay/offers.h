// What the pages sell at this moment, and the greedy rule by which the automatic player picks among it.
#pragma once

#include <vector>

#include "hud/game_ui_bottom.h"
#include "progress/asset.h"

struct hxGameProgressData;

namespace autoplay {

struct Offer {
    BottomPage page;
    int board;
    Asset currency;
    long long price;
    double gain;  // A guess at the share by which it speeds the game up.
};

std::vector<Offer> listOffers(const hxGameProgressData& record, double soulsPerSecond);
bool isAffordable(const Offer& offer, const hxGameProgressData& record);
// The offer that will have paid for itself first, counting the time to save up for it. Null while saving.
const Offer* chooseOffer(const std::vector<Offer>& offers, const hxGameProgressData& record);

}  // namespace autoplay
