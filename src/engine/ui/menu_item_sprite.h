// The game's button: a menu item whose image shrinks about its centre while pressed, and that can repeat its click
// while held. Its local z order in its menu is its id.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "platform/widgets/menu_item.h"

class hxMenuItemSprite : public platform::MenuItem {
public:
    enum class ClickState { Idle = -1, Held, Repeating };

    static hxMenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    void selected() override;
    void unselected() override;
    /// Clicks as a finger would, with a brief pressed look.
    void doClick();

    void setUseSelectedAnimation(bool use) { m_useSelectedAnimation = use; }
    /// The size of the pressed image, relative to its size at rest.
    void setSelectedScale(float scale) { m_selectedScale = scale; }
    void selectAnimation();
    void unselectAnimation();

    /// While held, clicks after `firstDelay` seconds and then every `interval`. A negative delay turns this off.
    void setAutoClick(float firstDelay, float interval);
    void cancelAutoClick();
    void setClickState(ClickState state);
    void update(float dt) override;

    /// Four slots for the owner's use.
    int getUserMenuValue(int index) const { return m_userMenuValues[index]; }
    void setUserMenuValue(int index, int value) { m_userMenuValues[index] = value; }

private:
    Node* getPressedImage() const;

    CVector2<float> m_restPosition;
    float m_restScale = 1.0f;
    bool m_useSelectedAnimation = true;
    float m_selectedScale = 0.85f;
    std::array<int, 4> m_userMenuValues{};

    ClickState m_clickState = ClickState::Idle;
    float m_autoClickTimer = 0.0f;
    float m_autoClickFirstDelay = 0.0f;
    float m_autoClickInterval = 0.0f;
};
