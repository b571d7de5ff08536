#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>
#include <string>

// Lets a sound effect take part in a chain of timed actions: the effect starts when the action
// starts and is stopped when the action stops, so a sequence can sound it at a set moment for
// a set time (the start whistle). Taking the action off its node without stopping it leaves the
// effect playing.
class TimedSoundAction : public engine::ActionInterval {
public:
    // Null when the duration is refused.
    static TimedSoundAction* create(const std::string& file, float duration, std::int32_t loop);

    bool initWithFile(const std::string& file, float duration, std::int32_t loop);

    const std::string& getFileName() const { return fileName_; }
    std::uint32_t getID() const { return soundId_; }
    std::int32_t getIDD() const { return loop_; }

    TimedSoundAction* clone() const override;
    // A sound has no direction, so backwards is the same sound again.
    TimedSoundAction* reverse() const override;

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float) override {}

protected:
    TimedSoundAction() = default;

private:
    std::string fileName_;
    std::uint32_t soundId_ = 0;
    std::int32_t loop_ = 0;
};
