/*
 * Plays music through the platform's audio and remembers the name of a looping track, so that
 * asking for it again leaves it running.
 */
#include "flow/bgm.h"

#include "platform/audio/audio.h"
#include "progress/save.h"

using platform::Audio;

void hxBGM::play(const std::string& file, bool loop) {
    if (!hxSave::getInstance()->isUseBgm()) return;
    if (loop) {
        if (file == m_loopingTrack) return;
        stop();
    }
    Audio& audio = Audio::instance();
    if (audio.getMusicVolume() != BGM_VOLUME) audio.setMusicVolume(BGM_VOLUME);
    audio.playMusic(file, loop);
    // A track played once leaves the name empty, so a later request to loop that same file isn't
    // mistaken for a repeat.
    m_loopingTrack = loop ? file : std::string();
}

void hxBGM::stop() {
    m_loopingTrack.clear();
    Audio::instance().stopMusic();
}

void hxBGM::pause() {
    Audio::instance().pauseMusic();
}

void hxBGM::resume() {
    Audio::instance().resumeMusic();
}

bool hxBGM::isPlaying() const {
    return Audio::instance().isMusicPlaying();
}
