/*
 * Builds what the play states share in two steps, first the stage holder and the top bar, then
 * progress and the back key, so a derived state can add its own bars in between.
 */
#include "flow/states/state_play.h"

#include "engine/screen.h"
#include "flow/bgm.h"
#include "flow/game.h"
#include "hud/game_ui_top.h"
#include "hud/layer_game.h"

using namespace platform;

void hxStatePlay::initStageAndTopBar() {
    hxBGM::getInstance()->stop();
    hxGame::getInstance()->initShowDebugInfo(this);

    auto* stageHolder = create<hxLayerGame>();
    addChild(stageHolder);
    g_layerGame = stageHolder;

    auto* topBar = create<hxGameUiTop>();
    // Joined to the tree first, so that the bar has its parent when initGameUi runs.
    addChild(topBar, kBarZ);
    topBar->initGameUi();
}

void hxStatePlay::initProgressAndKeys() {
    hxGame::getInstance()->initGameProgress(this);
    addListener({.onKeyReleased = [this](Key key) { onKeyReleased(key); }});
}

void hxStatePlay::onKeyReleased(Key key) {
    if (isBackButton(key)) hxGame::getInstance()->clickBackButton(this);
}
