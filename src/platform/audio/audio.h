// The sound output: one music track (MP3) and overlapping effects (WAV), named by paths under the file search paths.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Until open() succeeds the game runs silent: every call is harmless and no music is ever playing.
class Audio {
public:
    static Audio& instance();

    // False when there is no sound device.
    bool open();
    void close();
    bool isOpen() const { return m_device != nullptr; }
    // Gives the device up, since an open one goes on mixing silence. wake() takes it back, with the music paused where
    // it was.
    void suspend();
    void wake();

    // Replaces the current track. A file that cannot be played is logged once and leaves silence.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // False while paused, and once a track that does not loop has ended.
    bool isMusicPlaying() const;
    // From 0 to 1; kept across tracks.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }

    void preloadEffect(const std::string& path);
    // Plays once at a gain from 0 to 1. With every voice busy, the oldest effect gives way. Requests for one effect
    // at the same instant count as one.
    void playEffect(const std::string& path, float gain = 1.0f);
    void stopAllEffects();
    int getPlayingEffectCount() const;

private:
    struct Device;
    struct Track {
        std::string path;
        bool loop = false;
        double positionSeconds = 0;
    };

    Audio();
    ~Audio();

    std::unique_ptr<Device> m_device;
    float m_musicVolume = 1.0f;
    std::optional<Track> m_track;
    bool m_isSuspended = false;
};

}  // namespace platform
