#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/audio/limiter.h"
#include "platform/base/files.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

std::string littleEndian(std::uint32_t value, std::size_t size) {
    return {reinterpret_cast<const char*>(&value), size};
}

// 8-bit mono at 8 kHz.
std::string wave(const std::string& samples) {
    const auto size = static_cast<std::uint32_t>(samples.size());
    return "RIFF" + littleEndian(36 + size, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
           littleEndian(1, 2) + littleEndian(8000, 4) + littleEndian(8000, 4) + littleEndian(1, 2) +
           littleEndian(8, 2) + "data" + littleEndian(size, 4) + samples;
}

std::string silentWave(std::uint32_t milliseconds) {
    return wave(std::string(milliseconds * 8, '\x80'));
}

// At full scale, 100 times a second.
std::string squareWave(std::uint32_t milliseconds) {
    std::string samples;
    for (std::uint32_t i = 0; i < milliseconds * 8; ++i)
        samples += i / 40 % 2 ? '\x00' : '\xff';
    return wave(samples);
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        folder.write("short.wav", silentWave(30));
        folder.write("long.wav", silentWave(20'000));
        Files::setPackageFolder(folder.path());
    }
    ~AudioTest() override { audio.close(); }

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
    audio.playMusic("long.wav", true);
    audio.playEffect("long.wav");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getPlayingEffectCount(), 0);
}

// A machine without a sound card hears of it once, from the game, and not from the libraries it tried.
TEST_F(AudioTest, SaysOnceThatThereIsNoSound) {
    for (const char* driver : {"no-such-driver", "alsa"}) {
        const CapturedLog quiet;
        testing::internal::CaptureStderr();
        const bool isOpen = openWith(driver);
        const std::string printed = testing::internal::GetCapturedStderr();
        audio.close();
        if (isOpen) continue;  // This machine has a card after all.
        EXPECT_EQ(printed, "") << driver;
        EXPECT_EQ(quiet.lines(),
                  std::vector<std::string>{"audio: running without sound: no sound device could be opened"})
            << driver;
    }
}

TEST_F(AudioTest, KnowsWhetherMusicIsPlaying) {
    ASSERT_TRUE(openWith("dummy"));
    audio.playMusic("short.wav", true);
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.pauseMusic();
    audio.playMusic("long.wav", false);
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.playMusic("short.wav", false);
    for (int wait = 0; wait < 500 && audio.isMusicPlaying(); ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, ASuspendedDeviceComesBackWithItsMusic) {
    ASSERT_TRUE(openWith("dummy"));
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

    EXPECT_EQ(audio.getPlayingEffectCount(), 2);
    EXPECT_EQ(log.errors().size(), 1u);
}

// Twenty loud effects at once come out under full scale, and as loud as the limit allows.
TEST_F(AudioTest, ACrowdOfEffectsDoesNotClip) {
    constexpr int kCrowd = 20;
    for (int i = 0; i < kCrowd; ++i)
        folder.write("loud" + std::to_string(i) + ".wav", squareWave(300));
    setenv("SDL_DISKAUDIOFILE", folder.pathOf("heard.raw").c_str(), 1);
    ASSERT_TRUE(openWith("disk"));
    for (int i = 0; i < kCrowd; ++i)
        audio.playEffect("loud" + std::to_string(i) + ".wav");
    std::this_thread::sleep_for(200ms);
    audio.close();
    unsetenv("SDL_DISKAUDIOFILE");

    const std::string heard = folder.read("heard.raw");
    std::vector<float> samples(heard.size() / sizeof(float));
    std::memcpy(samples.data(), heard.data(), samples.size() * sizeof(float));
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_NEAR(peak, Limiter::kCeiling, 1e-5);
}

}  // namespace
