// The waiting gifts, one to a row: sender, message, goods, time left and a receive button. The ids are positions in
// g_giftList. The button is only a picture; the listener decides from where the row was tapped.
#pragma once

#include "hud/grids/inventory_common_layer.h"

class hxInventoryLayerGift : public hxInventoryCommonLayer {
public:
    /// Where the receive button begins, in the row's design units.
    static constexpr float kReceiveButtonX = 490;

protected:
    hxGxSprite* makeCellBg(int index) override;
};
