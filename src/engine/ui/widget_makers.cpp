/*
 * Builds menu buttons, labels and the pop-up action. The makeMenu() overloads end in the first
 * one, which alone creates the item, converts its position and adds it to the menu; the others
 * only prepare images. makeTextLayer() likewise builds on makeTextLabel().
 */
#include "engine/ui/widget_makers.h"

#include <algorithm>

#include "engine/color.h"
#include "engine/engine_root.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "platform/actions/actions.h"
#include "platform/scene/director.h"

using namespace platform;

namespace {

constexpr char kTextButtonFile[] = "button.png";
constexpr int kTextButtonFontSize = 40;
constexpr Vec2 kTextButtonCaptionPosition{134.0f, 41.0f};

constexpr float kPopupStartScale = 0.3f;
constexpr float kPopupPeakScale = 1.1f;
constexpr float kPopupGrowSeconds = 0.3f;
constexpr float kPopupSettleSeconds = 0.1f;
constexpr float kPopupEaseRate = 2.0f;

}  // namespace

hxMenuItemSprite* makeMenu(Menu* menu, Node* normal, Node* selected, Node* disabled, int id,
                           const CVector2<float>& position, MenuCallback callback, bool pressAnimation) {
    hxMenuItemSprite* item = hxMenuItemSprite::create(normal, selected, disabled, std::move(callback));
    item->setUseSelectedAnimation(pressAnimation);
    // The menu's origin is the window's centre: in a window of 960 by 640, the point (100, 600)
    // becomes (-380, 280).
    item->setPosition(position - hxEngineRoot::getInstance()->getWindowSize() * 0.5f);
    item->setAnchorPoint(kAnchorTopLeft);
    menu->addChild(item, id);
    return item;
}

hxMenuItemSprite* makeMenu(Menu* menu, Node* image, int id, const CVector2<float>& position, MenuCallback callback) {
    // One node stands behind all three states, so a tint put on one of them shows in the others.
    return makeMenu(menu, image, image, image, id, position, std::move(callback), true);
}

hxMenuItemSprite* makeMenu(Menu* menu, const std::string& spriteId, int id, const CVector2<float>& position,
                           MenuCallback callback) {
    hxMenuItemSprite* item = makeMenu(menu, spriteId, spriteId, spriteId, id, position, std::move(callback), true);
    // Each state has a sprite of its own here, so the grey stays off the other two. The cast
    // relies on the overload above having made the image with ui::makeSprite().
    ui::setGrey(static_cast<Sprite*>(item->getDisabledImage()));
    return item;
}

hxMenuItemSprite* makeMenu(Menu* menu, const std::string& normalId, const std::string& selectedId,
                           const std::string& disabledId, int id, const CVector2<float>& position,
                           MenuCallback callback, bool pressAnimation) {
    return makeMenu(menu, ui::makeSprite(normalId), ui::makeSprite(selectedId), ui::makeSprite(disabledId), id,
                    position, std::move(callback), pressAnimation);
}

hxMenuItemSprite* addTextButton(Menu* menu, int id, const std::string& text, const CVector2<float>& position,
                                MenuCallback callback) {
    Sprite* plate = ui::makeFileSprite(kTextButtonFile);
    // The caption is a child of the plate and so shrinks with it when the button is pressed.
    ui::addLabel(plate, text, {.size = kTextButtonFontSize, .ttf = false},
                 {.at = kTextButtonCaptionPosition, .anchor = kAnchorCentre});

    hxMenuItemSprite* item = makeMenu(menu, plate, id, position, std::move(callback));
    // The item is scaled and not the plate, whose own scale init() has already recorded as the one
    // to return to. Using x for both axes keeps the caption's proportions.
    item->setScale(g_defaultScale.x);
    return item;
}

Label* makeTextLabel(const std::string& text, const hxColorF& color, const std::string& font, int size,
                     const CVector2<float>& area, HAlign horizontal, VAlign vertical, bool /*ttf*/) {
    std::string lines = text;
    std::ranges::replace(lines, '|', '\n');

    // A system-font label takes the font name it is given too; the platform knows a file by its name.
    auto* label = create<Label>(lines, font, static_cast<float>(size), Size{area.x, area.y}, horizontal, vertical);
    label->setColor(toColor3B(color));
    label->setAnchorPoint(kAnchorTopLeft);
    return label;
}

Layer* makeTextLayer(const std::string& text, const hxColorF& color, const std::string& font, int size,
                     const CVector2<float>& area, HAlign horizontal, VAlign vertical, bool ttf) {
    Label* label = makeTextLabel(text, color, font, size, area, horizontal, vertical, ttf);
    // This replaces the corner anchor that makeTextLabel() set, so the text hangs centred below
    // the label's position.
    label->setAnchorPoint(kAnchorTop);
    auto* layer = create<Layer>();
    layer->addChild(label);
    return layer;
}

Action* createPopupScaleAction(Node* node, float scale, std::function<void()> callback) {
    // Stretched by the time scale, so that it takes the same real time at any game speed.
    const float timeScale = Director::get().scheduler().getTimeScale();
    // At double speed, 0.3 becomes 0.6 scheduler seconds, which pass in 0.3 real ones. The time
    // scale is read once, so a change of speed during the pop-up does alter its length.
    Action* grow = act::easeIn(act::scaleTo(kPopupGrowSeconds * timeScale, scale * kPopupPeakScale), kPopupEaseRate);
    Action* settle = act::scaleTo(kPopupSettleSeconds * timeScale, scale);

    // The action grows the node from the scale it has when it starts, so this comes first. For a
    // scale of 0.8 the node goes from 0.24 to 0.88 and settles at 0.8.
    node->setScale(scale * kPopupStartScale);
    // Without a callback the last entry is null, so this relies on act::sequence() accepting one.
    return node->runAction(act::sequence({grow, settle, callback ? act::call(std::move(callback)) : nullptr}));
}
