// What a player hears of two early battles, the first stage of a new player and one of a player who knows the game:
// the game's own mixer, recorded by SDL's disk audio driver and measured as loudness. The battles play in real time,
// since the mixer keeps the pace of the wall clock.
#include <SDL.h>
#include <SDL_mixer.h>
#include <ebur128.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/scorecard.h"
#include "bench/scratch_folder.h"
#include "driver/game_driver.h"
#include "flow/bgm.h"
#include "flow/tutorial_bits.h"
#include "hud/layer_zombie_message.h"
#include "hud/play_layout.h"
#include "platform/audio/audio.h"
#include "platform/base/seed.h"
#include "platform/widgets/menu_item.h"
#include "progress/game_progress_data.h"
#include "progress/save.h"

namespace {

using Recording = std::vector<float>;  // Both channels, interleaved.

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr double kBattleSeconds = 60;
constexpr int kFramesBetweenTaps = GameDriver::kFramesPerSecond / 2;
constexpr platform::Size kWindowSize{640, 960};
// Half-way down the sky, where a tap strikes the field.
constexpr platform::Vec2 kTapPoint{kWindowSize.width / 2.0f, kWindowSize.height - kSkyHeight / 2};
constexpr long long kStartTimeMs = 1'710'504'000'000;
constexpr long long kAllTutorials = 0x301FFF;
constexpr long long kFirstLessons = TutorialBit::Welcome | TutorialBit::TapTheField | TutorialBit::Upgrades |
                                    TutorialBit::Population | TutorialBit::OffYouGo;
constexpr float kLongestWaitSeconds = 30;
constexpr double kLongestLessonsSeconds = 180;
constexpr const char* kTunes[] = {"bgm_0", "bgm_1"};

constexpr double kTargetLufs = -23;
constexpr double kToleranceLu = 1;
constexpr double kHighestTruePeakDbtp = -1;
constexpr double kLeastEffectMarginLu = 4;

void require(bool isSo, const char* what) {
    if (isSo) return;
    std::fprintf(stderr, "horde-bench: %s\n", what);
    std::abort();
}

struct Loudness {
    double integrated = 0;  // LUFS
    double range = 0;       // LU
    double truePeak = 0;    // dBTP
    double samplePeak = 0;  // dBFS; under the true peak by what the samples miss of the crests between them.
};

Loudness measure(const Recording& samples) {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(kChannels, kSampleRate, EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    require(meter != nullptr, "the loudness meter would not start");
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / kChannels);

    Loudness loudness;
    ebur128_loudness_global(meter.get(), &loudness.integrated);
    ebur128_loudness_range(meter.get(), &loudness.range);
    double peak = 0;
    for (unsigned channel = 0; channel < kChannels; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(meter.get(), channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    loudness.truePeak = 20 * std::log10(peak);
    const float samplePeak = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    loudness.samplePeak = 20 * std::log10(std::abs(samplePeak));
    return loudness;
}

// The game's sound output, going to a file from construction on. In a hurry, the driver writes as fast as it can,
// which changes nothing that is heard as long as the game takes no part.
class DiskRecorder {
public:
    DiskRecorder(std::filesystem::path file, bool isHurried) : m_file(std::move(file)) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
        if (isHurried) setenv("SDL_DISKAUDIODELAY", "0", 1);
        std::filesystem::create_directories(m_file.parent_path());
        // The driver announces itself on every start.
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
        require(platform::Audio::instance().open(), "the disk audio driver would not open");
        unsetenv("SDL_DISKAUDIODELAY");

        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        require(rate == kSampleRate && format == AUDIO_F32SYS && channels == kChannels,
                "the mixer chose another format");
    }
    DiskRecorder(const DiskRecorder&) = delete;
    ~DiskRecorder() { platform::Audio::instance().close(); }

    // The last so many seconds, or all if there are fewer.
    Recording stop(double seconds) {
        platform::Audio::instance().close();
        Recording samples(std::filesystem::file_size(m_file) / sizeof(float));
        std::ifstream(m_file, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(float)));
        const double kept = std::min(seconds * kSampleRate * kChannels, static_cast<double>(samples.size()));
        samples.erase(samples.begin(), samples.end() - static_cast<std::ptrdiff_t>(kept));
        return samples;
    }

private:
    std::filesystem::path m_file;
};

bool hasLearntTheFirstLessons() {
    return (playerRecord().tutorial & kFirstLessons) == kFirstLessons;
}

// A new player's first stage. One who knows the game has the lessons learnt already, so that nothing stops the fight.
class EarlyBattle {
public:
    enum class Player { New, Taught };

    EarlyBattle(const std::filesystem::path& dataFolder, Player player)
        : m_driver(m_clock, {dataFolder, HORDE_BUILD_DIR, kWindowSize}) {
        require(m_driver.runUntil([] { return !playerRecord().userId.empty(); }, kLongestWaitSeconds),
                "no player was made");
        if (player == Player::Taught) playerRecord().tutorial |= kAllTutorials;
        require(m_driver.runUntil([this] { return m_driver.state() == "st_game"; }, kLongestWaitSeconds),
                "the loading did not end");
    }

    // Frame by frame at the pace of the wall clock, with a tap every half second: on the field, or on the OK of a
    // lesson's bubble while one shows. Until the time is up or `isDone`.
    void playInRealTime(
        double seconds, const std::function<bool()>& isDone = [] { return false; }) {
        using Frame = std::chrono::duration<double, std::ratio<1, GameDriver::kFramesPerSecond>>;
        const auto start = std::chrono::steady_clock::now();
        const int frames = static_cast<int>(seconds * GameDriver::kFramesPerSecond);
        for (int frame = 0; frame < frames && !isDone(); ++frame) {
            if (frame % kFramesBetweenTaps == 0) {
                auto* bubble = GameDriver::find<hxLayerZombieMessage>();
                const platform::MenuItem* ok =
                    bubble ? GameDriver::findButton(hxLayerZombieMessage::kOkButtonId, bubble) : nullptr;
                m_driver.tap(ok ? GameDriver::centreOf(*ok) : kTapPoint);
            } else {
                m_driver.step();
            }
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Frame(frame + 1)));
        }
    }

private:
    platform::ManualClock m_clock{kStartTimeMs};
    platform::FixedSeeds m_seeds{1};
    GameDriver m_driver;
};

// A new player each time, in a data folder of its own. The new one taps through the lessons first, which are not
// measured.
Loudness recordBattle(const std::filesystem::path& folder, EarlyBattle::Player player) {
    DiskRecorder recorder(folder / "battle.raw", false);
    EarlyBattle battle(folder / "data", player);
    if (player == EarlyBattle::Player::New) {
        battle.playInRealTime(kLongestLessonsSeconds, hasLearntTheFirstLessons);
        require(hasLearntTheFirstLessons(), "the lessons did not end");
    }
    battle.playInRealTime(kBattleSeconds);
    return measure(recorder.stop(kBattleSeconds));
}

// Each tune once through, at the volume that the game gives music.
Loudness recordTune(const std::filesystem::path& file, const char* tune) {
    DiskRecorder recorder(file, true);
    platform::Audio& audio = platform::Audio::instance();
    audio.setMusicVolume(BGM_VOLUME);
    audio.playMusic(std::string(HORDE_BUILD_DIR "/res/sound/") + tune + ".mp3", false);
    while (audio.isMusicPlaying())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return measure(recorder.stop(std::numeric_limits<double>::infinity()));
}

void noteLoudness(const std::string& what, const Loudness& loudness) {
    Scorecard::note(what + ", integrated", loudness.integrated, "LUFS");
    Scorecard::note(what + ", loudness range", loudness.range, "LU");
    Scorecard::note(what + ", true peak", loudness.truePeak, "dBTP");
}

}  // namespace

void measureSound(Scorecard& card) {
    const ScratchFolder folder;

    struct Battle {
        const char* name;
        EarlyBattle::Player player;
        const char* folder;
    };
    constexpr Battle kBattles[] = {{"a new player's first minute after the lessons", EarlyBattle::Player::New, "new"},
                                   {"a minute of early battle", EarlyBattle::Player::Taught, "battle"}};
    for (const Battle& battle : kBattles) {
        const Loudness play = recordBattle(folder.path / battle.folder, battle.player);
        const std::string name = battle.name;
        card.atMost(name + ", off -23 LUFS", std::abs(play.integrated - kTargetLufs), kToleranceLu, "LU");
        card.atMost(name + ", true peak", play.truePeak, kHighestTruePeakDbtp, "dBTP");
        noteLoudness(name, play);
        Scorecard::note(name + ", sample peak", play.samplePeak, "dBFS");
    }

    // The same battle with the music silent, which the game's own seed makes the same fight.
    const float musicVolume = std::exchange(BGM_VOLUME, 0.0f);
    const Loudness effects = recordBattle(folder.path / "effects", EarlyBattle::Player::Taught);
    BGM_VOLUME = musicVolume;
    noteLoudness("the battle's effects alone", effects);

    double loudestTune = -std::numeric_limits<double>::infinity();
    for (const char* tune : kTunes) {
        const Loudness music = recordTune(folder.path / (std::string(tune) + ".raw"), tune);
        noteLoudness(std::string("the music alone, ") + tune, music);
        loudestTune = std::max(loudestTune, music.integrated);
    }
    card.atLeast("the effects over the louder tune", effects.integrated - loudestTune, kLeastEffectMarginLu, "LU");
}
