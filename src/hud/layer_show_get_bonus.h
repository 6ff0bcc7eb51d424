// Shows the rewards that the player has just gained, each on a turning glow. It blocks every touch, and removes itself
// after a while or at a tap.
#pragma once

#include <vector>

#include "hud/bonus_data.h"
#include "platform/scene/layer.h"

class hxGxSprite;

class hxLayerShowGetBonus : public platform::Layer {
public:
    // Only the first nine rewards are shown.
    void initShow(const std::vector<hxBonusData>& rewards, float seconds);
    void update(float dt) override;
    void endAnimation() { removeFromParent(); }

private:
    void addReward(const hxBonusData& reward, int index, platform::Vec2 position);
    void onTouchEnded();

    float m_elapsedSeconds = 0;
    float m_remainingSeconds = 3;
};

// Makes a display, adds it to the parent (to the running scene when that is null) and starts it.
void showRewards(const std::vector<hxBonusData>& rewards, float seconds, platform::Node* parent = nullptr,
                 int zOrder = 0);

// The icon of one reward; null for an unknown type or a negative amount.
hxGxSprite* getBonusSprite(const hxBonusData& reward);
