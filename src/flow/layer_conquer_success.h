// The end of a cycle: pays for the conquest, shows its figures under the world map, and resets the world for the next.
#pragma once

#include "hud/layer_zombie_message_listener.h"
#include "platform/render/color_layer.h"

class hxLayerConquerSuccess : public platform::ColorLayer, public hxLayerZombieMessageListener {
public:
    bool init();
    // Called once, right after the layer was added.
    void initLayer(bool isWin);

    void update(float dt) override;
    void clickZombieMessageOkButton(void* userData) override;

private:
    enum class Message { Conquest = 1, ExtraZombies };

    void addWorldMap(bool isWin);
    void initShowRewardAndInitConquer();
    void grantIntelligence();
    void recordBests();
    void reportToAnalytics() const;
    void initShowStatistics();
    void showMessage(Message message, const std::string& text);
    void initForConquerResetAndSave();
    int getAdditionalOpenedZombiesCount() const;

    int m_conquestRegion = -1;
    long long m_conquestSeconds = 0;
    float m_elapsed = 0;
    bool m_isResetDone = false;
};
