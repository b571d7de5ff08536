#pragma once

#include "engine/audio/AudioEngine.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {
class DebugLog;
}

namespace platform {

// Sound through SDL_mixer: every effect plays on a mixer channel of its own, and its id stays
// tied to that channel until another effect takes the channel over, so a stale id stops nothing.
// Without a sound device the engine keeps the same books and plays nothing.
class SdlAudioEngine : public engine::AudioEngine {
public:
    // Turns a file name into the path to open; empty when there is no such file.
    using PathResolver = std::function<std::string(const std::string&)>;

    static constexpr int kChannels = 32;

    SdlAudioEngine(PathResolver resolve, engine::DebugLog& log);
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;
    ~SdlAudioEngine() override;

    // False when no sound device could be opened and everything plays silently.
    bool hasDevice() const { return open_; }

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void playBackgroundMusic(const std::string& file, bool loop = false) override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    // The effect's channel while it still plays (or is paused), else -1.
    int channelOf(unsigned id) const;

private:
    struct ChannelState {
        unsigned id = 0;
        float gain = 1.0f;
    };

    bool openDevice();
    Mix_Chunk* chunkFor(const std::string& file);
    void applyChannelVolume(int channel);
    void warnOnce(const std::string& key, const std::string& line);

    PathResolver resolve_;
    engine::DebugLog& log_;
    bool open_ = false;
    unsigned lastId_ = 0;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::vector<ChannelState> channels_;
    std::map<std::string, Mix_Chunk*> chunks_;
    _Mix_Music* music_ = nullptr;
    // Silent runs answer from what was asked, as a device would have played it.
    bool silentMusicPlaying_ = false;
    std::set<std::string> warned_;
};

} // namespace platform
