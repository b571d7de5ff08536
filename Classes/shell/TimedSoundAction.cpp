/*
 * Ties a sound effect to the life of a timed action. startWithTarget plays the effect and keeps
 * its id, which stop needs to silence that same effect.
 */
#include "shell/TimedSoundAction.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"

#include <new>

TimedSoundAction* TimedSoundAction::create(const std::string& file, float duration,
                                           std::int32_t loop) {
    return engine::autoreleasedIfSetUp(
        new (std::nothrow) TimedSoundAction(),
        [&](TimedSoundAction& created) { return created.initWithFile(file, duration, loop); });
}

bool TimedSoundAction::initWithFile(const std::string& file, float duration, std::int32_t loop) {
    // Checked first, so a refused duration leaves the file name and loop unset.
    if (!initWithDuration(duration)) {
        return false;
    }
    fileName_ = file;
    loop_ = loop;
    return true;
}

TimedSoundAction* TimedSoundAction::clone() const {
    // The sound id is not copied, so stopping the clone does not touch the original's effect.
    return create(fileName_, getDuration(), loop_);
}

TimedSoundAction* TimedSoundAction::reverse() const {
    return create(fileName_, getDuration(), loop_);
}

void TimedSoundAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    // Any non-zero loop value repeats the effect, until stop ends it.
    soundId_ = engine::Director::getInstance()->getAudio().playEffect(fileName_, loop_ != 0, 1.0f,
                                                                      0.0f, 1.0f);
}

void TimedSoundAction::stop() {
    engine::ActionInterval::stop();
    engine::Director::getInstance()->getAudio().stopEffect(soundId_);
}
