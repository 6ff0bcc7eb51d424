// A small synthesiser. A sound is a sum of layers, each one oscillator through filters and an envelope.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace packer {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;  // Mono; full scale is 1.

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// A frequency that slides evenly in pitch over the length of its layer.
struct Glide {
    double from = 0;
    double to = 0;
};

struct Layer {
    Wave wave = Wave::Sine;
    Glide pitch{1, 1};  // Times the note's frequency.
    Glide lowPass;      // In hertz; 0 leaves the filter out.
    Glide highPass;
    double resonance = 0.7;
    double start = 0;   // In seconds, as are the next three.
    double length = 0;  // 0 lasts as long as the note.
    double attack = 0.004;
    double release = 0.03;
    double decay = 0;  // The level falls by a factor of e this many times a second.
    double gain = 1;
    double vibrato = 0;  // Depth, as a share of the pitch.
    double tremolo = 0;  // Depth, as a share of the level.
    double rate = 6;     // Of both, in hertz.
};

// The defaults suit an effect, whose layers give their pitches in hertz and their own lengths.
struct Note {
    double hertz = 1;
    double seconds = 0;

    auto operator<=>(const Note&) const = default;
};

// Reads a line such as {"sine", "pitch=880>440", "for=0.2"}.
std::optional<Layer> readLayer(std::span<const std::string> words);

Samples synthesise(std::span<const Layer> layers, Note note = {});

std::size_t samplesIn(double seconds);
// Adds `sound` to `mix` from the sample `offset` on, lengthening the mix if need be.
void mixIn(Samples& mix, const Samples& sound, std::size_t offset);

}  // namespace packer
