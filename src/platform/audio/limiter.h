// Keeps the mix under full scale, between its samples too: a wave can swing higher between two samples than at
// either, and a player's converter plays those swings. What stays under the ceiling passes untouched, only a
// quarter of a millisecond late; a crowd of voices that would pass it is turned down just before the crest, and
// comes back up over a short release. Hard clipping would crackle instead.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace platform {

class Limiter {
public:
    // A share of full scale, which the wave does not pass between its samples either. It is a decibel under the
    // loudest peak allowed, for the few hundredths by which a meter's reading of the peaks may differ from ours.
    static constexpr float kCeiling = 0.79f;  // -2 dBFS

    // Each point between two samples is read from this many samples around it. The sound comes out one frame less
    // late than that, by when every sample that a crest is read from has been turned down for it.
    static constexpr int kTaps = 12;

    Limiter(int sampleRate, int channels);

    // Frames of interleaved samples, in place.
    void process(std::span<float> samples);

private:
    // Reads the wave at a quarter, a half and three quarters of the way between two samples.
    static constexpr int kPointsBetween = 3;
    using Interpolator = std::array<std::array<float, kTaps>, kPointsBetween>;

    // The highest the wave comes, at and after the sample half the taps back, with the newest sample stored.
    float readCrest();

    int m_channels;
    float m_recovery;  // What is left of the reduction after a frame.
    float m_gain = 1;
    Interpolator m_interpolator;
    // The last kTaps frames as they came in, the oldest first from m_next: what the crests are read from, and, as
    // the oldest frame is the one due out, the delay line as well.
    std::vector<float> m_recent;
    // For each of the last kTaps frames, the gain that its crest asks for.
    std::array<float, kTaps> m_wantedGains;
    int m_next = 0;
};

}  // namespace platform
