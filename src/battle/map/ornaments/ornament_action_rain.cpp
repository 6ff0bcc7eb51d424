/*
 * Releases showers of sprites that fall, fade and vanish. init reads the settings and starts the
 * timer; update counts it down, calls makeRain once for each drop of a shower and draws the next
 * interval. A drop is added to the map rather than to the owner, so it falls straight down while
 * the owner moves on. Its own action sequence removes it, so no list of drops is kept.
 */
#include "battle/map/ornaments/ornament_action_rain.h"

#include <algorithm>
#include <cmath>

#include "battle/map/game_map.h"
#include "battle/unit/default_object.h"
#include "engine/draw_order.h"
#include "engine/lib.h"
#include "engine/sprites/sprite_manager.h"
#include "engine/string_helper.h"
#include "flow/game.h"
#include "platform/actions/actions.h"
#include "platform/base/numeric.h"

using namespace platform;

namespace {

constexpr std::size_t kParameterCount = 8;
constexpr int kMinSpeedPercent = 90;
constexpr int kMaxSpeedPercent = 110;
// Where a drop starts, from the cloud's position.
constexpr int kSpread = 60;
constexpr int kMinStartHeight = 85;
constexpr int kMaxStartHeight = 105;

float drawWhole(int min, int max) {
    return static_cast<float>(hxLib::nextRandom(min, max));
}

}  // namespace

// The random draw gives whole numbers, so the range is scaled up and back: 0.1 to 0.5 is drawn as
// 10 to 50 and returned in steps of 0.01.
float hxOrnamentActionRain::drawHundredths(const Range<float>& range) {
    return drawWhole(truncateTo<int>(range.min * 100), truncateTo<int>(range.max * 100)) * 0.01f;
}

void hxOrnamentActionRain::init() {
    const auto* owner = static_cast<hxDefaultObject*>(getParents());
    const std::vector<std::string> values = hxLib::Tokenize(owner->getGameObjectData().aiParam2, ";");
    // Four pairs of minimum and maximum, taken all or none: "2;4;0.2;0.6;0.5;1;3;6" means 2 to 4
    // drops every 0.2 to 0.6 seconds. Any other count leaves every default in place.
    if (values.size() == kParameterCount) {
        const auto real = [&values](int i) { return hxStringHelper::parseFloat(values[i]); };
        m_drops = {hxStringHelper::parseInt(values[0]), hxStringHelper::parseInt(values[1])};
        m_interval = {real(2), real(3)};
        m_scale = {real(4), real(5)};
        m_fallTiles = {truncateTo<int>(real(6)), truncateTo<int>(real(7))};
    }
    // The defaults need this too; with the timer at zero the first update would already rain.
    m_timer = drawHundredths(m_interval);
}

void hxOrnamentActionRain::update(float dt) {
    m_timer -= dt;
    if (m_timer > 0) return;
    for (int drops = hxLib::nextRandom(m_drops.min, m_drops.max); drops > 0; --drops) {
        makeRain();
    }
    // Time overrun is dropped, so an update releases at most one shower, however long dt is.
    m_timer = drawHundredths(m_interval);
}

void hxOrnamentActionRain::makeRain() {
    const auto* owner = static_cast<hxDefaultObject*>(getParents());
    hxGxSprite* drop = hxSpriteManager::getInstance()->makeGxsprite(owner->getGameObjectData().spriteId + "_attack");
    if (!drop) return;
    drop->setScale(drawHundredths(m_scale));
    const float speed = owner->getMoveSpeed() * drawWhole(kMinSpeedPercent, kMaxSpeedPercent) * 0.01f;

    const auto side = static_cast<float>(hxLib::getRandomSign());
    const Vec2 start =
        owner->getPos() + Vec2{side * drawWhole(0, kSpread), drawWhole(kMinStartHeight, kMaxStartHeight)};
    // Tiles become points before the draw, so a fall of 3 to 6 tiles can be any whole number from
    // 144 to 288.
    const float fall = drawWhole(m_fallTiles.min * DEFAULT_TILE_WIDTH, m_fallTiles.max * DEFAULT_TILE_WIDTH);
    hxGameMap* map = hxGame::getInstance()->getCurrentGameMap();
    const auto ground = static_cast<float>((BOTTOM_TILE_SIZE + 1) * map->getMapData().tileHeight);
    // The ground cuts a fall short: with 48-point rows it lies at 26 * 48 = 1248, so a drop from
    // 1500 that draws 288 stops there instead of at 1212.
    const Vec2 end{start.x, std::max(start.y - fall, ground)};
    // Drops that never arrive would pile up for ever.
    const float seconds = speed > 0 ? std::abs(end.y - start.y) / speed : 0;

    drop->setPosition(start);
    // Fall and fade share one duration, so the drop is fully transparent on arrival, and only then
    // removed.
    drop->runAction(
        act::sequence({act::together({act::moveTo(seconds, end), act::fadeTo(seconds, 0)}), act::removeSelf()}));
    map->addChild(drop, getCloudZOrder(start) - 1);
}
