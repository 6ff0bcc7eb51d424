// The background music: silent while switched off in the settings, and never restarting a loop that already plays.
#pragma once

#include <string>

#include "engine/singleton.h"

inline float BGM_VOLUME = 1.0f;

class hxBGM : public hxSingleton<hxBGM> {
public:
    void play(const std::string& file, bool loop = true);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;

private:
    std::string m_loopingTrack;
};
