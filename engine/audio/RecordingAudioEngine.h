#pragma once

#include "engine/audio/AudioEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class AudioEventKind {
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PauseAllEffects,
    SetEffectsVolume,
    PlayBackgroundMusic,
    SetBackgroundMusicVolume,
};

const char* audioEventKindName(AudioEventKind kind);

// One call on the audio engine. Fields a call does not carry keep their defaults.
struct AudioEvent {
    long frame = 0;
    AudioEventKind kind = AudioEventKind::PlayEffect;
    std::string file;
    unsigned id = 0; // the id handed out (play) or asked for (stop)
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 1.0f;
};

// Headless audio: nothing sounds, every call is kept with the frame it happened in, so tests
// and the headless report can tell what played, stopped or changed, and when.
class RecordingAudioEngine : public AudioEngine {
public:
    using FrameClock = std::function<long()>;

    // Without a clock every event is stamped with frame 0.
    explicit RecordingAudioEngine(FrameClock clock = {});

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void playBackgroundMusic(const std::string& file, bool loop = false) override;
    bool isBackgroundMusicPlaying() const override { return !musicFile_.empty(); }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    const std::vector<AudioEvent>& events() const { return events_; }
    std::vector<AudioEvent> eventsOfKind(AudioEventKind kind) const;
    const std::string& backgroundMusicFile() const { return musicFile_; }

private:
    AudioEvent& record(AudioEventKind kind);

    FrameClock clock_;
    std::vector<AudioEvent> events_;
    unsigned lastId_ = 0;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string musicFile_;
};

} // namespace engine
