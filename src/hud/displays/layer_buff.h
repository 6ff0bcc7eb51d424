// Shows the attack buff and the speed-up with the time that they have left. It is also what counts them down, and what
// makes the game run faster while the speed-up lasts.
#pragma once

#include <string>

#include "platform/scene/layer.h"

namespace platform {
class Label;
class MenuItem;
}  // namespace platform

class hxLayerBuff : public platform::Layer {
public:
    bool init();
    void update(float dt) override { updateBuffInfo(dt); }
    void menuCallback(platform::MenuItem* sender);

private:
    struct Icon {
        platform::Node* picture = nullptr;
        platform::Label* time = nullptr;

        void showRemaining(float seconds) const;
    };

    void initLayer();
    Icon addIcon(const std::string& spriteId, int column);
    // Builds the speed-up's icon anew, with the current multiplier on it.
    void updateSprBuffSpeedUp();

    void updateBuffInfo(float dt);
    void updateBuffAttackUp(float realSeconds);
    void updateBuffSpeedUp(float realSeconds);

    Icon m_attack;
    Icon m_speedUp;
};
