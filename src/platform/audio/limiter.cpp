#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Long enough not to flutter with the waves of a bass, short enough not to be heard as a dip.
constexpr double kReleaseSeconds = 0.08;

}  // namespace

Limiter::Limiter(int sampleRate, int channels)
    : m_channels(channels), m_recovery(static_cast<float>(std::exp(-1 / (kReleaseSeconds * sampleRate)))) {}

void Limiter::process(std::span<float> samples) {
    for (std::size_t frame = 0; frame + m_channels <= samples.size(); frame += m_channels) {
        const std::span<float> voices = samples.subspan(frame, m_channels);
        float peak = 0;
        for (const float sample : voices)
            peak = std::max(peak, std::abs(sample));
        if (peak * m_gain > kCeiling) m_gain = kCeiling / peak;
        for (float& sample : voices)
            sample *= m_gain;
        m_gain = 1 - (1 - m_gain) * m_recovery;
    }
}

}  // namespace platform
