/*
 * Builds a menu button from a picture with a caption laid over it, and returns both nodes so that
 * the caller can change them later.
 */
#include "flow/dev/plain_button.h"

#include "engine/screen.h"
#include "platform/render/sprite.h"

using namespace platform;

PlainButton addPlainButton(Menu* menu, int id, const PlainButtonStyle& style, const std::string& caption, Vec2 position,
                           MenuCallback callback) {
    Node* face = create<Sprite>(style.file);
    // If the picture can't be made, an empty node still carries the caption.
    if (!face) face = create<Node>();
    Label* label = makePlainLabel(caption, style.fontSize);
    label->setPosition(style.captionCentre);
    face->addChild(label);
    makeMenu(menu, face, id, position, std::move(callback))->setScale(g_defaultScale.x);
    return {face, label};
}

Label* makePlainLabel(const std::string& text, int fontSize) {
    return create<Label>(text, TEXTURE_FONT_NAME(false), static_cast<float>(fontSize));
}
