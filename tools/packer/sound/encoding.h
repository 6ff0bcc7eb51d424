// Samples as the bytes of a sound file.
#pragma once

#include <optional>
#include <string>

#include "packer/sound/synth.h"

namespace packer {

std::string encodeWav(const Samples& samples);
// Nothing when the encoder fails.
std::optional<std::string> encodeMp3(const Samples& samples);

}  // namespace packer
