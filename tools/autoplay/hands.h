// The ways through the game's screens, as touches at a human pace.
#pragma once

#include "driver/game_driver.h"
#include "hud/game_ui_bottom.h"

namespace autoplay {

class Hands {
public:
    enum class Spot { Button, Icon };

    explicit Hands(GameDriver& game) : m_game(game) {}

    // Each touch takes half a second, and so does doing nothing.
    void rest();
    void tap(platform::Vec2 point);
    // False when no such button shows.
    bool press(int buttonId, platform::Node* root);
    // Answers a speech bubble, a popup or a dialog; false when nothing is in the way.
    bool dismissOverlay();
    void dismissOverlays();
    void dismissBubbles();
    // Strikes the human who has come furthest; false when there is none.
    bool strike();
    void openTab(BottomPage page, int tab);
    // Opens the page, scrolls to the board and taps it.
    void pressBoard(BottomPage page, int board, Spot spot = Spot::Button);
    // A cell of the front-most grid.
    void tapCell(int cell, platform::Vec2 pointInCell);

private:
    void openPage(BottomPage page);
    void scrollAndTap(platform::Node& list, platform::Vec2 pointOnList);

    GameDriver& m_game;
};

}  // namespace autoplay
