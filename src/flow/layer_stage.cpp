/*
 * Puts a stage together in initStage: the map is created and filled from g_currentStageData,
 * placed on the screen and given its controls, and then the stage is started. The layer must
 * already have a parent, because the touch layer is added beside it.
 */
#include "flow/layer_stage.h"

#include "battle/map/game_map.h"
#include "battle/stage/game_progress.h"
#include "battle/stage/stage_progress.h"
#include "data/map/map_data.h"
#include "flow/game.h"
#include "hud/game_ui.h"
#include "hud/game_ui_dungeon_bottom.h"
#include "hud/play_layout.h"

using namespace platform;

namespace {

constexpr int kDungeonBarZ = 9999;
constexpr int kTouchLayerZ = 10000;

}  // namespace

hxLayerStage::hxLayerStage() {
    g_layerStage = this;
}

void hxLayerStage::initStage() {
    auto* map = create<hxGameMap>();
    addChild(map);
    map->initGameMap(g_currentStageData);
    map->initStageProgress(g_currentStageData);
    placeMap(*map);
    addControls(map->getCurrentStageProgress()->getCurrentStageData().isDungeon);
    hxGame::getInstance()->getCurrentGameProgress()->startStage();
}

void hxLayerStage::placeMap(hxGameMap& map) const {
    const Size window = getContentSize();
    const float scale = map.getScale();
    const auto width = static_cast<float>(map.getMapData().width * map.getMapData().tileWidth);
    // Centres the map: one 2000 wide at a scale of 0.5 in a window of 720 starts at 360 - 500 =
    // -140.
    map.setPosition(window.width * 0.5f - width * scale * 0.5f,
                    getFieldLineY() - static_cast<float>(getFieldPosInMap()) * scale);
    map.setMoveMapOption(hxWindowMap::kMoveHorizontally);
}

void hxLayerStage::addControls(bool isDungeon) {
    auto* touchLayer = create<hxGameUi>();
    // A child of the parent, so removing this layer does not remove it.
    getParent()->addChild(touchLayer, kTouchLayerZ);
    touchLayer->initGameUi();
    if (!isDungeon) return;

    auto* dungeonBar = create<hxGameUiDungeonBottom>();
    addChild(dungeonBar, kDungeonBarZ);
    dungeonBar->initGameUiDungeonBottom();
}
