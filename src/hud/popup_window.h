// The window of one popup: a frame with the content, up to two answers and a close button, over a dimmed screen.
// Ask hxPopupWindowManager for one rather than making it.
#pragma once

#include <array>

#include "flow/backbutton_action.h"
#include "hud/popup_window_manager.h"
#include "platform/render/color_layer.h"

namespace platform {
class MenuItem;
}

class hxPopupWindow : public platform::ColorLayer, public hxBackbuttonAction {
public:
    /// The answers' ids are their indexes.
    static constexpr int kCloseButtonId = 10'000'000;

    /// Null without a parent or a content, or when the window cannot be made.
    static hxPopupWindow* make(int id, Node* parent, Node* content, PopupButton first, PopupButton second,
                               const CVector2<float>& offset, hxPopupWindowListener* listener, int zOrder,
                               void* userData);
    static hxPopupWindow* make(int id, Node* parent, Node* content, PopupButton first, PopupButton second,
                               const CVector2<float>& offset, hxPopupWindowListener* listener, void* userData);
    ~hxPopupWindow() override;

    void menuCallback(platform::MenuItem* sender);
    /// As if the button with that id had been pressed.
    void answer(int clicked);
    void clickBackbutton() override;
    int getBackButtonPriority() override { return getLocalZOrder(); }

private:
    struct hxPopupData {
        int id = kNoPopup;
        std::array<Node*, 2> buttons{};
        int buttonCount = 0;
        void* userData = nullptr;
        platform::Weak<hxPopupWindowListener> listener{};
    };

    void create(int id, Node* content, PopupButton first, PopupButton second, const CVector2<float>& offset,
                hxPopupWindowListener* listener, void* userData);
    static void makeButton(hxPopupData& data, PopupButton kind, int slot);
    /// `y` is measured from the middle of the window.
    void makeButtons(hxPopupData& data, float y, PopupButton first, PopupButton second);
    void endPopupScaleAction();

    hxPopupData m_data;
};
