/*
 * Reads a tune from its script and plays it as a seamless loop. Tune::read takes the lines in
 * order and gives up at the first that does not fit, since later lines may use the names of
 * earlier ones. Tune::play lays the sections end to end, has one Player for each instrument strike
 * the notes into a shared mix, then adds echoes and folds the ringing end back over the beginning.
 * Positions are counted in steps of half a beat until secondsAt turns them into time.
 */
#include "packer/sound/tune.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "packer/diagnostics.h"
#include "packer/sound/script.h"

namespace packer {
namespace {

constexpr int kStepsPerBeat = 2;
constexpr double kSecondsPerMinute = 60;
constexpr int kSemitonesPerOctave = 12;
constexpr int kTuningOctave = 4;
constexpr double kTuningHertz = 440;
constexpr int kKeysFromA[] = {0, 2, -9, -7, -5, -4, -2};  // A to G; an octave begins at C.

// A few uneven reflections put the band in a room.
struct Echo {
    double seconds;
    float gain;
};
constexpr Echo kEchoes[] = {{0.043, 0.13f}, {0.101, 0.11f}, {0.227, 0.12f}};

// "D4+F#4+Bb4"; "x" strikes a drum, whose layers give their pitches in hertz.
std::optional<std::vector<int>> readChord(const std::string& word) {
    static const std::regex kNote("([A-G])([#b]?)([0-8])");
    std::vector<int> keys;
    // No keys means a drum stroke, which Player::strike tells by the empty list.
    if (word == "x") return keys;

    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) {
        std::smatch match;
        // The match also guards the arithmetic below, which takes the first character as a letter
        // from A to G and the last as a digit.
        if (!std::regex_match(name, match, kNote)) return std::nullopt;
        const int accidental = match[2] == "#" ? 1 : match[2] == "b" ? -1 : 0;
        const int octaves = name.back() - '0' - kTuningOctave;
        // Semitones above the A of octave 4: Bb4 is 2 - 1 + 0 = 1, and C5 is -9 + 0 + 12 = 3.
        keys.push_back(kKeysFromA[name.front() - 'A'] + accidental + octaves * kSemitonesPerOctave);
    }
    return keys;
}

// Plays an instrument, remembering its notes: a tune uses few, many times over.
class Player {
public:
    explicit Player(std::span<const Layer> layers) : m_layers(layers) {}

    void strike(const std::vector<int>& keys, double start, double seconds, Samples& mix) {
        // A frequency of 1 leaves the pitches of the layers as they are, in hertz.
        if (keys.empty()) mixIn(mix, sound({1, seconds}), samplesIn(start));
        // The key is a double so that the division by 12 below keeps its fraction.
        for (const double key : keys) {
            mixIn(mix, sound({kTuningHertz * std::exp2(key / kSemitonesPerOctave), seconds}), samplesIn(start));
        }
    }

private:
    const Samples& sound(Note note) {
        const auto [entry, isNew] = m_sounds.try_emplace(note);
        if (isNew) entry->second = synthesise(m_layers, note);
        return entry->second;
    }

    // Only a view: the layers must outlive the player, as those of the tune do in Tune::play.
    std::span<const Layer> m_layers;
    std::map<Note, Samples> m_sounds;
};

void addEchoes(Samples& mix) {
    constexpr double kRingingSeconds = 1;
    // Room for the echoes of the last notes; without it they would be cut off at the end of the
    // mix.
    mix.resize(mix.size() + samplesIn(kRingingSeconds));
    for (const Echo& echo : kEchoes) {
        const std::size_t delay = samplesIn(echo.seconds);
        for (std::size_t i = delay; i < mix.size(); ++i) {
            // Working forwards in place, each echo is itself echoed: a gain of 0.13 comes back as
            // 0.0169 after twice the delay. The later delays also repeat what the earlier ones
            // added.
            mix[i] += echo.gain * mix[i - delay];
        }
    }
}

void foldIntoLoop(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) {
        // The remainder lets a tail longer than the loop go round more than once: with a length of
        // 100, sample 250 lands on 50.
        mix[i % length] += mix[i];
    }
    mix.resize(length);
}

}  // namespace

std::optional<Tune> Tune::read(const std::string& text, const std::filesystem::path& file, Diagnostics& diagnostics) {
    Tune tune;
    for (const ScriptLine& line : readScript(text)) {
        const std::string& keyword = line.words.front();
        const Words rest = Words(line.words).subspan(1);

        std::string expected;
        if (keyword == "tempo") {
            if (!tune.readTempo(rest)) expected = "\"tempo BEATS_A_MINUTE BEATS_A_BAR SWING\"";
        } else if (keyword == "instrument" && !rest.empty()) {
            const std::optional<Layer> layer = readLayer(rest.subspan(1));
            // Lines that repeat a name add further layers to the same instrument.
            if (layer) tune.m_instruments[rest.front()].push_back(*layer);
            if (!layer) expected = "\"instrument NAME WAVE SETTING=VALUE...\"";
        } else if (keyword == "phrase" && !rest.empty()) {
            // A repeated name carries on the same phrase, so a long one may be spread over several
            // lines, each ending on a whole bar.
            if (!tune.readBars(rest.subspan(1), tune.m_phrases[rest.front()])) expected = "whole bars of notes";
        } else if (keyword != "section" || !tune.readSection(rest)) {
            expected = "\"section INSTRUMENT=PHRASE...\", with names from above";
        }
        if (!expected.empty()) {
            diagnostics.error(file, line.fault("expected " + expected));
            return std::nullopt;
        }
    }
    if (!tune.m_sections.empty()) return tune;
    diagnostics.error(file, "the tune has no section");
    return std::nullopt;
}

bool Tune::readTempo(Words words) {
    if (words.size() != 3) return false;
    // An amount that cannot be read becomes one that the check at the end refuses: 0 here and for
    // the bar, 1 for the swing.
    m_beatsPerMinute = readAmount(words[0]).value_or(0);
    // Whole beats of two steps make each bar even, so a phrase can repeat without its off-beat
    // steps landing on the beat.
    m_stepsPerBar = static_cast<int>(readAmount(words[1]).value_or(0)) * kStepsPerBeat;
    m_swing = readAmount(words[2]).value_or(1);
    // A swing of 1 would push the off-beat step onto the next beat.
    return m_beatsPerMinute > 0 && m_stepsPerBar > 0 && m_swing < 1;
}

// One word to a step: a chord, "." to hold the last one, or "-" to rest.
bool Tune::readBars(Words words, Phrase& phrase) const {
    for (const std::string& word : words) {
        if (word == "|") {
            // A bar line takes no step; it just checks that the bar before it is full.
            if (phrase.steps % m_stepsPerBar != 0) return false;
            continue;
        }
        if (word == ".") {
            Stroke* last = phrase.strokes.empty() ? nullptr : &phrase.strokes.back();
            // A hold must directly follow the sound it lengthens: "A4 . ." is one stroke of three
            // steps, but in "A4 - ." the stroke ends at step 1 while the phrase is at 2.
            if (!last || last->step + last->steps != phrase.steps) return false;
            ++last->steps;
        } else if (word != "-") {
            const std::optional<std::vector<int>> keys = readChord(word);
            if (!keys) return false;
            phrase.strokes.push_back({phrase.steps, 1, *keys});
        }
        ++phrase.steps;
    }
    return phrase.steps > 0 && phrase.steps % m_stepsPerBar == 0;
}

bool Tune::readSection(Words words) {
    Section& section = m_sections.emplace_back();
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) return false;
        const Voice& voice = section.emplace_back(Voice{word.substr(0, equals), word.substr(equals + 1)});
        // Tune::play looks both names up without a check of its own, so they must exist by now.
        if (!m_instruments.contains(voice.instrument) || !m_phrases.contains(voice.phrase)) return false;
    }
    return !section.empty();
}

double Tune::secondsAt(int step) const {
    // Swing delays every second step by a share of a step. At 120 beats a minute and a swing of
    // 0.5, step 1 falls at 0.375 s and not 0.25, while step 2 stays at 0.5.
    const double swung = step + (step % kStepsPerBeat == 0 ? 0 : m_swing);
    return swung / kStepsPerBeat * kSecondsPerMinute / m_beatsPerMinute;
}

int Tune::stepsOf(const Section& section) const {
    int steps = 0;
    for (const Voice& voice : section) {
        steps = std::max(steps, m_phrases.at(voice.phrase).steps);
    }
    return steps;
}

Samples Tune::play() const {
    // The players last for the whole tune, so a note made in one section is used again in the
    // next.
    std::map<std::string, Player> players;
    for (const auto& [name, layers] : m_instruments) {
        players.emplace(name, Player(layers));
    }

    Samples mix;
    int start = 0;
    for (const Section& section : m_sections) {
        const int end = start + stepsOf(section);
        for (const Voice& voice : section) {
            const Phrase& phrase = m_phrases.at(voice.phrase);
            for (const Stroke& stroke : phrase.strokes) {
                // Measured within the phrase and not at each repeat, so that rounding cannot alter
                // it and each repeat finds the same Note in the player's map.
                const double seconds = secondsAt(stroke.step + stroke.steps) - secondsAt(stroke.step);
                // A phrase that is shorter than its section goes round again.
                for (int step = start + stroke.step; step < end; step += phrase.steps) {
                    // Repeats stop at the end of the section: an 8-step phrase beside one of 12
                    // plays its first four steps again. A stroke begun before the end still rings
                    // on past it.
                    players.at(voice.instrument).strike(stroke.keys, secondsAt(step), seconds, mix);
                }
            }
        }
        start = end;
    }
    // The echoes come before the fold, so that they too carry over into the beginning of the loop.
    addEchoes(mix);
    foldIntoLoop(mix, samplesIn(secondsAt(start)));
    return mix;
}

}  // namespace packer
