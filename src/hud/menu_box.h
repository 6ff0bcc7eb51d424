// The square buttons of the bottom bar and of the tab rows. In a row of them, the chosen one is lit.
#pragma once

#include <span>
#include <string>

#include "engine/ui/widget_makers.h"

// In design units.
inline constexpr float kMenuBoxSide = 96;

// `corner` is the window position of the button's top-left corner.
platform::MenuItem* addMenuBox(platform::Menu* menu, const std::string& title, int id, platform::Vec2 corner,
                               float scale, MenuCallback callback);
void selectMenuBox(std::span<platform::MenuItem* const> row, int index);
