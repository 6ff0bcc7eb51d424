// The host's own boxes, drawn above the game one at a time, in the order in which they were asked for. They need
// nothing of the game's content, so they also serve while it loads or when it is broken.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/window.h"
#include "platform/base/ref.h"

namespace platform {
class Node;
class Renderer;
}  // namespace platform

namespace desktop {

struct MessageBox {
    static constexpr int kAccept = 0;
    static constexpr int kDecline = 1;

    std::string title;
    std::string text;
    std::string accept;
    std::string decline{};  // Empty for a box with one button.
    std::function<void(int button)> onAnswer{};
    // It stands for another application's screen, behind which the game is in the background.
    bool isOutsideScreen = false;
};

class MessageBoxes {
public:
    void show(MessageBox box) { m_waiting.push_back(std::move(box)); }
    // Null when none waits.
    const MessageBox* shown() const { return m_waiting.empty() ? nullptr : &m_waiting.front(); }
    bool isOutsideScreenOpen() const;

    // The mouse presses a button, Enter accepts, and Escape takes the last button.
    void handle(const platform::WindowEvent& event);
    void draw(platform::Renderer& renderer);

    // Where the shown box has a button.
    platform::Rect buttonRect(int button);

private:
    void layOut();
    std::optional<int> buttonAt(platform::Vec2 point) const;
    void answer(int button);

    std::deque<MessageBox> m_waiting;
    platform::Retained<platform::Node> m_view;  // Of the shown box, from when it is first needed.
    std::vector<platform::Rect> m_buttons;
    std::optional<int> m_pressed;
};

}  // namespace desktop
