/*
 * Runs timed sound actions on a layer and reads what they did from the recording audio engine. An
 * action starts its effect at its first step and stops it once its duration has passed; both
 * events carry the frame number and the effect's id, which lets the tests check timing exactly.
 */
#include "shell/TimedSoundAction.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "shell_fixture.h"

#include <vector>

namespace {

using engine::AudioEvent;
using engine::AudioEventKind;

class TimedSound : public shelltest::StageTest {
protected:
    // Copies out the effect starts and stops in the order they were logged, leaving out other
    // audio such as music. The result is a snapshot, so it must be taken after the frames of
    // interest.
    std::vector<AudioEvent> effectEvents() {
        std::vector<AudioEvent> events;
        for (const AudioEvent& event : audio().events()) {
            if (event.kind == AudioEventKind::PlayEffect ||
                event.kind == AudioEventKind::StopEffect) {
                events.push_back(event);
            }
        }
        return events;
    }
};

// The play scene's start whistle: a 0.5 s wait, then 0.47 s of looping whistle.
TEST_F(TimedSound, StartWhistleSoundsFromHalfASecondToNinetySevenHundredths) {
    engine::Layer* layer = runLayer();
    // Counted from the frame of the sequence's first step.
    const long first = static_cast<long>(driver().getFrame()) + 1;
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                              TimedSoundAction::create("whistle.mp3", 0.47f, 1)));

    // The first step counts as time 0, so after 30 frames the sequence stands at 29 / 60 = 0.483
    // s, still inside the wait.
    driver().advanceFrames(30);
    EXPECT_TRUE(effectEvents().empty());

    driver().advanceSeconds(1.0f);
    const std::vector<AudioEvent> events = effectEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AudioEventKind::PlayEffect);
    EXPECT_EQ(events[0].file, "whistle.mp3");
    EXPECT_TRUE(events[0].loop);
    EXPECT_FLOAT_EQ(events[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(events[0].pan, 0.0f);
    EXPECT_FLOAT_EQ(events[0].gain, 1.0f);
    EXPECT_EQ(events[0].frame - first, 30); // the step at 0.5 s
    EXPECT_EQ(events[1].kind, AudioEventKind::StopEffect);
    // Ties the stop to the very effect that was started.
    EXPECT_EQ(events[1].id, events[0].id);
    // Step 58 falls at 0.967 s, just short of 0.97; step 59 at 0.983 s is past it.
    EXPECT_EQ(events[1].frame - first, 59); // the first step at or after 0.97 s
}

TEST_F(TimedSound, ActionKnowsItsSoundAndCopiesKeepIt) {
    engine::Layer* layer = runLayer();
    TimedSoundAction* action = TimedSoundAction::create("spark.mp3", 2.0f, 0);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getFileName(), "spark.mp3");
    // Stays 0 until the action runs and an effect id exists. The third argument of create() comes
    // back from getIDD(): 0 plays the sound once, 1 loops it.
    EXPECT_EQ(action->getID(), 0u);
    EXPECT_EQ(action->getIDD(), 0);
    EXPECT_FLOAT_EQ(action->getDuration(), 2.0f);

    // Reversing gives the same sound with the same length, just as cloning does.
    for (TimedSoundAction* copy : {action->clone(), action->reverse()}) {
        EXPECT_EQ(copy->getFileName(), "spark.mp3");
        EXPECT_EQ(copy->getIDD(), 0);
        EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    }

    layer->runAction(action);
    driver().advanceFrames(1);
    EXPECT_NE(action->getID(), 0u);
    const std::vector<AudioEvent> events = effectEvents();
    // One event only: with 2 s to run, the action has not reached its stop.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].loop);
    EXPECT_EQ(events[0].id, action->getID());
}

TEST_F(TimedSound, RefusedDurationGivesNoAction) {
    // A negative duration yields null, so callers with computed durations must check the result.
    EXPECT_EQ(TimedSoundAction::create("whistle.mp3", -1.0f, 1), nullptr);
}

} // namespace
