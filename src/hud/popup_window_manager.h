// Every notice and every question is a popup. They wait here in order of asking and are shown one at a time.
#pragma once

#include <deque>
#include <string>

#include "engine/geometry.h"
#include "engine/singleton.h"
#include "hud/popup_window_listener.h"
#include "hud/z_order.h"
#include "platform/base/ref.h"
#include "platform/text/alignment.h"
#include "progress/asset.h"

namespace platform {
class Node;
}

class hxPopupWindow;

enum class PopupButton { None = -1, Ok = 1, Cancel = 2, Yes = 3, No = 4 };

inline constexpr int kNoPopup = -1;

class hxPopupWindowManager : public hxSingleton<hxPopupWindowManager> {
public:
    /// Where a text starts unless it is told otherwise.
    static constexpr CVector2<float> kTextOffset{0, 38};

    // Each form answers the popup's id, or kNoPopup without a parent. The offset shifts the content to the right and
    // downward from the middle of the frame's top. A popup whose parent closes before its turn is never shown.

    int addPopupWindow(platform::Node* parent, platform::Node* content, PopupButton first, PopupButton second,
                       const CVector2<float>& offset, hxPopupWindowListener* listener, void* userData,
                       int zOrder = kDialogZ);
    /// Rich text (`semiHtml`) takes neither the colour nor the alignments.
    int addPopupWindow(platform::Node* parent, const std::string& text, const hxColorF& color, PopupButton first,
                       PopupButton second, int fontSize, platform::HAlign hAlign, platform::VAlign vAlign,
                       const CVector2<float>& offset, hxPopupWindowListener* listener, void* userData, int zOrder,
                       bool ttf, bool semiHtml);
    int addPopupWindow(platform::Node* parent, const std::string& text, PopupButton first, PopupButton second,
                       hxPopupWindowListener* listener, void* userData, int zOrder, bool ttf, bool semiHtml);
    int addPopupWindow(platform::Node* parent, const std::string& text, PopupButton button = PopupButton::Ok);
    /// With a price tag below the text.
    int addPopupWindow(platform::Node* parent, const std::string& text, PopupButton first, PopupButton second,
                       Asset priceKind, int price, hxPopupWindowListener* listener, void* userData);

    /// Shows the next popup unless one is up.
    void showPopup();
    /// For the window that is up to call as it closes.
    void closePopup();
    /// For every window as it is destroyed. One that goes up without closing, as with its parent or its scene, must
    /// not hold up the queue.
    void forgetDestroyedWindow();
    hxPopupWindow* getShownWindow() const;

private:
    struct hxPopupWindowData {
        int id;
        /// Not retained: a closed dialog that was kept alive would go on taking the back key.
        platform::Weak<platform::Node> parent;
        bool parentWasRunning;
        platform::Retained<platform::Node> content;
        PopupButton first;
        PopupButton second;
        CVector2<float> offset;
        platform::Weak<hxPopupWindowListener> listener;
        void* userData;
        int zOrder;

        bool isOrphaned() const;
    };

    std::deque<hxPopupWindowData> m_queue;
    platform::Weak<hxPopupWindow> m_shownWindow;
};
