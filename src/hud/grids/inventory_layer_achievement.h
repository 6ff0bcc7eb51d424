// The achievements as boards: title, level marks, the next reward, a gauge and a claim button. The ids are achievement
// ids. The button is only a picture; the listener decides from where the board was tapped.
#pragma once

#include "hud/grids/inventory_common_layer.h"

class hxInventoryLayerAchievement : public hxInventoryCommonLayer {
public:
    /// The board without its button. `complete` tells whether every reward has been taken.
    static hxGxSprite* getAchievementBoard(int id, bool& complete);

protected:
    hxGxSprite* makeCellBg(int index) override;
};
