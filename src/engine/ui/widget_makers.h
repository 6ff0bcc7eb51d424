// Builds the buttons and labels of every screen. Positions are the window coordinates of a widget's top-left corner,
// and a menu is expected where it starts, at the centre of the window.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/ui/menu_item_sprite.h"
#include "platform/text/label.h"
#include "platform/widgets/menu.h"

using MenuCallback = platform::MenuItem::Callback;

/// Adds a button to the menu. `id` becomes its local z order, by which callbacks tell the buttons apart.
hxMenuItemSprite* makeMenu(platform::Menu* menu, platform::Node* normal, platform::Node* selected,
                           platform::Node* disabled, int id, const CVector2<float>& position, MenuCallback callback,
                           bool pressAnimation);
/// One image serves as all three.
hxMenuItemSprite* makeMenu(platform::Menu* menu, platform::Node* image, int id, const CVector2<float>& position,
                           MenuCallback callback);
/// The sprite is drawn grey while the button is disabled.
hxMenuItemSprite* makeMenu(platform::Menu* menu, const std::string& spriteId, int id, const CVector2<float>& position,
                           MenuCallback callback);
hxMenuItemSprite* makeMenu(platform::Menu* menu, const std::string& normalId, const std::string& selectedId,
                           const std::string& disabledId, int id, const CVector2<float>& position,
                           MenuCallback callback, bool pressAnimation);

/// A plain captioned button for the developer pages.
hxMenuItemSprite* addTextButton(platform::Menu* menu, int id, const std::string& text, const CVector2<float>& position,
                                MenuCallback callback);

/// A label without a parent, anchored at its top-left corner. Every '|' is a line break, and the colour's alpha is
/// not used. The font is a file under the search paths, with `ttf` or without; a name that is no file, the empty one
/// included, gives the system font.
platform::Label* makeTextLabel(const std::string& text, const hxColorF& color, const std::string& font, int size,
                               const CVector2<float>& area, platform::HAlign horizontal, platform::VAlign vertical,
                               bool ttf);
/// A new layer that holds such a label, anchored at the middle of its top edge.
platform::Layer* makeTextLayer(const std::string& text, const hxColorF& color, const std::string& font, int size,
                               const CVector2<float>& area, platform::HAlign horizontal, platform::VAlign vertical,
                               bool ttf);

/// Pops the node up to `scale` with a little overshoot, then calls back. Returns the action, which is running.
platform::Action* createPopupScaleAction(platform::Node* node, float scale, std::function<void()> callback);
