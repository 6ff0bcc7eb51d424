/*
 * Reads layers from words and turns them into samples. readLayer fills a Layer through the tables
 * of setting names; synthesise renders each layer by itself and adds it to one mix at its start
 * time. Within render a sample passes from the oscillator through the low-pass, the high-pass and
 * the envelope. The oscillator and the filters carry state from one sample to the next, so samples
 * must be made in order, and each rendering starts with new ones.
 */
#include "packer/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "packer/sound/script.h"

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Filter::next takes the tangent of a quarter turn at half the sample rate, where it has no bound.
// Cutoffs are held to 19845 Hz to stay clear of that.
constexpr double kHighestCutoff = 0.45 * kSampleRate;

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},
};
// Settings that may slide, as in "pitch=880>440"; those in kAmounts take a single number. A new
// setting needs an entry in one of the two.
const std::map<std::string, Glide Layer::*> kGlides = {
    {"pitch", &Layer::pitch},
    {"lowpass", &Layer::lowPass},
    {"highpass", &Layer::highPass},
};
const std::map<std::string, double Layer::*> kAmounts = {
    {"at", &Layer::start},        {"for", &Layer::length},
    {"attack", &Layer::attack},   {"release", &Layer::release},
    {"decay", &Layer::decay},     {"gain", &Layer::gain},
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo},
    {"rate", &Layer::rate},       {"resonance", &Layer::resonance},
};

bool readSetting(const std::string& word, Layer& layer) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) return false;
    const std::string name = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);

    if (kAmounts.contains(name)) {
        const std::optional<double> amount = readAmount(value);
        if (amount) layer.*kAmounts.at(name) = *amount;
        return amount.has_value();
    }
    const std::size_t arrow = value.find('>');
    // 0 stands for an unreadable end as well as a real zero. Both are refused below, since valueAt
    // works with the ratio of the ends.
    const double from = readAmount(value.substr(0, arrow)).value_or(0);
    const double to = arrow == std::string::npos ? from : readAmount(value.substr(arrow + 1)).value_or(0);
    if (!kGlides.contains(name) || from == 0 || to == 0) return false;
    layer.*kGlides.at(name) = {from, to};
    return true;
}

double valueAt(Glide glide, double progress) {
    // Equal times give equal ratios, as the ear hears pitch: halfway from 880 to 440 is about 622,
    // not 660.
    return glide.from == glide.to ? glide.from : glide.from * std::pow(glide.to / glide.from, progress);
}

class Oscillator {
public:
    explicit Oscillator(Wave wave) : m_wave(wave) {}

    double next(double hertz) {
        const double step = hertz / kSampleRate;
        // The phase is added up step by step and not worked out from the time, so a gliding pitch
        // bends the wave without a jump.
        m_phase = std::fmod(m_phase + step, 1.0);
        switch (m_wave) {
            case Wave::Sine: return std::sin(kTurn * m_phase);
            case Wave::Triangle: return 4 * std::abs(m_phase - 0.5) - 1;
            case Wave::Saw: return saw(m_phase, step);
            // Two saws half a turn apart cancel each other's slope, which leaves -1 in the first
            // half and 1 in the second, with the corners already rounded.
            case Wave::Square: return saw(m_phase, step) - saw(std::fmod(m_phase + 0.5, 1.0), step);
            case Wave::Noise: break;
        }
        return 2 * static_cast<double>(m_noise()) / std::mt19937::max() - 1;
    }

private:
    // The jump is rounded off over a sample on each side, or high notes would alias.
    static double saw(double phase, double step) {
        const double ramp = 2 * phase - 1;
        // At the jump the ramp goes from 1 to -1. The correction is -1 just before it and 1 just
        // after, so both sides meet at 0, and it fades to nothing one step away.
        if (phase < step) return ramp + std::pow(1 - phase / step, 2);
        if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
        return ramp;
    }

    Wave m_wave;
    double m_phase = 0;
    std::mt19937 m_noise;  // Always the same seed, so that a build can be repeated.
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Bands {
        double low;
        double high;
    };

    explicit Filter(double resonance) : m_damping(1 / resonance) {}

    Bands next(double input, double cutoff) {
        const double slope = std::tan(std::numbers::pi * std::min(cutoff, kHighestCutoff) / kSampleRate);
        // The new band and low both depend on this very value, so the three equations are solved
        // together for it. Using the last sample's outputs instead would add a delay to the loop.
        const double high = (input - (m_damping + slope) * m_band - m_low) / (1 + slope * (m_damping + slope));
        const double band = m_band + slope * high;
        const double low = m_low + slope * band;
        // The state moves on by a second half step, so what is kept is not the same as the output.
        m_band = band + slope * high;
        m_low = low + slope * band;
        return {low, high};
    }

private:
    double m_damping;
    double m_band = 0;
    double m_low = 0;
};

// The decay runs from the start of the layer and on through the release. An attack or release of 0
// does not divide by zero: no time is below 0, and without a release the samples end before the
// time passes the length.
double envelope(const Layer& layer, double time, double length) {
    const double rise = time < layer.attack ? time / layer.attack : 1;
    const double fall = time > length ? 1 - (time - length) / layer.release : 1;
    return layer.gain * rise * fall * std::exp(-layer.decay * time);
}

Samples render(const Layer& layer, Note note) {
    const double length = layer.length > 0 ? layer.length : note.seconds;
    Samples samples(samplesIn(length + layer.release));
    Oscillator oscillator(layer.wave);
    Filter lowPass(layer.resonance);
    Filter highPass(layer.resonance);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // During the release the glides stay at their end value.
        const double progress = time < length ? time / length : 1;
        const double wobble = std::sin(kTurn * layer.rate * time);

        double value = oscillator.next(note.hertz * valueAt(layer.pitch, progress) * (1 + layer.vibrato * wobble));
        if (layer.lowPass.from > 0) value = lowPass.next(value, valueAt(layer.lowPass, progress)).low;
        if (layer.highPass.from > 0) value = highPass.next(value, valueAt(layer.highPass, progress)).high;
        // Tremolo only lowers the level: with a depth of 0.5 it swings between 1 and 0.5.
        value *= envelope(layer, time, length) * (1 - layer.tremolo * (1 - wobble) / 2);
        samples[i] = static_cast<float>(value);
    }
    return samples;
}

}  // namespace

std::optional<Layer> readLayer(std::span<const std::string> words) {
    if (words.empty() || !kWaves.contains(words.front())) return std::nullopt;
    Layer layer;
    layer.wave = kWaves.at(words.front());
    for (const std::string& word : words.subspan(1)) {
        if (!readSetting(word, layer)) return std::nullopt;
    }
    // Filter divides by the resonance, so 0 is refused.
    return layer.resonance > 0 ? std::optional(layer) : std::nullopt;
}

Samples synthesise(std::span<const Layer> layers, Note note) {
    Samples mix;
    for (const Layer& layer : layers) {
        mixIn(mix, render(layer, note), samplesIn(layer.start));
    }
    return mix;
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

void mixIn(Samples& mix, const Samples& sound, std::size_t offset) {
    // The mix grows with silence and does not shrink. Sums are not clamped, so they may pass full
    // scale.
    mix.resize(std::max(mix.size(), offset + sound.size()));
    const float* source = sound.data();
    std::transform(source, source + sound.size(), mix.data() + offset, mix.data() + offset, std::plus<float>());
}

}  // namespace packer
