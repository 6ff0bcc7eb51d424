/*
 * Builds a message box from texts looked up by the screen's name; the screens share one cancel
 * label, and a '|' in the body text becomes a line break.
 */
#include "desktop/services/service.h"

#include <algorithm>

#include "data/string_manager.h"
#include "desktop/message_boxes.h"

namespace desktop {

void showOutsideScreen(MessageBoxes& boxes, const std::string& name, std::function<void(bool accepted)> onClosed) {
    std::string text = getText("host_" + name + "_text");
    std::ranges::replace(text, '|', '\n');
    // onClosed gets true for the accept button alone, so a different answer counts as a refusal.
    boxes.show({.title = getText("host_" + name + "_title"),
                .text = text,
                .accept = getText("host_" + name + "_accept"),
                .decline = getText("host_cancel"),
                .onAnswer = [onClosed = std::move(onClosed)](int button) { onClosed(button == MessageBox::kAccept); },
                .isOutsideScreen = true});
}

}  // namespace desktop
