/*
 * Carries one press from the touch that starts it to the item that it activates. The item under
 * the finger is selected anew on each move, so a press may slide from one item to another, and
 * lifting the finger where there is none activates nothing.
 */
#include "platform/widgets/menu.h"

namespace platform {

bool Menu::init() {
    setPosition(getContentSize().centre());
    addListener({.onTouchBegan = [this](const Touch& touch) { return beginPress(touch); },
                 .onTouchMoved = [this](const Touch& touch) { select(itemAt(touch.location)); },
                 .onTouchEnded = [this](const Touch&) { endPress(true); },
                 .onTouchCancelled = [this](const Touch&) { endPress(false); },
                 .swallow = true});
    return true;
}

void Menu::onExit() {
    endPress(false);
}

bool Menu::beginPress(const Touch& touch) {
    // A second finger is refused while a press lasts.
    if (m_pressing || !m_enabled) return false;
    select(itemAt(touch.location));
    m_pressing = static_cast<bool>(m_selected);
    return m_pressing;
}

void Menu::endPress(bool activate) {
    // Held before the selection is cleared. Activation comes last because a callback may destroy
    // this menu, so no member is touched after it.
    const Retained<MenuItem> item = m_selected.get();
    m_pressing = false;
    select(nullptr);
    if (item && activate) item->activate();
}

void Menu::select(MenuItem* item) {
    if (m_selected == item) return;
    if (m_selected) m_selected->unselected();
    m_selected = item;
    if (item) item->selected();
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isEnabled() && item->isShownAt(worldPoint) &&
            item->getContentRect().contains(item->convertToNodeSpace(worldPoint))) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace platform
