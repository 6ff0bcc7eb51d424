/*
 * Records a sky colour looked up by sprite name, then lays copies of that sprite side by side
 * along the field line; the colour is stored first, so it holds even when the sprite cannot be
 * made.
 */
#include "battle/map/game_map_layer_bg.h"

#include <algorithm>

#include "battle/map/map_metrics.h"
#include "engine/sprites/sprite_manager.h"

using namespace platform;

namespace {

struct Sky {
    std::string_view name;
    Color3B color;
};

constexpr Sky kSkies[] = {
    {"background/backcolor_0", {183, 229, 238}}, {"background/backcolor_1", {164, 207, 165}},
    {"background/backcolor_2", {141, 104, 59}},  {"background/backcolor_3", {255, 221, 102}},
    {"background/backcolor_4", {132, 254, 216}}, {"background/backcolor_5", {74, 181, 193}},
    {"background/backcolor_6", {80, 52, 102}},   {"background/backcolor_7", {62, 255, 255}},
    {"background/backcolor_8", {167, 50, 52}},   {"background/backcolor_9", {92, 239, 199}},
};

// Seventeen strips in all: their left edges run from -8 * 512 = -4096 to 4096.
constexpr int kStripsToEachSide = 8;
constexpr float kStripWidth = 512;
constexpr float kStripStretch = 8;

}  // namespace

hxColorF hxGameMapLayerBg::getBackgroundColor(std::string_view name) {
    const Sky* sky = std::ranges::find(kSkies, name, &Sky::name);
    // An unknown name makes the search return the table's end, which must not be read, so the
    // array's own first entry stands in.
    const Color3B color = (sky != std::end(kSkies) ? sky : kSkies)->color;
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f};
}

void hxGameMapLayerBg::initBg(const std::string& name) {
    m_skyColor = getBackgroundColor(name);
    for (int i = -kStripsToEachSide; i <= kStripsToEachSide; ++i) {
        hxGxSprite* strip = hxSpriteManager::getInstance()->makeGxsprite(name);
        if (!strip) return;
        strip->setAnchorPoint(kAnchorBottomLeft);
        // Only the width is stretched.
        strip->setScale(kStripStretch, 1);
        strip->setPosition(static_cast<float>(i) * kStripWidth, getFieldPosInMap());
        addChild(strip, 0);
    }
}
