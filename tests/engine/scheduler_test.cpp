/*
 * Checks when scheduled callbacks run by advancing a driver in whole frames of 1/60 s and counting
 * calls. Tests put a layer into a scene, schedule work on the layer, advance, then compare the
 * count with the delay in frames: 0.5 s is 30 frames, 0.1 s is 6. Whether the layer is on the
 * stage, paused, removed or cleaned up decides if its callbacks go on.
 */
#include "core_fixture.h"

#include "engine/scene/Layer.h"
#include "engine/scheduler/Scheduler.h"

#include <string>
#include <vector>

using namespace engine;
using coretest::CoreTest;

namespace {

// Counts calls of the per-frame update hook, which the tests switch on with scheduleUpdate().
class CountingLayer : public Layer {
public:
    static CountingLayer* create() {
        auto* layer = new CountingLayer();
        layer->init();
        // Leaves the first reference to the autorelease pool, so the layer lives on only if a
        // parent or a retain() takes hold of it before the pool is emptied.
        layer->autorelease();
        return layer;
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

} // namespace

TEST_F(CoreTest, TimersSetUpBeforeTheSceneRunsCountFromItsStart) {
    Scene* scene = Scene::create();
    scene->retain(); // kept across frames before it runs
    Layer* layer = Layer::create();
    scene->addChild(layer);
    int fired = 0;
    layer->scheduleOnce([&](float) { ++fired; }, 0.5f, "whistle");
    driver().advanceFrames(5); // nothing runs yet: the scene is not on the stage

    director().runWithScene(scene);
    scene->release();
    // The first of these 30 steps only brings the scene on, so the timer has counted 29.
    driver().advanceFrames(30); // the scene takes the stage at the end of the first step
    EXPECT_EQ(fired, 0);
    driver().advanceFrames(1); // 30 steps of 1/60 s since it started
    EXPECT_EQ(fired, 1);
    driver().advanceFrames(60);
    EXPECT_EQ(fired, 1) << "a one-shot timer runs once";
}

TEST_F(CoreTest, AskingForAPendingTimerAgainRestartsItsDelay) {
    Scene* scene = runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    std::vector<std::uint64_t> firedAt;
    const auto request = [&] {
        layer->scheduleOnce([&](float) { firedAt.push_back(driver().getFrame()); }, 0.5f, "ending");
    };
    const std::uint64_t start = driver().getFrame();
    request();
    driver().advanceFrames(20);
    // Asked for again under the same key at frame 20, the timer starts over and fires at 20 + 30 =
    // 50, not at 30. Running on to frame 80 shows that the first request is gone.
    request();
    driver().advanceFrames(60);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_EQ(firedAt[0], start + 20 + 30);

    // A timer that has fired can be asked for again and runs once more.
    request();
    driver().advanceFrames(30);
    EXPECT_EQ(firedAt.size(), 2u);
}

TEST_F(CoreTest, ATimerCanRestartItselfFromItsOwnCallback) {
    Scene* scene = runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    int fired = 0;
    std::function<void(float)> again = [&](float) {
        if (++fired < 3) {
            layer->scheduleOnce(again, 0.1f, "again");
        }
    };
    layer->scheduleOnce(again, 0.1f, "again");
    // 0.1 s is 6 frames, so the three firings come within 18; the last 6 frames leave room for a
    // fourth that must not come.
    driver().advanceFrames(6 * 4);
    EXPECT_EQ(fired, 3);
}

TEST_F(CoreTest, EveryFrameCallbacksRunFromTheNextStepUntilUnscheduled) {
    Scene* scene = runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    int frames = 0;
    float lastDt = 0.0f;
    layer->schedule(
        [&](float dt) {
            ++frames;
            lastDt = dt;
        },
        "rules");
    driver().advanceFrames(3);
    EXPECT_EQ(frames, 3);
    EXPECT_FLOAT_EQ(lastDt, 1.0f / 60.0f);
    layer->unschedule("rules");
    driver().advanceFrames(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(CoreTest, UnschedulingAllOfATargetStopsHooksCallbacksAndPendingTimers) {
    Scene* scene = runScene(Scene::create());
    CountingLayer* layer = CountingLayer::create();
    scene->addChild(layer);
    int callbacks = 0;
    layer->scheduleUpdate();
    layer->schedule([&](float) { ++callbacks; }, "rules");
    // Adds 100 so that a surviving timer stands out: it would be due after 12 frames, well within
    // the 30 run below.
    layer->scheduleOnce([&](float) { callbacks += 100; }, 0.2f, "ending");
    driver().advanceFrames(2);
    layer->unscheduleAllCallbacks();
    driver().advanceFrames(30);
    EXPECT_EQ(layer->updates, 2);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(CoreTest, PausingANodeStopsItsOwnCallbacksButNotItsChildren) {
    Scene* scene = runScene(Scene::create());
    CountingLayer* parent = CountingLayer::create();
    CountingLayer* child = CountingLayer::create();
    parent->addChild(child);
    scene->addChild(parent);
    int parentTimer = 0;
    int childTimer = 0;
    parent->scheduleUpdate();
    child->scheduleUpdate();
    parent->scheduleOnce([&](float) { ++parentTimer; }, 0.1f, "t");
    // Parent and child use the same key without clashing, since a key belongs to its own target.
    child->scheduleOnce([&](float) { ++childTimer; }, 0.1f, "t");

    parent->pause();
    driver().advanceFrames(10);
    EXPECT_EQ(parent->updates, 0);
    EXPECT_EQ(parentTimer, 0);
    EXPECT_EQ(child->updates, 10);
    EXPECT_EQ(childTimer, 1);

    // The timer resumes where it stood.
    parent->resume();
    // The parent was paused before its first step, so its timer still has the full 6 frames to go:
    // 5 are not enough, the sixth fires it.
    driver().advanceFrames(5);
    EXPECT_EQ(parentTimer, 0);
    driver().advanceFrames(1);
    EXPECT_EQ(parentTimer, 1);
    EXPECT_EQ(parent->updates, 6);
}

TEST_F(CoreTest, ANodeThatLeavesTheStageStopsAndOneThatIsCleanedUpForgetsItsTimers) {
    Scene* scene = runScene(Scene::create());
    Layer* kept = Layer::create();
    Layer* dropped = Layer::create();
    kept->retain();
    dropped->retain();
    scene->addChild(kept);
    scene->addChild(dropped);
    int keptFrames = 0;
    int droppedFrames = 0;
    kept->schedule([&](float) { ++keptFrames; }, "k");
    dropped->schedule([&](float) { ++droppedFrames; }, "d");
    driver().advanceFrames(1);

    // Passing false leaves the callbacks in place but idle off the stage, whereas
    // removeFromParent() also cleans up. So kept counts 1 + 0 + 2 = 3 and dropped stays at 1.
    kept->removeFromParentAndCleanup(false);
    dropped->removeFromParent();
    driver().advanceFrames(3);
    EXPECT_EQ(keptFrames, 1);
    EXPECT_EQ(droppedFrames, 1);

    scene->addChild(kept);
    scene->addChild(dropped);
    driver().advanceFrames(2);
    EXPECT_EQ(keptFrames, 3) << "removed without clean-up: resumes on the stage";
    EXPECT_EQ(droppedFrames, 1) << "cleaned up: its callbacks are gone";
    kept->release();
    dropped->release();
}

TEST_F(CoreTest, ACallbackThatRemovesItsOwnNodeDoesNotBreakTheStep) {
    Scene* scene = runScene(Scene::create());
    Layer* doomed = Layer::create();
    scene->addChild(doomed);
    int later = 0;
    // The test takes no reference of its own, so the node leaves its parent while its callback is
    // still running; "after", next in line in the same step, must then be skipped.
    doomed->schedule([doomed](float) { doomed->removeFromParent(); }, "self");
    doomed->schedule([&](float) { ++later; }, "after");
    driver().advanceFrames(3);
    EXPECT_EQ(later, 0) << "the node's remaining callbacks went with it";
    EXPECT_TRUE(scene->getChildren().empty());
}
