#include "hud/layer_loading.h"

#include "engine/ui/layout.h"
#include "flow/game.h"
#include "flow/layer_stage.h"
#include "hud/play_layout.h"

using namespace platform;

namespace {

constexpr int kNamesPerFrame = 3;

// The face stands where nothing covers it: in the sky, or in a dungeon, which has no page below, near the foot.
constexpr float kDungeonFaceLine = 236;
constexpr float kFaceBelowLine = 40;

}  // namespace

bool hxLayerLoading::init() {
    if (!ColorLayer::init(withAlpha(kBlack))) return false;
    initShowLoading();
    scheduleUpdate();
    return true;
}

void hxLayerLoading::initShowLoading() {
    const float s = ui::scale();
    const Size window = ui::windowSize();
    const float faceLine = g_currentStageData.isDungeon ? kDungeonFaceLine * s : window.height - kSkyHeight / 2 * s;

    ui::addSprite(this, "loading/loading_6", {.at = window.centre(), .scale = s});
    ui::addSprite(this, "loading_face",
                  {.at = {window.centre().x, faceLine - kFaceBelowLine * s}, .anchor = kAnchorCentre, .scale = s});
}

void hxLayerLoading::addLoadingSprites(const std::string& name) {
    if (!name.empty()) m_pendingNames.insert(name);
}

void hxLayerLoading::startLoading() {
    m_loadList.assign(m_pendingNames.begin(), m_pendingNames.end());
    m_pendingNames.clear();
    m_loadedCount = 0;
    m_phase = m_loadList.empty() ? Phase::Ended : Phase::Starting;
}

void hxLayerLoading::updateLoading(float /*dt*/) {
    if (m_phase == Phase::Loading) loadNextBatch();
    // The first frame loads nothing, so that the cover is on screen before the work begins.
    if (m_phase == Phase::Starting) m_phase = Phase::Loading;
}

void hxLayerLoading::loadNextBatch() {
    hxGame* game = hxGame::getInstance();
    for (int i = 0; i < kNamesPerFrame; ++i) {
        if (m_loadedCount == m_loadList.size()) {
            m_phase = Phase::Ended;
            return;
        }
        const std::string& name = m_loadList[m_loadedCount++];
        game->loadSpriteToMemory(name);
        game->addSpriteForRemoveAfterStageEnd(name);
    }
}
