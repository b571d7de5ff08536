#include "platform/sdl/SdlAudioEngine.h"

#include "engine/base/DebugLog.h"
#include "platform/sdl/QuietStandardError.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// The mixer leaks its own file handle when it cannot decode a file, so the handle stays ours.
Mix_Chunk* loadChunk(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    // The zero tells the mixer not to close the handle, so the close below is the only one,
    // whether or not decoding worked. The chunk is decoded in full by then and no longer needs the
    // file.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. The clamp matters below zero, where the
// mixer would take the call as a question and change nothing.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Uint8 panSide(float share) {
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
}

} // namespace

SdlAudioEngine::SdlAudioEngine(PathResolver resolve, engine::DebugLog& log)
    : resolve_(std::move(resolve)), log_(log), channels_(kChannels) {
    open_ = openDevice();
}

SdlAudioEngine::~SdlAudioEngine() {
    // When openDevice fails it has already undone its own steps, so there is nothing to give back.
    if (!open_) {
        return;
    }
    // Nothing may still be mixing from a chunk or the music when they are freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : chunks_) {
        Mix_FreeChunk(entry.second);
    }
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioEngine::openDevice() {
    // What the libraries say while they look for a device stays out of the terminal unless
    // every line of the log is asked for; the outcome is logged below either way.
    const QuietStandardError quiet(log_.echo() != engine::DebugLog::Echo::Everything);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.logf("no sound device (%s); sound stays silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        log_.logf("the sound device did not open (%s); sound stays silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log_.warnf("mp3 decoding is unavailable (%s)", Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    return true;
}

void SdlAudioEngine::warnOnce(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) {
        log_.warn(line);
    }
}

// Chunks are kept by resolved path, so two names that lead to one file share a chunk. The map owns
// them and callers must not free them.
Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& file) {
    const std::string path = resolve_ ? resolve_(file) : file;
    if (path.empty()) {
        warnOnce("effect:" + file, "sound \"" + file + "\" was not found");
        return nullptr;
    }
    if (const auto found = chunks_.find(path); found != chunks_.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = loadChunk(path);
    if (chunk == nullptr) {
        // Not cached, so a file that appears later (after unpacking) still loads.
        warnOnce("effect:" + path, "sound \"" + file + "\" cannot be played: " + Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(path, chunk);
    return chunk;
}

unsigned SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
    // An id is handed out even if nothing will sound, so callers need no special case. Counting
    // starts at 1, which leaves 0 to mark a slot without an effect.
    const unsigned id = ++lastId_;
    if (!open_) {
        return id;
    }
    if (pitch != 1.0f) {
        warnOnce("#pitch", "sound effects play at their own pitch; other pitches are ignored");
    }
    Mix_Chunk* chunk = chunkFor(file);
    if (chunk == nullptr) {
        return id;
    }
    // The -1 asks for any free channel. The last argument counts repeats after the first play: 0
    // plays once, -1 goes on until stopped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        warnOnce("#busy", std::string("a sound effect was dropped: ") + Mix_GetError());
        return id;
    }
    channels_[static_cast<std::size_t>(channel)] = {id, std::clamp(gain, 0.0f, 1.0f)};
    // The slot must be filled first, since the volume comes from its gain. Without this call the
    // channel would keep the volume of the effect before it.
    applyChannelVolume(channel);
    // Turns a pan of -1 to 1 into the right side's share, 0 to 1. A pan of 0.5 gives 0.75, so left
    // gets 64 and right 191 out of 255.
    const float right = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) / 2.0f;
    Mix_SetPanning(channel, panSide(1.0f - right), panSide(right));
    return id;
}

int SdlAudioEngine::channelOf(unsigned id) const {
    if (id == 0 || !open_) {
        return -1;
    }
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].id == id) {
            const int number = static_cast<int>(channel);
            // An effect that ends by itself leaves its id in the slot, so the mixer is asked
            // whether the channel is still in use.
            return Mix_Playing(number) != 0 ? number : -1;
        }
    }
    return -1;
}

void SdlAudioEngine::stopEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)].id = 0;
    }
}

void SdlAudioEngine::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
    }
    for (ChannelState& state : channels_) {
        state.id = 0;
    }
}

void SdlAudioEngine::pauseAllEffects() {
    if (open_) {
        Mix_Pause(-1);
    }
}

void SdlAudioEngine::applyChannelVolume(int channel) {
    const ChannelState& state = channels_[static_cast<std::size_t>(channel)];
    // The two factors multiply: a gain of 0.5 at an effects volume of 0.5 gives 32 of 128.
    Mix_Volume(channel, mixerVolume(state.gain * effectsVolume_));
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) {
        return;
    }
    // Effects already sounding follow at once, as the switch on the settings screen expects.
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        applyChannelVolume(static_cast<int>(channel));
    }
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    silentMusicPlaying_ = true;
    if (!open_) {
        return;
    }
    const std::string path = resolve_ ? resolve_(file) : file;
    if (path.empty()) {
        warnOnce("music:" + file, "music \"" + file + "\" was not found");
        silentMusicPlaying_ = false;
        return;
    }
    // The old track is stopped and freed only once the new name has a path, so an unknown name
    // leaves the current music playing.
    Mix_HaltMusic();
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
    }
    music_ = Mix_LoadMUS(path.c_str());
    // Music counts plays, not repeats, so 1 means once here where an effect uses 0. After a failed
    // load music_ is null, which the next call and the destructor both allow for.
    if (music_ == nullptr || Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        warnOnce("music:" + path, "music \"" + file + "\" cannot be played: " + Mix_GetError());
        silentMusicPlaying_ = false;
    }
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    return open_ ? Mix_PlayingMusic() != 0 : silentMusicPlaying_;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
}

} // namespace platform
