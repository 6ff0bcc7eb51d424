/*
 * Builds the battlefield and answers questions about what the screen shows of it. initGameMap
 * loads the stage's tiles into m_mapData, chooses the weather, and then lays out tiles, weather
 * layer, planet, scenery and sky. Those later steps read their size, colour and pictures from
 * m_mapData, so it has to be complete before they run. The stage's progress is attached by a call
 * of its own, and object tiles become units through createTileObject.
 */
#include "battle/map/game_map.h"

#include <cmath>

#include "battle/map/game_map_layer_bg.h"
#include "battle/map/tmx_map_creator.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "data/env_data_manager.h"
#include "data/game_object_manager.h"
#include "engine/draw_order.h"
#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/node_tree.h"
#include "engine/sprites/effects.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/game.h"
#include "online/network.h"
#include "platform/actions/actions.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

using namespace platform;

namespace {

// From back to front: the sky, the map node, the planet at 90, and then the weather layer at 100,
// which passes in front of the planet.
constexpr int kSkyZ = -10;
constexpr int kMapNodeZ = -1;
constexpr int kPlanetZ = 90;
constexpr int kBackgroundBelowOrnaments = 85;

constexpr float kLogicalScreenWidth = 960;
constexpr float kOutOfScreenMargin = 100;  // Map points.
constexpr int kBackgroundsToEachSide = 8;
constexpr int kEnvExtraColumns = 12;
constexpr float kPlanetOvershoot = 384;
constexpr float kPlanetSecondsPerPoint = 0.5f;

constexpr int kClearEnv = 0;
constexpr int kPlainRainEnv = 3;

struct Weather {
    int envIndex = kClearEnv;
    bool showPlanet = false;
};

hxMapData loadTileMap(const std::string& file) {
    hxMapData map;
    map.setLayerZOrderMap(
        {{"env", {100}}, {"planet", {kPlanetZ}}, {"deco", {10'010}}, {"base", {10'020}}, {"object", {210'000'000}}});
    map.loadMapDataFromFile(file);
    return map;
}

const hxPlanetEnvData& getPlanetEnv() {
    return playerRecord().planetEnvData;
}

// Some lands have a kind of rain of their own.
int getRainEnv(const std::string& tileSet) {
    if (tileSet == "tile_7") return 4;
    if (tileSet == "tile_8") return 1;
    if (tileSet == "tile_9") return 2;
    return kPlainRainEnv;
}

// A stage that names no weather draws one by the odds of the running conquest.
Weather chooseWeather(const hxStageData& stage) {
    // A weather that the stage names comes without a planet.
    if (stage.bgEnv >= 0) return {.envIndex = stage.bgEnv};

    int envIndex = getPlanetEnv().getRandomEnvIndex();
    // All rains count as the plain one while the planet is decided. The land's own rain is put in
    // only afterwards: a rainy draw on "tile_7" asks about environment 3 and returns 4.
    if (isEnvTypeRain(envIndex)) envIndex = kPlainRainEnv;
    const bool showPlanet =
        hxEnvDataManager::getInstance()->getEnvData(envIndex).isNeedShowPlanet(getPlanetEnv().planet);

    // These two lands stay clear whatever was drawn, but the answer about the planet still comes
    // from the draw.
    if (stage.tileSet == "tile_0" || stage.tileSet == "tile_3") envIndex = kClearEnv;
    if (isEnvTypeRain(envIndex)) envIndex = getRainEnv(stage.tileSet);
    return {envIndex, showPlanet};
}

}  // namespace

hxGameMap::hxGameMap() : m_objectManager(std::make_unique<hxAppObjectManager>()) {
    // Done on construction, so that whatever is created during initGameMap can already find its
    // map.
    hxGame::getInstance()->setCurrentGameMap(this);
}

// The hub's handle empties by itself.
hxGameMap::~hxGameMap() = default;

void hxGameMap::initGameMap(const hxStageData& stage) {
    // A global outlives the map, so each battle has to start it from zero.
    g_foundationEffectSize = 0;
    setAnchorPoint(kAnchorBottomLeft);

    const int columns = stage.mapWidth + HUMAN_SPAWN_LEFT_GAP + 1;
    loadStageMap(stage, columns);
    // An empty node that only carries the map's size in pixels.
    auto* extent = create<Node>();
    extent->setContentSize({static_cast<float>(m_mapData.pixelWidth), static_cast<float>(m_mapData.pixelHeight)});
    initMap(extent, kMapNodeZ);

    const Weather weather = chooseWeather(stage);
    const std::string weatherSky = hxEnvDataManager::getInstance()->getEnvData(weather.envIndex).backcolorId;
    // The weather's sky replaces the stage's own, if it has one. This belongs after loadStageMap,
    // which writes the same field, and before initBg, which reads it.
    if (!weatherSky.empty()) m_mapData.backcolor = weatherSky;

    hxTmxMapCreator::createTmxMap(this, m_mapData);
    initEnvLayer(m_mapData, weather.envIndex, columns);
    if (weather.showPlanet) initShowPlanet();
    initBg();

    setReceiveEvent();
    scheduleUpdate();
}

void hxGameMap::initStageProgress(const hxStageData& stage) {
    m_stageProgress = create<hxStageProgress>();
    addChild(m_stageProgress.get());
    m_stageProgress->initStage(stage);
}

// A region's map file is a template of rows, which the stage stretches to its width and dresses in its tile set.
void hxGameMap::loadStageMap(const hxStageData& stage, int columns) {
    m_mapData = loadTileMap(stage.mapFile + ".tmx");
    // A dungeon keeps the width of its file.
    if (!stage.isDungeon) m_mapData.resizeWidth(columns, true);
    m_mapData.background = stage.background;
    m_mapData.backcolor = stage.backcolorId;
    m_mapData.tileSet = stage.tileSet;
    for (hxMapLayer& layer : m_mapData.layers) {
        layer.overrideImage = true;
        layer.imageName = stage.tileSet + ".png";
    }
}

void hxGameMap::initEnvLayer(const hxMapData& stageMap, int envIndex, int stageColumns) {
    if (envIndex < 0) return;
    hxMapData env = loadTileMap(hxEnvDataManager::getInstance()->getEnvData(envIndex).file);
    const int columns = stageColumns + kEnvExtraColumns;
    // The layer is only ever narrowed, and the clear one keeps its full width.
    if (envIndex != kClearEnv && columns < env.width) env.resizeWidth(columns, false);

    // Negative when the layer is wider than the stage, which makes it hang over equally on both
    // sides: 3000 against 3400 gives -200.
    const int centringOffset = (stageMap.pixelWidth - env.pixelWidth) / 2;
    env.layerOffsetX = static_cast<float>(centringOffset);
    env.layerOffsetY = 0;
    hxTmxMapCreator::createTmxMap(this, env);
}

void hxGameMap::initShowPlanet() {
    const hxPlanetEnvData& env = getPlanetEnv();
    if (env.planet < 0) return;
    hxGxSprite* planet = hxSpriteManager::getInstance()->makeGxsprite(getPlanetObjectId(env.planet));
    if (!planet) return;

    // Starts in the left two thirds, which leaves it a way to drift to the right.
    const int x = hxLib::nextRandom(0, 2 * m_mapData.pixelWidth / 3);
    const int height = hxLib::nextRandom(truncateTo<int>(env.planetPos.min), truncateTo<int>(env.planetPos.max));
    planet->setAnchorPoint(kAnchorCentre);
    planet->setScale(env.planetScale);
    planet->setPosition(static_cast<float>(x), getFieldPosInMap() + static_cast<float>(height));
    addChild(planet, kPlanetZ);

    const auto width = static_cast<float>(m_mapData.pixelWidth);
    // The time depends on the map's width alone, so a planet that starts further left moves
    // faster. A map 2000 wide takes 1000 seconds, and the planet ends at 2384, past the right
    // edge.
    planet->runAction(act::moveTo(width * kPlanetSecondsPerPoint, {width + kPlanetOvershoot, planet->getPositionY()}));
}

void hxGameMap::initBg() {
    // Seventeen copies in a row, the middle one starting at the map's left edge. They all use the
    // same picture, so if it is missing the first pass ends the loop.
    for (int i = -kBackgroundsToEachSide; i <= kBackgroundsToEachSide; ++i) {
        hxGxSprite* scenery = hxSpriteManager::getInstance()->makeGxsprite(m_mapData.background);
        if (!scenery) break;
        scenery->setAnchorPoint(kAnchorBottomLeft);
        scenery->setPosition(static_cast<float>(i) * scenery->getContentSize().width, getFieldPosInMap());
        addChild(scenery, getOrnamentZOrder(scenery->getPosition()) - kBackgroundBelowOrnaments);
    }

    auto* sky = create<hxGameMapLayerBg>();
    sky->initBg(m_mapData.backcolor);
    addChild(sky, kSkyZ);
}

hxDefaultObject* hxGameMap::createTileObject(const hxMapData& map, int /*layer*/, const hxTileSetData& tileSet,
                                             int column, int row) {
    // Plain tiles make no unit and give null.
    if (!tileSet.isObject) return nullptr;
    // Rows count down from the top while y grows upward. On a map 640 high with tiles of 64, row 0
    // lies at 576 and row 9 at 0. This is the tile's lower left corner.
    const Vec2 position{static_cast<float>(column * map.tileWidth) + map.layerOffsetX,
                        static_cast<float>(map.pixelHeight - (row + 1) * map.tileHeight) + map.layerOffsetY};

    auto* object = create<hxDefaultObject>();
    addChild(object);
    object->setGrade(1);
    object->setLevel(1);
    object->initObject(hxGameObjectManager::getInstance()->getGameObjectData(tileSet.objectId), kAnyFaction, position);
    object->updateDrawPriority();
    if (object->isOrnament()) {
        // The position is a corner of the tile, so an ornament is anchored by its corner to cover
        // that tile.
        object->setAnchorPoint(kAnchorBottomLeft);
        if (hxGxSprite* sprite = object->getSprite()) sprite->setAnchorPoint(kAnchorBottomLeft);
    }
    return object;
}

Size hxGameMap::getScreenSize() const {
    // The width is fixed, and only the height follows the window and the zoom: 640 at a scale of
    // 0.75 gives 853.
    return {kLogicalScreenWidth, std::trunc(hxEngineRoot::getInstance()->getWindowSize().y / getScale())};
}

bool hxGameMap::isOutOfScreen(const hxObject* object) const {
    const Vec2 onScreen = getScreenPosByMapPos(object->getPos());
    const hxGxSprite* sprite = object->getSprite();
    // An object without a sprite is tested as a single point.
    const hxRect<float> rect = sprite ? sprite->getCollisionRect(onScreen, object->getScale())
                                      : hxRect<float>{onScreen.x, onScreen.y, onScreen.x, onScreen.y};
    const Vec2 window = hxEngineRoot::getInstance()->getWindowSize();
    // The margin is in map points and the test in window points, so it shrinks with the zoom: 50
    // at a scale of 0.5.
    const float margin = getScale() * kOutOfScreenMargin;
    // There is no test against the lower edge, so an object below the window still counts as on
    // screen.
    return rect.x2 < -margin || rect.x1 > window.x + margin || rect.y1 > window.y + margin;
}

void hxGameMap::pauseGame() {
    pauseRecursive(this);
}

void hxGameMap::resumeGame() {
    resumeRecursive(this);
}

// The camera's own update is left out on purpose: the battlefield does not glide after a flick.
void hxGameMap::update(float dt) {
    hxNetwork::getInstance()->update(dt);
}
