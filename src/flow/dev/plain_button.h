// The buttons of the developer pages: a picture file with a caption in the system font.
#pragma once

#include <string>

#include "engine/ui/widget_makers.h"

struct PlainButtonStyle {
    const char* file;
    int fontSize;
    platform::Vec2 captionCentre;
};

struct PlainButton {
    platform::Node* face = nullptr;
    platform::Label* caption = nullptr;
};

// `position` is that of the top-left corner, in the window.
PlainButton addPlainButton(platform::Menu* menu, int id, const PlainButtonStyle& style, const std::string& caption,
                           platform::Vec2 position, MenuCallback callback);
platform::Label* makePlainLabel(const std::string& text, int fontSize);
