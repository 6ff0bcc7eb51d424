#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Long enough not to flutter with the waves of a bass, short enough not to be heard as a dip.
constexpr double kReleaseSeconds = 0.08;
// The taps of a point lie this many before the sample that it follows, and the rest after.
constexpr int kTapsBefore = Limiter::kTaps / 2 - 1;
// Half the span of the taps, over which their window closes.
constexpr double kWindowReach = Limiter::kTaps / 2.0;

// An ideal reconstruction of the wave, narrowed to the taps by a raised cosine. Each point's taps add up to one, so
// that a steady level reads as itself.
double reconstruction(double distance) {
    const double sinc = distance == 0 ? 1 : std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance);
    return sinc * 0.5 * (1 + std::cos(std::numbers::pi * distance / kWindowReach));
}

}  // namespace

Limiter::Limiter(int sampleRate, int channels)
    : m_channels(channels),
      m_recovery(static_cast<float>(std::exp(-1 / (kReleaseSeconds * sampleRate)))),
      m_recent(static_cast<std::size_t>(kTaps * channels)) {
    for (int point = 0; point < kPointsBetween; ++point) {
        const double fraction = (point + 1.0) / (kPointsBetween + 1);
        double sum = 0;
        for (int tap = 0; tap < kTaps; ++tap)
            sum += reconstruction(fraction - (tap - kTapsBefore));
        for (int tap = 0; tap < kTaps; ++tap)
            m_interpolator[point][tap] = static_cast<float>(reconstruction(fraction - (tap - kTapsBefore)) / sum);
    }
    m_wantedGains.fill(1);
}

float Limiter::readCrest() {
    float crest = 0;
    for (int channel = 0; channel < m_channels; ++channel) {
        const auto sample = [this, channel](int age) {
            return m_recent[static_cast<std::size_t>((m_next + 1 + age) % kTaps * m_channels + channel)];
        };
        crest = std::max(crest, std::abs(sample(kTapsBefore)));
        for (const std::array<float, kTaps>& taps : m_interpolator) {
            float point = 0;
            for (int tap = 0; tap < kTaps; ++tap)
                point += taps[tap] * sample(tap);
            crest = std::max(crest, std::abs(point));
        }
    }
    return crest;
}

void Limiter::process(std::span<float> samples) {
    for (std::size_t frame = 0; frame + m_channels <= samples.size(); frame += m_channels) {
        const std::span<float> voices = samples.subspan(frame, m_channels);
        std::ranges::copy(voices, m_recent.begin() + m_next * m_channels);

        const float crest = readCrest();
        m_wantedGains[m_next] = crest > kCeiling ? kCeiling / crest : 1;
        m_gain = std::min(1 - (1 - m_gain) * m_recovery, std::ranges::min(m_wantedGains));

        // The oldest frame, which every crest that it is read into has now seen.
        m_next = (m_next + 1) % kTaps;
        for (int channel = 0; channel < m_channels; ++channel)
            voices[channel] = m_recent[m_next * m_channels + channel] * m_gain;
    }
}

}  // namespace platform
