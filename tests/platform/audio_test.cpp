/*
 * Plays generated WAV files through the one shared Audio instance, on SDL drivers picked by an
 * environment variable: a name that does not exist, a dummy, and one that writes the mix to a disk
 * file. The fixture writes a short and a long silent file and makes their folder the package
 * folder, so tests name sounds by file name. Each test opens the device itself, and the fixture
 * closes it, since the instance outlives the test. Timing is real, so tests sleep or poll while
 * the mixer runs.
 */
#include "platform/audio/audio.h"

#include <ebur128.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <thread>

#include "platform/audio/limiter.h"
#include "platform/base/files.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// Copies the first bytes of the value as they lie in memory, so it relies on a little-endian
// machine and a size of at most 4. For example 44100, which is 0xAC44, with size 2 gives the bytes
// 44 AC.
std::string littleEndian(std::uint32_t value, std::size_t size) {
    return {reinterpret_cast<const char*>(&value), size};
}

// Mono, 8-bit at 8 kHz or 16-bit at the mixer's own rate.
std::string wave(const std::string& samples, std::uint32_t rate = 8000, std::uint32_t bytesPerSample = 1) {
    const auto size = static_cast<std::uint32_t>(samples.size());
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples. With one channel, a frame is as large as a
    // sample.
    return "RIFF" + littleEndian(36 + size, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
           littleEndian(1, 2) + littleEndian(rate, 4) + littleEndian(rate * bytesPerSample, 4) +
           littleEndian(bytesPerSample, 2) + littleEndian(bytesPerSample * 8, 2) + "data" + littleEndian(size, 4) +
           samples;
}

// 8 samples make a millisecond at 8 kHz, and 0x80 is the middle of unsigned 8-bit samples, hence
// silence; zero bytes would be the lowest level instead.
std::string silentWave(std::uint32_t milliseconds) {
    return wave(std::string(milliseconds * 8, '\x80'));
}

// At full scale, 100 times a second.
std::string squareWave(std::uint32_t milliseconds) {
    std::string samples;
    // 40 samples high and 40 low make a period of 80, which at 8000 samples a second repeats 100
    // times.
    for (std::uint32_t i = 0; i < milliseconds * 8; ++i)
        samples += i / 40 % 2 ? '\x00' : '\xff';
    return wave(samples);
}

// At full scale, a quarter of the mixer's rate, and an eighth of a turn late: its samples come to only 71% of its
// crests, which fall half-way between them.
std::string toneBetweenSamples(std::uint32_t milliseconds) {
    constexpr std::uint32_t kRate = 44100;
    constexpr double kFullScale = 32767;
    std::string samples;
    for (std::uint32_t i = 0; i < milliseconds * kRate / 1000; ++i) {
        // The angle runs 45, 135, 225, 315 degrees, so the samples are 23170, 23170, -23170,
        // -23170, while the wave through them crests at 32767.
        const double value = kFullScale * std::sin(std::numbers::pi / 2 * i + std::numbers::pi / 4);
        samples += littleEndian(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value))), 2);
    }
    return wave(samples, kRate, 2);
}

// In decibels of full scale, as a meter reads it between the samples, of interleaved stereo at 44.1 kHz.
double truePeak(const std::vector<float>& samples) {
    constexpr unsigned kChannels = 2;
    ebur128_state* meter = ebur128_init(kChannels, 44100, EBUR128_MODE_TRUE_PEAK);
    // The meter counts frames, not floats: one frame is a left and a right sample.
    ebur128_add_frames_float(meter, samples.data(), samples.size() / kChannels);
    double peak = 0;
    for (unsigned channel = 0; channel < kChannels; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(meter, channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    ebur128_destroy(&meter);
    // The meter gives a linear peak with 1.0 as full scale, so 1.0 becomes 0 dB, 0.5 about -6 dB,
    // and pure silence minus infinity.
    return 20 * std::log10(peak);
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        folder.write("short.wav", silentWave(30));
        folder.write("long.wav", silentWave(20'000));
        Files::setPackageFolder(folder.path());
    }
    // Runs before the members are destroyed, so the device is closed while the folder with its
    // sounds still exists.
    ~AudioTest() override { audio.close(); }

    // The variable stays set for the whole process, so a test that needs a certain driver has to
    // name it here before opening.
    bool openWith(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio.open();
    }

    TempFolder folder;
    CapturedLog log;
    Audio& audio = Audio::instance();
};

TEST_F(AudioTest, RunsSilentWithoutADevice) {
    EXPECT_FALSE(openWith("no-such-driver"));
    // With no device open, playing must be harmless and leave nothing counted as playing.
    audio.playMusic("long.wav", true);
    audio.playEffect("long.wav");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getPlayingEffectCount(), 0);
}

// A machine without a sound card hears of it once, from the game, and not from the libraries it tried. One that
// asks for every note hears SDL's reason as well.
TEST_F(AudioTest, SaysOnceThatThereIsNoSound) {
    const std::string noSound = "audio: running without sound: no sound device could be opened";
    const struct {
        const char* driver;
        std::string reason;  // Any at all where empty.
    } kDrivers[] = {{"no-such-driver", "Audio target 'no-such-driver' not available"}, {"alsa", ""}};
    for (const bool isVerbose : {false, true}) {
        setLogThreshold(isVerbose ? LogPriority::Info : LogPriority::Warning);
        for (const auto& [driver, reason] : kDrivers) {
            // A new capture for each attempt, so that ElementsAre() with one entry proves exactly
            // one line for this opening.
            const CapturedLog quiet;
            // Catches what the sound libraries print to stderr by themselves, past the log.
            testing::internal::CaptureStderr();
            const bool isOpen = openWith(driver);
            const std::string printed = testing::internal::GetCapturedStderr();
            audio.close();
            if (isOpen) continue;  // This machine has a card after all.
            EXPECT_EQ(printed, "") << driver;
            if (!isVerbose) {
                EXPECT_THAT(quiet.lines(), testing::ElementsAre(noSound)) << driver;
            } else if (!reason.empty()) {
                EXPECT_THAT(quiet.lines(), testing::ElementsAre(noSound + ": " + reason));
            } else {
                EXPECT_THAT(quiet.lines(), testing::ElementsAre(testing::MatchesRegex(noSound + ": .+"))) << driver;
            }
        }
    }
    // The threshold is global, so it is put back for the tests that follow.
    setLogThreshold(LogPriority::Info);
}

TEST_F(AudioTest, KnowsWhetherMusicIsPlaying) {
    ASSERT_TRUE(openWith("dummy"));
    audio.playMusic("short.wav", true);
    // Five times the length of the 30 ms file: the music still plays only because it loops.
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    // Starting new music while the old is paused must not leave the new one paused.
    audio.pauseMusic();
    audio.playMusic("long.wav", false);
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.playMusic("short.wav", false);
    // Polls for up to 5 seconds, 500 waits of 10 ms, and stops as soon as the unlooped file has
    // ended.
    for (int wait = 0; wait < 500 && audio.isMusicPlaying(); ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, ASuspendedDeviceComesBackWithItsMusic) {
    ASSERT_TRUE(openWith("dummy"));
    // Waking alone starts no music; resumeMusic() does, and only if some was playing before the
    // suspension. The second round also needs the first to have left the device open.
    for (const bool wasPlaying : {true, false}) {
        audio.playMusic("long.wav", true);
        if (!wasPlaying) audio.stopMusic();
        audio.suspend();
        EXPECT_FALSE(audio.isOpen());
        audio.wake();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_EQ(audio.isMusicPlaying(), wasPlaying);
    }
}

TEST_F(AudioTest, EffectsOverlapAndAMissingOneIsReportedOnce) {
    ASSERT_TRUE(openWith("dummy"));
    audio.playEffect("long.wav");
    std::this_thread::sleep_for(30ms);
    audio.playEffect("long.wav");
    audio.playEffect("missing.wav");
    audio.playEffect("missing.wav");

    // The long file lasts 20 seconds, so both of its effects are still running here, and the
    // missing one adds nothing to the count.
    EXPECT_EQ(audio.getPlayingEffectCount(), 2);
    EXPECT_EQ(log.errors().size(), 1u);
}

// Twenty loud effects at once come out under full scale, between the samples too, and as loud as the limit allows.
TEST_F(AudioTest, ACrowdOfEffectsDoesNotClip) {
    // Twenty equal waves in step add up to 26 dB over full scale. For the tone, a limiter that
    // looked at the samples alone would let the crests through 3 dB above its ceiling.
    constexpr int kCrowd = 20;
    constexpr double kHighestTruePeak = -1;  // dBTP
    const double ceiling = 20 * std::log10(Limiter::kCeiling);
    const struct {
        const char* name;
        std::string wave;
    } kEffects[] = {{"square", squareWave(300)}, {"tone", toneBetweenSamples(300)}};
    for (const auto& effect : kEffects) {
        for (int i = 0; i < kCrowd; ++i)
            folder.write(effect.name + std::to_string(i) + ".wav", effect.wave);
        // SDL's disk driver writes the mix to the file named here, so the name must be set before
        // the device is opened.
        setenv("SDL_DISKAUDIOFILE", folder.pathOf("heard.raw").c_str(), 1);
        ASSERT_TRUE(openWith("disk"));
        for (int i = 0; i < kCrowd; ++i)
            audio.playEffect(effect.name + std::to_string(i) + ".wav");
        // Shorter than the 300 ms effects, so they sound until the device is closed.
        std::this_thread::sleep_for(200ms);
        // Closing comes before reading, so that the file is complete.
        audio.close();
        unsetenv("SDL_DISKAUDIOFILE");

        const std::string heard = folder.read("heard.raw");
        std::vector<float> samples(heard.size() / sizeof(float));
        std::memcpy(samples.data(), heard.data(), samples.size() * sizeof(float));
        const double peak = truePeak(samples);
        EXPECT_LE(peak, kHighestTruePeak) << effect.name;
        // The lower bound fails a limiter that turns the crowd down by more than it needs to.
        EXPECT_GE(peak, ceiling - 0.5) << effect.name;
    }
}

}  // namespace
