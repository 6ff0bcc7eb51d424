// The ways in which a player can be known to the game server. The numbers are saved and sent.
#pragma once

enum class LoginType : int {
    None = -1,
    Guest = 0,  // by the device's identifier
    GameCenter = 1,
    GameService = 2,
    Facebook = 3,
};
