/*
 * Makes square buttons from one picture tinted two ways, grey at rest and white when lit, with the
 * title drawn on it. The lit look marks the current choice in a row.
 */
#include "hud/menu_box.h"

#include "engine/ui/layout.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr Color3B kUnlitTint{127, 127, 127};

Sprite* makeImage(const std::string& title, Color3B tint) {
    Sprite* image = ui::makeFileSprite("playui/bottom_menu.png");
    image->setColor(tint);
    ui::addLabel(image, title, {.size = getMenuBoxFontSize(title)},
                 {.at = {kMenuBoxSide / 2, kMenuBoxSide / 2}, .anchor = kAnchorCentre});
    return image;
}

}  // namespace

MenuItem* addMenuBox(Menu* menu, const std::string& title, int id, Vec2 corner, float scale, MenuCallback callback) {
    MenuItem* button = makeMenu(menu, makeImage(title, kUnlitTint), makeImage(title, kWhite),
                                makeImage(title, kUnlitTint), id, corner, std::move(callback), false);
    button->setScale(scale);
    return button;
}

// The index must lie within the row. The whole row is unlit first, the chosen button included, so
// lighting has to come last.
void selectMenuBox(std::span<MenuItem* const> row, int index) {
    for (MenuItem* button : row)
        button->unselected();
    row[index]->selected();
}
