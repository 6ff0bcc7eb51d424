#include <gmock/gmock.h>

#include "packer/sound/tune.h"
#include "packer/workbench.h"
#include "platform/audio/audio.h"

namespace packer {
namespace {

using testing::HasSubstr;
using Sounds = Workbench;

const std::string kBand = "tempo 120 2 0\ninstrument flute sine\n";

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

    ASSERT_EQ(samples.size(), samplesIn(2));
    EXPECT_NEAR(hertzBetween(samples, 0.1, 0.45), 440, 5);
    EXPECT_NEAR(hertzBetween(samples, 0.6, 0.95), 740, 5);
    EXPECT_NEAR(hertzBetween(samples, 1.6, 1.95), 740, 5);
}

TEST_F(Sounds, LoudnessDoesNotDependOnGainAndNeverClips) {
    for (const float gain : {0.001f, 30.0f}) {
        Samples steady(samplesIn(0.2), gain);
        setLoudness(steady, 0.1);
        EXPECT_NEAR(steady.back(), 0.1, 0.001);
    }
    Samples click(samplesIn(0.2));
    click[5] = 0.5f;
    setLoudness(click, 0.1);
    EXPECT_LT(click[5], 1);
}

TEST_F(Sounds, TheMixerPlaysWhatIsPacked) {
    put("sounds/effects/all.txt", "sound beep 1\nsine pitch=880>440 for=3\n");
    put("sounds/music/song.txt", kBand + "phrase air A4 . C5+E5 -\nsection flute=air\n");
    ASSERT_EQ(pack(addSounds).errors, "");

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
        std::filesystem::remove_all(content());
        put("sounds/" + file, text);
        EXPECT_THAT(pack(addSounds).errors, HasSubstr(fault)) << text;
    }
}

}  // namespace
}  // namespace packer
