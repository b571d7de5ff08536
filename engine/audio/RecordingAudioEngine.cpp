/*
 * Turns calls on the audio interface into entries in an in-memory list. Each playing, stopping or
 * volume call goes through `record`, which appends an event stamped with the frame and hands it
 * back for the caller to fill in the fields its call carries. Volumes and the music file are also
 * kept as current state, so their getters need no search through the list.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

const char* audioEventKindName(AudioEventKind kind) {
    switch (kind) {
    case AudioEventKind::PlayEffect:
        return "playEffect";
    case AudioEventKind::StopEffect:
        return "stopEffect";
    case AudioEventKind::StopAllEffects:
        return "stopAllEffects";
    case AudioEventKind::PauseAllEffects:
        return "pauseAllEffects";
    case AudioEventKind::SetEffectsVolume:
        return "setEffectsVolume";
    case AudioEventKind::PlayBackgroundMusic:
        return "playBackgroundMusic";
    case AudioEventKind::SetBackgroundMusicVolume:
        return "setBackgroundMusicVolume";
    }
    // Reached only by a value that matches none of the enumerators, such as one cast from an
    // integer.
    return "unknown";
}

RecordingAudioEngine::RecordingAudioEngine(FrameClock clock) : clock_(std::move(clock)) {}

// The returned reference points into `events_`, and the next append may move the elements, so
// callers fill it in at once and do not keep it.
AudioEvent& RecordingAudioEngine::record(AudioEventKind kind) {
    AudioEvent& event = events_.emplace_back();
    event.frame = clock_ ? clock_() : 0;
    event.kind = kind;
    return event;
}

unsigned RecordingAudioEngine::playEffect(const std::string& file, bool loop, float pitch,
                                          float pan, float gain) {
    AudioEvent& event = record(AudioEventKind::PlayEffect);
    event.file = file;
    // Raised before use, so the first effect gets 1 and the second 2; stopping an effect does not
    // give its id back.
    event.id = ++lastId_;
    event.loop = loop;
    event.pitch = pitch;
    event.pan = pan;
    event.gain = gain;
    return event.id;
}

void RecordingAudioEngine::stopEffect(unsigned id) {
    record(AudioEventKind::StopEffect).id = id;
}

void RecordingAudioEngine::stopAllEffects() {
    record(AudioEventKind::StopAllEffects);
}

void RecordingAudioEngine::pauseAllEffects() {
    record(AudioEventKind::PauseAllEffects);
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    // The clamped value is both stored and recorded: a request for 1.7 is logged as 1, and one for
    // -0.2 as 0.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    record(AudioEventKind::SetEffectsVolume).volume = effectsVolume_;
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // `isBackgroundMusicPlaying` only tests this name, so playing an empty name makes it answer
    // false.
    musicFile_ = file;
    AudioEvent& event = record(AudioEventKind::PlayBackgroundMusic);
    event.file = file;
    event.loop = loop;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    record(AudioEventKind::SetBackgroundMusicVolume).volume = musicVolume_;
}

std::vector<AudioEvent> RecordingAudioEngine::eventsOfKind(AudioEventKind kind) const {
    std::vector<AudioEvent> matching;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(matching),
                 [kind](const AudioEvent& event) { return event.kind == kind; });
    return matching;
}

} // namespace engine
