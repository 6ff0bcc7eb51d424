#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/audio/limiter.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
// Floating point, in which voices add up past full scale without clipping, for the limiter to bring back.
constexpr Uint16 kFormat = AUDIO_F32SYS;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kForever = -1;
constexpr Uint64 kUnisonMilliseconds = 15;
// The mixer's number for "any voice", "every voice" and the group that holds them all.
constexpr int kAllVoices = -1;

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// The ALSA library, which SDL loads when it looks for a sound card, prints its own complaints to standard error
// when there is none. Loaded first, it is the same library that SDL is given later, with its complaints ignored.
// The handle is kept, so that the library and its handler stay for as long as the program runs.
void muteSoundCardComplaints() {
    using SetComplaintHandler = int (*)(decltype(&ignoreComplaint));
    [[maybe_unused]] static const bool isMuted = [] {
        void* const library = dlopen("libasound.so.2", RTLD_NOW);
        auto* const setHandler =
            library ? reinterpret_cast<SetComplaintHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
        return setHandler && setHandler(ignoreComplaint) == 0;
    }();
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Loads each file once. A failure is remembered too, so that a missing sound is not looked for and logged anew
// every time it is due.
template <typename Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& name) {
        const auto [entry, isNew] = m_sounds.try_emplace(name);
        if (isNew) {
            entry->second.reset(Load(Files::find(name).c_str()));
            if (!entry->second) writeLog(LogPriority::Error, "audio", "cannot load " + name);
        }
        return entry->second.get();
    }

    void clear() { m_sounds.clear(); }

private:
    struct Deleter {
        void operator()(Sound* sound) const { Free(sound); }
    };

    std::unordered_map<std::string, std::unique_ptr<Sound, Deleter>> m_sounds;
};

}  // namespace

struct Audio::Device {
    ~Device() {
        Mix_HaltMusic();
        Mix_HaltChannel(kAllVoices);
        tracks.clear();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks;
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
    std::unordered_map<const Mix_Chunk*, Uint64> lastStarts;
    Limiter limiter{kSampleRate, kOutputChannels};
};

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() = default;

Audio::~Audio() = default;

bool Audio::open() {
    if (m_device) return true;
    muteSoundCardComplaints();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, kFormat, kOutputChannels, kBufferSamples) != 0) {
        // SDL's own reason tells a developer which driver it tried, and why that failed.
        std::string line = "running without sound: no sound device could be opened";
        if (isLogged(LogPriority::Info)) line += std::string(": ") + SDL_GetError();
        writeLog(LogPriority::Warning, "audio", line);
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_device = std::make_unique<Device>();
    // The limiter reads the mix as floats; a mixer that ended up with another format is left as it is.
    Uint16 format = 0;
    if (Mix_QuerySpec(nullptr, &format, nullptr) != 0 && format == kFormat) Mix_SetPostMix(limit, &m_device->limiter);
    Mix_AllocateChannels(kVoices);
    Mix_VolumeMusic(toMixerVolume(m_musicVolume));
    return true;
}

void Audio::close() {
    m_device.reset();
}

void Audio::suspend() {
    if (!m_device) return;
    if (!Mix_PlayingMusic()) m_track.reset();
    if (m_track) m_track->positionSeconds = Mix_GetMusicPosition(nullptr);
    m_isSuspended = true;
    close();
}

void Audio::wake() {
    if (!std::exchange(m_isSuspended, false) || !open() || !m_track) return;
    const Track track = *m_track;
    playMusic(track.path, track.loop);
    pauseMusic();
    Mix_SetMusicPosition(track.positionSeconds);
}

void Audio::playMusic(const std::string& path, bool loop) {
    if (!m_device) return;
    stopMusic();
    m_track = Track{path, loop};
    if (Mix_Music* track = m_device->tracks.get(path)) Mix_PlayMusic(track, loop ? kForever : 1);
}

void Audio::stopMusic() {
    if (m_device) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    if (m_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_device) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    return m_device && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_device) Mix_VolumeMusic(toMixerVolume(m_musicVolume));
}

void Audio::preloadEffect(const std::string& path) {
    if (m_device) m_device->effects.get(path);
}

void Audio::playEffect(const std::string& path, float gain) {
    Mix_Chunk* effect = m_device ? m_device->effects.get(path) : nullptr;
    if (!effect) return;

    // A crowd asks for the same sound many times in one frame; in unison the copies would only add up and clip.
    const Uint64 now = SDL_GetTicks64();
    const auto [lastStart, isFirst] = m_device->lastStarts.try_emplace(effect, now);
    if (!isFirst && now - lastStart->second < kUnisonMilliseconds) return;
    lastStart->second = now;

    int voice = Mix_GroupAvailable(kAllVoices);
    if (voice < 0) voice = std::max(Mix_GroupOldest(kAllVoices), 0);
    Mix_Volume(voice, toMixerVolume(gain));
    Mix_PlayChannel(voice, effect, 0);
}

void Audio::stopAllEffects() {
    if (m_device) Mix_HaltChannel(kAllVoices);
}

int Audio::getPlayingEffectCount() const {
    return m_device ? Mix_Playing(kAllVoices) : 0;
}

}  // namespace platform
