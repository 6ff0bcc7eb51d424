// The three everyday popups, in one call each.
#pragma once

#include <string>

#include "hud/popup_window_manager.h"

void showNotice(platform::Node* parent, const std::string& text, int zOrder = kDialogZ);
/// A notice in rich text.
void showDetails(platform::Node* parent, const std::string& text);

/// A yes-or-no question, kept by its asker so that `clickPopupWindow` can tell which one was answered.
class PopupQuestion {
public:
    void ask(platform::Node* parent, const std::string& text, hxPopupWindowListener* asker, int zOrder = kDialogZ);
    /// The same in rich text.
    void askWithDetails(platform::Node* parent, const std::string& text, hxPopupWindowListener* asker);
    bool isAccepted(int popupId, int buttonIndex) const {
        return popupId == m_popupId && buttonIndex == hxPopupWindowListener::kFirstButton;
    }
    /// The same, and an answer to this question, whichever it is, forgets it.
    bool settle(int popupId, int buttonIndex) {
        if (popupId != m_popupId) return false;
        m_popupId = kNoPopup;
        return buttonIndex == hxPopupWindowListener::kFirstButton;
    }

private:
    int m_popupId = kNoPopup;
};
