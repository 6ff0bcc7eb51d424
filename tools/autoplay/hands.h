// The ways through the game's screens, as touches at a human pace.
#pragma once

#include "driver/game_driver.h"
#include "hud/game_ui_bottom.h"

namespace autoplay {

class Hands {
public:
    explicit Hands(GameDriver& game) : m_game(game) {}

    // Each touch takes half a second, and so does doing nothing.
    void rest();
    void tap(platform::Vec2 point);
    // False when no such button shows.
    bool press(int buttonId, platform::Node* root);
    // Answers a speech bubble, a popup or a dialog; false when nothing is in the way.
    bool dismissOverlay();
    // Strikes the human who has come furthest; false when there is none.
    bool strike();
    // Takes one step toward the button of a board: opens its page, or scrolls to it and presses it.
    void pressBoard(BottomPage page, int board);

private:
    GameDriver& m_game;
};

}  // namespace autoplay
