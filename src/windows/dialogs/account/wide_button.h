// The face of the wide buttons of the settings and the account dialog.
#pragma once

#include <string>

class hxGxSprite;

// A long caption beside an icon is set smaller, and starts where the icon ends.
hxGxSprite* makeWideButton(const std::string& caption, bool hasIcon = false);
