// Queues the popups, so that one shows at a time.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/singleton.h"
#include "platform/text/alignment.h"

namespace platform {
class Node;
}

class hxPopupWindowListener;

enum class PopupButton { None = -1, Ok = 1, Cancel = 2 };

class hxPopupWindowManager : public hxSingleton<hxPopupWindowManager> {
public:
    // A message with one button. Returns the popup's id, or -1 without a parent.
    int addPopupWindow(platform::Node* parent, const std::string& message);
    int addPopupWindow(platform::Node* parent, const std::string& text, PopupButton first, PopupButton second,
                       hxPopupWindowListener* listener, void* userData, int zOrder, bool ttf, bool semiHtml);
    int addPopupWindow(platform::Node* parent, const std::string& text, const hxColorF& color, PopupButton first,
                       PopupButton second, int fontSize, platform::HAlign hAlign, platform::VAlign vAlign,
                       const CVector2<float>& offset, hxPopupWindowListener* listener, void* userData, int zOrder,
                       bool ttf, bool semiHtml);
};
