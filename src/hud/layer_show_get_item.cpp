/*
 * Shows a burst sprite with one picture on top and removes itself after three seconds or at a tap.
 * make creates the layer and initLayer fills it and starts the countdown, but the caller must add
 * it to a parent.
 */
#include "hud/layer_show_get_item.h"

#include "data/effect_manager.h"
#include "engine/ui/layout.h"

using namespace platform;

namespace {

constexpr char kBurstSprite[] = "effect_70";
constexpr int kFindZ = 1;
constexpr float kSecondsShown = 3;

}  // namespace

hxLayerShowGetItem* hxLayerShowGetItem::make(Kind kind, hxGxSprite* sprite, const Vec2& position) {
    auto* layer = create<hxLayerShowGetItem>();
    layer->initLayer(kind, sprite, position);
    return layer;
}

void hxLayerShowGetItem::initLayer(Kind kind, hxGxSprite* sprite, const Vec2& position) {
    swallowAllTouches()->onTouchEnded = [this](const Touch&) { removeFromParent(); };

    const hxEffectData& effect = hxEffectManager::getInstance()->getEffectData(kBurstSprite);
    // The constant (-1, -1) is a marker for the middle of the window, so it can't serve as a real
    // position.
    const Vec2 centre = position == kWindowCentre ? ui::windowSize().centre() : position;
    hxGxSprite* burst = ui::addSprite(this, kBurstSprite, {.at = centre, .scale = effect.scale * ui::scale()});
    burst->setBlendMode(effect.blend);

    // A null sprite leaves the burst alone.
    if (kind == Kind::GivenSprite && sprite) {
        ui::place(burst, sprite, {.anchor = kAnchorCentre, .scale = ui::scale(), .z = kFindZ});
    } else if (kind >= Kind::Stock1 && kind <= Kind::Stock3) {
        // Needs the three stock kinds to stay consecutive: Stock1 gives picture 0, Stock3 picture
        // 2.
        const int picture = static_cast<int>(kind) - static_cast<int>(Kind::Stock1);
        ui::addSprite(burst, "uiworld/getitem1_" + std::to_string(picture), {.anchor = kAnchorCentre, .z = kFindZ});
    }
    m_remainingSeconds = kSecondsShown;
    scheduleUpdate();
}

void hxLayerShowGetItem::update(float dt) {
    m_remainingSeconds -= dt;
    if (m_remainingSeconds <= 0) removeFromParent();
}
