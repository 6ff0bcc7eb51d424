// Cuts a figure's icons out of the figure itself, so that the two can never disagree.
#pragma once

#include <string>

namespace packer {

class Rig;
struct Workshop;

// Boards show a unit's icon at half its size, but a building's as it is.
enum class Icons { None, Small, WithBadge };

// Adds "play_icon/ID" and, if asked, the small round "play_icon/ID_badge". The rig's data-face="x y radius" says what
// they show, and its data-backdrop names a group of art/common/portraits.svg.
void addPortraits(const Workshop& workshop, const Rig& rig, const std::string& id, Icons icons);

}  // namespace packer
