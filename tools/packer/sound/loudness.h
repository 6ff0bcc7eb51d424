// Loudness by the broadcast meter, of a mono sound as the game plays it: the same on both speakers.
#pragma once

#include "packer/sound/synth.h"

namespace packer {

struct Loudness {
    // Over the whole sound, without its quiet stretches: how loud a tune is.
    double integrated = 0;  // LUFS
    // Over the loudest 400 ms: how loud an effect is, whatever its length.
    double loudestMoment = 0;  // LUFS
    double truePeak = 0;       // dBTP; what the samples come to between them as well.
};

// Silence measures as minus infinity.
Loudness measureLoudness(const Samples& samples);

// Scales the sound so that the loudness that `measure` picks comes to `lufs`, or less if its true peak would pass
// `ceiling`. Silence stays silent.
void setLoudness(Samples& samples, double Loudness::*measure, double lufs, double ceiling);

}  // namespace packer
