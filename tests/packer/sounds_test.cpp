/*
 * Follows sound from text to mixer: a tune is played into samples and its pitch counted, samples
 * are set to a wanted loudness, and packed effects and music are started through the platform's
 * audio. Faulty texts must be reported with their line or reason.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "packer/sound/loudness.h"
#include "packer/sound/tune.h"
#include "packer/workbench.h"
#include "platform/audio/audio.h"

namespace packer {
namespace {

using testing::HasSubstr;
using Sounds = Workbench;

const std::string kBand = "tempo 120 2 0\ninstrument flute sine\n";

// Counts upward crossings of zero, one per cycle of a plain tone, and divides by the time. A
// miscount of one over 0.35 seconds shifts the result by about 3 Hz, within the tests' tolerance
// of 5. It reads one sample past the range, so the range must end before the samples do.
double hertzBetween(const Samples& samples, double from, double to) {
    int rises = 0;
    for (std::size_t i = samplesIn(from); i < samplesIn(to); ++i) {
        if (samples[i] <= 0 && samples[i + 1] > 0) ++rises;
    }
    return rises / (to - from);
}

TEST_F(Sounds, ATunePlaysItsNotesInTuneAndOnTimeAndRepeatsShortPhrases) {
    Diagnostics diagnostics;
    const auto tune = Tune::read(kBand +
                                     "phrase air A4 . F#5 .\nphrase wait - - - - | - - - -\n"
                                     "section flute=air flute=wait  # two seconds\n",
                                 "tune.txt", diagnostics);
    ASSERT_TRUE(tune);
    const Samples samples = tune->play();

    // At tempo 120 each step here lasts a quarter of a second, so air takes one second and wait
    // two. Air is therefore heard twice, and its F#5 sounds again from 1.5 seconds.
    ASSERT_EQ(samples.size(), samplesIn(2));
    EXPECT_NEAR(hertzBetween(samples, 0.1, 0.45), 440, 5);
    EXPECT_NEAR(hertzBetween(samples, 0.6, 0.95), 740, 5);
    EXPECT_NEAR(hertzBetween(samples, 1.6, 1.95), 740, 5);
}

Samples sine(double seconds, float amplitude) {
    constexpr double kHertz = 997;
    Samples samples(samplesIn(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * kHertz * i / kSampleRate));
    return samples;
}

float peakOf(const Samples& samples) {
    return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
}

// By the standard, a sine of 997 Hz at full scale on both speakers reads 0 LUFS; at -20 LUFS it has a tenth of the
// amplitude, however loud it was made. A beep of a tenth of a second fills a quarter of its loudest moment.
TEST_F(Sounds, TheMeterSetsTheLoudnessUnderTheCeiling) {
    // A quarter of the energy reads 6 dB lower, so the beep needs double the amplitude, 0.2. In
    // the ceiling case, -12 dB is 10^(-12/20), or 0.251. Silence must stay silent.
    const struct {
        Samples samples;
        double Loudness::*measure;
        double lufs;
        double ceiling;
        float peak;
    } kCases[] = {
        {sine(2, 0.001f), &Loudness::integrated, -20, 0, 0.1f},
        {sine(2, 30), &Loudness::integrated, -20, 0, 0.1f},
        {sine(2, 30), &Loudness::loudestMoment, -20, 0, 0.1f},
        {sine(0.1, 1), &Loudness::loudestMoment, -20, 0, 0.2f},
        {sine(2, 1), &Loudness::integrated, 0, -12, 0.251f},
        {Samples(samplesIn(0.5)), &Loudness::integrated, -20, 0, 0},
    };
    // Copied by value, because setLoudness changes the samples in place.
    for (auto [samples, measure, lufs, ceiling, peak] : kCases) {
        setLoudness(samples, measure, lufs, ceiling);
        EXPECT_NEAR(peakOf(samples), peak, 0.002f) << lufs << " " << ceiling << " " << samples.size();
    }
}

TEST_F(Sounds, TheMixerPlaysWhatIsPacked) {
    put("sounds/effects/all.txt", "sound beep 1\nsine pitch=880>440 for=3\n");
    put("sounds/music/song.txt", kBand + "phrase air A4 . C5+E5 -\nsection flute=air\n");
    ASSERT_EQ(pack(addSounds).errors, "");

    // The dummy driver lets SDL play without a sound device, and must be chosen before audio is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Audio& audio = platform::Audio::instance();
    ASSERT_TRUE(audio.open());
    audio.playMusic(out() / "sound/song.mp3", true);
    audio.playEffect(out() / "sound/beep.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getPlayingEffectCount(), 1);
    audio.close();
}

TEST_F(Sounds, AFaultNamesItsLine) {
    const struct {
        std::string file;
        std::string text;
        std::string fault;
    } kCases[] = {
        {"effects/a.txt", "sound beep 1\nsine for=1 pich=440", "line 2"},
        {"effects/a.txt", "sound beep 1\nsine for=1 pitch=440>", "line 2"},
        {"effects/a.txt", "sine for=1 pitch=440", "line 1"},
        {"effects/a.txt", "sound beep 1", "no layers"},
        {"music/a.txt", kBand + "phrase air A4 - - | A4 - - - -", "line 3"},
        {"music/a.txt", kBand + "phrase air H4 - - -", "line 3"},
        {"music/a.txt", kBand + "phrase air A4 - . -", "line 3"},
        {"music/a.txt", kBand + "phrase air A4 - - -\nsection oboe=air", "line 4"},
        {"music/a.txt", kBand, "no section"},
    };
    for (const auto& [file, text, fault] : kCases) {
        // Clears the file of the case before, whose own faults could otherwise be reported too.
        std::filesystem::remove_all(content());
        put("sounds/" + file, text);
        EXPECT_THAT(pack(addSounds).errors, HasSubstr(fault)) << text;
    }
}

}  // namespace
}  // namespace packer
