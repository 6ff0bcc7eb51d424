// Keeps the mix under full scale. What stays under the ceiling passes untouched; a crowd of voices that would pass
// it is turned down at once, on the very sample, and comes back up over a short release. Hard clipping would
// crackle instead.
#pragma once

#include <span>

namespace platform {

class Limiter {
public:
    // A share of full scale.
    static constexpr float kCeiling = 0.79f;  // -2 dBFS

    Limiter(int sampleRate, int channels);

    // Frames of interleaved samples, in place.
    void process(std::span<float> samples);

private:
    int m_channels;
    float m_recovery;  // What is left of the reduction after a frame.
    float m_gain = 1;
};

}  // namespace platform
