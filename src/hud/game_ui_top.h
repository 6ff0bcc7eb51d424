// The upper part of the play screen, in stages and dungeons alike: the read-outs, the side buttons with their new
// marks, the walking gift box, and the amounts that float up as they are gained.
#pragma once

#include <vector>

#include "hud/new_mark.h"
#include "platform/scene/layer.h"

namespace platform {
class MenuItem;
}

class hxGameResourceData;
class hxLayerEarthPopulation;
class hxLayerGameResource;
class hxRandomGiftBoxInMenu;

class hxGameUiTop : public platform::Layer {
public:
    // The menu ids of the side buttons. Released builds have no button for the test page.
    enum class Button { Settings, Message, Ranking, Achievement, TestPage = 100 };

    hxGameUiTop();

    void initGameUi();
    void update(float dt) override;

    // Has the conquest gauge follow the player's record.
    void updatePopulationInfo();
    void showAddResourceEffect(const hxGameResourceData& gained);
    hxLayerGameResource* getLayerGameResource() const { return m_resourceBar; }

    void menuCallback(platform::MenuItem* sender);
    void spawnRandomGiftBox();

private:
    void initInfoUi();
    void initMenu();
    // Where a developer build adds its way to the test page.
    void initTestPage() {}

    void updateSubMenuNewMark(float dt);
    void updateShowRandomGiftBox(float dt);
    void updateRandomGiftBox(float dt);
    void showGain(platform::Vec2 rowCorner, long long amount);

    hxLayerEarthPopulation* m_populationGauge = nullptr;
    hxLayerGameResource* m_resourceBar = nullptr;
    NewMark m_messageMark;
    NewMark m_achievementMark;
    NewMarkTimer m_newMarkTimer;
    std::vector<hxRandomGiftBoxInMenu*> m_giftBoxes;
};

// Null outside the game and dungeon states.
inline platform::Weak<hxGameUiTop> g_gameUiTop;
