// Restarting and ending the game, from anywhere.
#pragma once

#include <string>

/// Goes back to the loading state.
void restartGame();
void exitGame();
/// Shows a native error box whose button ends the game.
void showMessageAndExitGame(const std::string& text);
