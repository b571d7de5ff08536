/*
 * Pins down the frame on which timed actions start, advance and stop. A test runs actions on nodes
 * through the fixture, steps frames and compares positions or noted frame numbers. The first step
 * after a run only sets an action up at elapsed zero, so a length of n frames ends on frame n, not
 * n - 1. Probe reads the fixture's clock through a pointer, and tick raises that clock before each
 * step, so a hook sees the number of the step it runs in. Tests that call frame or frames directly
 * leave the clock alone and check nodes instead.
 */
#include "ActionsFixture.h"

#include "engine/actions/Actions.h"

#include <limits>
#include <optional>

namespace engine::testing {
namespace {

// A timed action of the kind the game derives: it notes the frame of its start and stop hooks.
class Probe : public ActionInterval {
public:
    static Probe* create(float seconds, const int* clock) {
        auto* probe = new Probe(seconds, clock);
        probe->autorelease();
        return probe;
    }
    // A clone shares the clock but starts with blank notes, so whatever the original recorded
    // stays with the original.
    Probe* clone() const override { return create(getDuration(), clock_); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        started = *clock_;
    }
    void update(float t) override { last = t; }
    void stop() override {
        stopped = *clock_;
        ActionInterval::stop();
    }

    // Empty means the hook has not run. A plain int could not show that with -1, because -1 is a
    // real reading: the clock holds it until the first tick.
    std::optional<int> started;
    std::optional<int> stopped;
    // Starts outside the 0 to 1 range of progress, so an update at 0 can be told from no update at
    // all.
    float last = -1.0f;

private:
    Probe(float seconds, const int* clock) : ActionInterval(seconds), clock_(clock) {}
    // Borrowed from the test fixture, which has to outlive every use of the hooks.
    const int* clock_;
};

// Made the way the game makes its own timed actions: zero-filled, then the base's set-up.
class Countdown : public ActionInterval {
public:
    static Countdown* create(float seconds) {
        auto* action = new Countdown();
        if (!action->initWithDuration(seconds)) {
            // The action has not been autoreleased yet, so the reference from new must be dropped
            // here or the refused object would leak.
            action->release();
            return nullptr;
        }
        action->autorelease();
        return action;
    }
    Countdown* clone() const override { return create(getDuration()); }
    void update(float) override {}
};

class TimingTest : public ActionsTest {
protected:
    // Frame n is the n-th action step after the actions were run, counting from 0.
    void tick(int count = 1, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            // Raised before the step, not after: hooks that fire inside frame(dt) must read this
            // step's number. After tick(30) from a fresh fixture, frames 0 to 29 have run and the
            // clock reads 29.
            ++clock;
            frame(dt);
        }
    }
    int clock = -1;
};

TEST_F(TimingTest, ZeroDurationMovesAndTurnsLandAtTheNextStepOnly) {
    Node* node = makeNode();
    node->setPosition(5.0f, 5.0f);
    node->setRotation(10.0f);
    run(MoveTo::create(0.0f, {100.0f, 200.0f}), node);
    run(RotateTo::create(0.0f, 100.0f), node);
    // Running an action changes nothing by itself, not even one of zero length; both are still
    // counted as running until a step comes.
    EXPECT_EQ(node->getPosition(), Vec2(5.0f, 5.0f));
    EXPECT_EQ(node->getRotation(), 10.0f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 2u);

    frame();
    EXPECT_EQ(node->getPosition(), Vec2(100.0f, 200.0f));
    EXPECT_EQ(node->getRotation(), 100.0f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(TimingTest, ActionRunFromInsideAStepWaitsForTheNextStep) {
    Node* node = makeNode();
    Node* other = makeNode();
    // The two callbacks each add an action to the other's node. Whichever node is stepped first,
    // one action lands on a node already passed in this step and the other on a node still to
    // come, and neither may move before the next step.
    run(CallFunc::create([&] { run(MoveTo::create(0.0f, {7.0f, 7.0f}), other); }), node);
    run(CallFunc::create([&] { run(MoveTo::create(0.0f, {9.0f, 9.0f}), node); }), other);
    frame();
    EXPECT_EQ(other->getPosition(), Vec2());
    EXPECT_EQ(node->getPosition(), Vec2());
    frame();
    EXPECT_EQ(other->getPosition(), Vec2(7.0f, 7.0f));
    EXPECT_EQ(node->getPosition(), Vec2(9.0f, 9.0f));
}

TEST_F(TimingTest, FirstStepSetsUpAtElapsedZeroThenEachStepAddsItsDt) {
    Node* node = makeNode();
    // At 60 units a second each regular step adds one unit, so positions below can be read as
    // counts of steps.
    run(MoveBy::create(1.0f, {60.0f, 0.0f}), node);
    frame(0.5f); // whatever the first dt, nothing has elapsed yet
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-4f);
    // 15 + 44 makes 59 steps, one short of the full second, so the action must still be there; the
    // 60th step lands on exactly 60 and removes it.
    frames(44);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 1u);
    frame();
    EXPECT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(TimingTest, DelayThenTimedActionStartsAndStopsOnPredictableFrames) {
    Node* layer = makeNode();
    auto* whistle = keep(Probe::create(0.47f, &clock));
    run(Sequence::create(DelayTime::create(0.5f), whistle), layer);
    // Runs frames 0 to 29, which is 29/60 s elapsed; the delay of 0.5 s ends on frame 30.
    tick(30);
    EXPECT_FALSE(whistle->started);
    tick(1);
    EXPECT_EQ(whistle->started, 30);
    EXPECT_NEAR(whistle->last, 0.0f, 1e-6f);
    // Runs frames 31 to 58. The sequence ends at 0.5 + 0.47 = 0.97 s; frame 58 is at about 0.967 s
    // and frame 59 at about 0.983 s.
    tick(28);
    EXPECT_FALSE(whistle->stopped);
    tick(1);
    EXPECT_EQ(whistle->stopped, 59); // the first frame at or after 0.97 s
    EXPECT_EQ(whistle->last, 1.0f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(layer), 0u);
}

TEST_F(TimingTest, ChainedStepsEndExactlyAtTheSumOfTheirDurations) {
    Node* node = makeNode();
    auto* first = keep(Probe::create(0.25f, &clock));
    auto* second = keep(Probe::create(0.5f, &clock));
    auto* third = keep(Probe::create(0.25f, &clock));
    // The callback between the second and third step takes no time, so it must not push the third
    // start to a later frame. The ends fall at 0.25, 0.75 and 1.0 s, which are frames 15, 45 and
    // 60.
    run(Sequence::create(first, second, CallFunc::create([] {}), third), node);
    tick(61);
    EXPECT_EQ(first->stopped, 15);
    EXPECT_EQ(second->started, 15);
    EXPECT_EQ(second->stopped, 45);
    EXPECT_EQ(third->started, 45);
    EXPECT_EQ(third->stopped, 60);
}

TEST_F(TimingTest, TheNextStepStartsInTheSameFrameWithTheLeftoverTime) {
    Node* node = makeNode();
    run(Sequence::create(MoveBy::create(0.25f, {10.0f, 0.0f}),
                         MoveBy::create(0.25f, {0.0f, 10.0f})),
        node);
    frame(0.1f);
    frames(3, 0.1f); // 0.3 s: the first move is done and the second is 0.05 s in
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    // 0.05 s of a 0.25 s move is a fifth of the way, so 2 of 10 units. Without the leftover
    // carried over, y would still be 0.
    EXPECT_NEAR(node->getPositionY(), 2.0f, 1e-4f);
}

TEST_F(TimingTest, SpawnPartsEndOnTheirOwnFrames) {
    Node* node = makeNode();
    auto* shortPart = keep(Probe::create(0.25f, &clock));
    auto* longPart = keep(Probe::create(0.5f, &clock));
    run(Spawn::create(shortPart, longPart), node);
    // Reaches frame 30, where the longer part ends; the shorter one must stop on its own at 15 and
    // not wait for it.
    tick(31);
    EXPECT_EQ(shortPart->started, -1); // with the spawn, when it was run
    EXPECT_EQ(longPart->started, -1);
    EXPECT_EQ(shortPart->stopped, 15);
    EXPECT_EQ(longPart->stopped, 30);
}

TEST_F(TimingTest, RepeatForeverOfASequenceKeepsTimeOverManyFrames) {
    Node* node = makeNode();
    int rounds = 0;
    run(RepeatForever::create(
            Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }))),
        node);
    Node* bob = makeNode();
    run(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {0.0f, 10.0f}),
                                               MoveBy::create(0.5f, {0.0f, -10.0f}))),
        bob);
    frames(601); // frames 0 to 600: ten seconds
    // Ten seconds hold 40 delays of 0.25 s, and the last one ends right on frame 600, so rounding
    // that piled up over the rounds would show as 39.
    EXPECT_EQ(rounds, 40);
    EXPECT_NEAR(bob->getPositionY(), 0.0f, 1e-3f);
    frames(30);
    // Half a second more is one upward move, which ends at its top.
    EXPECT_NEAR(bob->getPositionY(), 10.0f, 1e-3f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 1u);
}

TEST_F(TimingTest, RepeatForeverCarriesLeftoverTimeAcrossUnevenFrames) {
    Node* node = makeNode();
    int rounds = 0;
    run(RepeatForever::create(
            Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }))),
        node);
    frame();
    frames(70, 0.07f); // 4.9 s
    // 4.9 / 0.25 is 19.6, so 19 full rounds. If each round dropped its leftover, it would take
    // four frames of 0.07 s and only 17 would fit.
    EXPECT_EQ(rounds, 19);
    frame(1.0f); // a long hitch covers several rounds at once
    // 5.9 s in total is 23.6 rounds, so this one step has to finish four of them.
    EXPECT_EQ(rounds, 23);
}

TEST_F(TimingTest, RepeatPlaysItsRoundsBackToBack) {
    Node* node = makeNode();
    run(Repeat::create(MoveBy::create(0.25f, {4.0f, 0.0f}), 3), node);
    // One set-up step and 15 more make 0.25 s, the end of the first round; the 30 after that cover
    // the other two with no idle frame between rounds.
    frames(16);
    EXPECT_NEAR(node->getPositionX(), 4.0f, 1e-4f);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 12.0f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(TimingTest, DerivedActionSetUpRefusesDurationsThatCannotElapse) {
    // Negative, not-a-number and infinite lengths make the set-up fail, which create turns into
    // null; zero is accepted below.
    EXPECT_EQ(Countdown::create(-0.1f), nullptr);
    EXPECT_EQ(Countdown::create(std::numeric_limits<float>::quiet_NaN()), nullptr);
    EXPECT_EQ(Countdown::create(std::numeric_limits<float>::infinity()), nullptr);
    Node* node = makeNode();
    run(Countdown::create(0.0f), node);
    run(Countdown::create(0.1f), node);
    frame();
    // The single step ends the zero-length action, while the 0.1 s one has only been set up and
    // remains.
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 1u);
}

TEST_F(TimingTest, ZeroLengthSequenceRunsAllItsStepsInOneStep) {
    Node* lock = makeNode();
    run(Sequence::create(Hide::create(), MoveTo::create(0.0f, {90999.0f, 999999.0f})), lock);
    // Still visible, since even an instant action waits for the step that follows the run; that
    // one step then plays both parts.
    EXPECT_TRUE(lock->isVisible());
    frame();
    EXPECT_FALSE(lock->isVisible());
    EXPECT_EQ(lock->getPosition(), Vec2(90999.0f, 999999.0f));
}

} // namespace
} // namespace engine::testing
