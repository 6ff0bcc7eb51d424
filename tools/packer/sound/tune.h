// A piece of music: instruments, phrases, and the sections in which the ones play the others.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "packer/sound/synth.h"

namespace packer {

class Diagnostics;

class Tune {
public:
    static std::optional<Tune> read(const std::string& text, const std::filesystem::path& file,
                                    Diagnostics& diagnostics);

    // Exactly as long as its sections. What rings on past the end is heard at the start, so that it loops.
    Samples play() const;

private:
    using Words = std::span<const std::string>;

    struct Stroke {
        int step = 0;
        int steps = 1;
        std::vector<int> keys;  // In semitones from A4.
    };
    struct Phrase {
        std::vector<Stroke> strokes;
        int steps = 0;
    };
    struct Voice {
        std::string instrument;
        std::string phrase;
    };
    using Section = std::vector<Voice>;

    // Each gives false when the words make no sense.
    bool readTempo(Words words);
    bool readBars(Words words, Phrase& phrase) const;
    bool readSection(Words words);

    double secondsAt(int step) const;
    int stepsOf(const Section& section) const;

    double m_beatsPerMinute = 120;
    int m_stepsPerBar = 8;
    double m_swing = 0;  // How late the second half of each beat comes, in steps.
    std::map<std::string, std::vector<Layer>> m_instruments;
    std::map<std::string, Phrase> m_phrases;
    std::vector<Section> m_sections;
};

}  // namespace packer
