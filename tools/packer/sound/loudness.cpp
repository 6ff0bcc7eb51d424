#include "packer/sound/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace packer {
namespace {

constexpr double kMomentSeconds = 0.4;
// The loudest moment is looked for every tenth of a second, as the meter's own blocks overlap. Before the first
// 400 ms the meter hears silence in place of what came earlier.
constexpr double kMomentStepSeconds = 0.1;

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

}  // namespace

Loudness measureLoudness(const Samples& samples) {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(1, kSampleRate, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter) return {-INFINITY, -INFINITY, -INFINITY};
    ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);

    Loudness loudness{-INFINITY, -INFINITY, -INFINITY};
    const auto listen = [&meter, &loudness](const Samples& part) {
        for (std::size_t start = 0; start < part.size(); start += samplesIn(kMomentStepSeconds)) {
            const std::size_t frames = std::min(samplesIn(kMomentStepSeconds), part.size() - start);
            ebur128_add_frames_float(meter.get(), part.data() + start, frames);
            double moment = -INFINITY;
            ebur128_loudness_momentary(meter.get(), &moment);
            loudness.loudestMoment = std::max(loudness.loudestMoment, moment);
        }
    };
    listen(samples);
    ebur128_loudness_global(meter.get(), &loudness.integrated);
    // The silence after the end lets the last moment, and a sound shorter than one, be heard whole.
    listen(Samples(samplesIn(kMomentSeconds)));

    double peak = 0;
    ebur128_true_peak(meter.get(), 0, &peak);
    loudness.truePeak = decibels(peak);
    return loudness;
}

void setLoudness(Samples& samples, double Loudness::*measure, double lufs, double ceiling) {
    const Loudness loudness = measureLoudness(samples);
    if (!std::isfinite(loudness.*measure) || !std::isfinite(loudness.truePeak)) return;
    const double gain = std::min(lufs - loudness.*measure, ceiling - loudness.truePeak);
    const auto factor = static_cast<float>(std::pow(10, gain / 20));
    for (float& sample : samples) {
        sample *= factor;
    }
}

}  // namespace packer
