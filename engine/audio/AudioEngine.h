#pragma once

#include <string>

namespace engine {

// Sound effects and background music. Ids of effects start at 1, so 0 never names a playing
// effect and stopping it does nothing. Volumes are 0 (silent) to 1 (the default).
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    virtual void playBackgroundMusic(const std::string& file, bool loop = false) = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
};

} // namespace engine
