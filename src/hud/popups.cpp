/*
 * Puts up notices and questions through one helper that asks the manager for a popup with Ok as
 * its first button. Notices have no second button and no listener; questions add Cancel and keep
 * the returned id, against which the answer is later matched.
 */
#include "hud/popups.h"

using platform::Node;

namespace {

int addText(Node* parent, const std::string& text, PopupButton second, hxPopupWindowListener* listener, int zOrder,
            bool richText) {
    return hxPopupWindowManager::getInstance()->addPopupWindow(parent, text, PopupButton::Ok, second, listener, nullptr,
                                                               zOrder, /*ttf=*/true, richText);
}

}  // namespace

void showNotice(Node* parent, const std::string& text, int zOrder) {
    addText(parent, text, PopupButton::None, nullptr, zOrder, /*richText=*/false);
}

void showDetails(Node* parent, const std::string& text) {
    addText(parent, text, PopupButton::None, nullptr, kDialogZ, /*richText=*/true);
}

void PopupQuestion::ask(Node* parent, const std::string& text, hxPopupWindowListener* asker, int zOrder) {
    // Asking again replaces the id, so an answer to the earlier question no longer matches.
    m_popupId = addText(parent, text, PopupButton::Cancel, asker, zOrder, /*richText=*/false);
}

void PopupQuestion::askWithDetails(Node* parent, const std::string& text, hxPopupWindowListener* asker) {
    m_popupId = addText(parent, text, PopupButton::Cancel, asker, kDialogZ, /*richText=*/true);
}
