#pragma once

#include "platform/scene/layer.h"
#include "platform/widgets/menu_item.h"

namespace platform {

/// Turns touches into presses of the `MenuItem`s among its children. It starts at the centre of the window, so that is
/// the origin of its items. A touch that begins on an item is swallowed.
class Menu : public Layer {
public:
    bool init();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void onExit() override;

private:
    bool beginPress(const Touch& touch);
    void endPress(bool activate);
    void select(MenuItem* item);
    MenuItem* itemAt(Vec2 worldPoint) const;

    Weak<MenuItem> m_selected;
    bool m_enabled = true;
    bool m_pressing = false;
};

}  // namespace platform
