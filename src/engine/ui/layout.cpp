/*
 * Creates the sprites, bars, labels and buttons of the user interface and hangs them into a parent
 * node. The add functions mostly pair a maker with place(), which applies the placement and
 * attaches the node; buttons take a route of their own because a menu has to sit between them and
 * the parent. Pictures come from hxSpriteManager, while shaders and sounds come from the running
 * hxGame, without which those calls do nothing.
 */
#include "engine/ui/layout.h"

#include "engine/screen.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/game.h"
#include "platform/scene/director.h"
#include "platform/text/atlas_label.h"
#include "platform/widgets/progress_timer.h"
#include "progress/language.h"
#include "progress/save.h"

using namespace platform;

namespace ui {
namespace {

// Image is either a ready node or a sprite id, and picks the matching makeMenu. The position goes
// in there, so only the anchor and the scale are applied to the button here; z goes to the menu,
// which is what the parent orders.
template <class Image>
hxMenuItemSprite* addButtonInOwnMenu(Node* parent, const Image& image, int id, MenuCallback callback,
                                     const Placement& placement) {
    auto* menu = create<Menu>();
    hxMenuItemSprite* button = makeMenu(menu, image, id, placement.at, std::move(callback));
    if (placement.anchor) button->setAnchorPoint(*placement.anchor);
    if (placement.scale) button->setScale(*placement.scale);
    parent->addChild(menu, placement.z);
    return button;
}

}  // namespace

// The horizontal factor stands for both axes.
float scale() {
    return g_defaultScale.x;
}

Size windowSize() {
    return Director::get().getWindowSize();
}

hxGxSprite* makeSprite(const std::string& id) {
    hxGxSprite* sprite = hxSpriteManager::getInstance()->makeGxsprite(id);
    // A blank sprite replaces a null because place() dereferences its node without a test.
    return sprite ? sprite : hxGxSprite::create();
}

Sprite* makeFileSprite(const std::string& file) {
    auto* sprite = create<Sprite>(file);
    return sprite ? sprite : create<Sprite>();
}

hxGxSprite* addSprite(Node* parent, const std::string& id, const Placement& placement) {
    return place(parent, makeSprite(id), placement);
}

ProgressTimer* addBar(Node* parent, const std::string& spriteId, const Placement& placement) {
    auto* bar = create<ProgressTimer>(makeSprite(spriteId));
    bar->setType(ProgressTimer::Type::Bar);
    // With the midpoint at the left edge and a change rate of 1 across and 0 upwards, the bar
    // grows to the right at full height: 30 percent shows the left 30 percent of the picture.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    return place(parent, bar, placement);
}

void setGrey(Sprite* sprite, bool grey) {
    const hxGame* game = hxGame::getInstance();
    // A sprite that was never grey keeps the standard shader, and so batches with its neighbours.
    if (!game || (!grey && !sprite->getShader())) return;
    // Returning to colour means setting the normal shader, not removing the grey one. When the
    // game has no such shader, the sprite keeps what it has.
    if (Shader* shader = grey ? game->getGlProgramStateGreyScale() : game->getGlProgramStateNormalScale()) {
        sprite->setShader(shader);
    }
}

// Works on a copy, and must be applied once only, as a second call would scale again. At a scale
// of 2 an area of 100 by 30 becomes 200 by 60; an axis of 0 stays 0 and still takes the text's own
// size. The outline width is not scaled.
TextStyle TextStyle::scaled() const {
    TextStyle style = *this;
    style.size = getTextureFontSize(size);
    style.area = area * scale();
    return style;
}

Label* makeLabel(const std::string& text, const TextStyle& style) {
    Label* label = makeTextLabel(text, {}, TEXTURE_FONT_NAME(style.ttf), style.size,
                                 {style.area.width, style.area.height}, style.align, style.vAlign, style.ttf);
    label->setColor(style.color);
    label->setOutline(style.outline.color, style.outline.width);
    return label;
}

Label* addLabel(Node* parent, const std::string& text, const TextStyle& style, const Placement& placement) {
    return place(parent, makeLabel(text, style), placement);
}

AtlasLabel* addDigits(Node* parent, const std::string& text, const DigitFont& font, const Placement& placement) {
    auto* digits = create<AtlasLabel>(text, font.file, font.cellWidth, font.cellHeight, font.firstCharacter);
    return place(parent, digits, placement);
}

bool isEnglish() {
    // Read from the save at each call, so a layout built after a change of language follows it.
    return hxSave::getInstance()->getLanguage() == kLanguageEnglish;
}

hxMenuItemSprite* addButton(Node* parent, Node* image, int id, MenuCallback callback, const Placement& placement) {
    return addButtonInOwnMenu(parent, image, id, std::move(callback), placement);
}

hxMenuItemSprite* addButton(Node* parent, const std::string& spriteId, int id, MenuCallback callback,
                            const Placement& placement) {
    return addButtonInOwnMenu(parent, spriteId, id, std::move(callback), placement);
}

void playSound(const std::string& id) {
    if (hxGame* game = hxGame::getInstance()) game->playSound(id);
}

}  // namespace ui
