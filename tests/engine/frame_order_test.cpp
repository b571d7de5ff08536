#include "core_fixture.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Writes to the frame log when the pool finally lets it go.
class PoolWitness : public Ref {
public:
    explicit PoolWitness(std::vector<std::string>& log) : log_(log) {}
    ~PoolWitness() override { log_.push_back("pool"); }

private:
    // A reference to the fixture's log, which has to outlive the witness because the destructor
    // writes to it.
    std::vector<std::string>& log_;
};

class FrameTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = runScene(Scene::create());
        layer_ = Layer::create();
        scene_->addChild(layer_);
    }
    void TearDown() override {
        CoreTest::TearDown(); // before the log goes
    }
    void onTouch(const std::function<void()>& handler) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [handler](Touch*, Event*) {
            handler();
            return false;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer_);
    }

    std::vector<std::string> log_;
    Scene* scene_ = nullptr;
    // Not owned here: the scene holds the layer as its child.
    Layer* layer_ = nullptr;
};

} // namespace

TEST_F(FrameTest, OneFrameRunsInputThenActionsThenCallbacksThenThePoolThenDrawing) {
    director().setRenderer(std::make_unique<coretest::RecordingRenderer>(log_));
    layer_->addChild(Sprite::createWithTexture(coretest::makeTexture("piece")));
    layer_->schedule([this](float) { log_.push_back("every frame"); }, "rules");
    onTouch([this] {
        log_.push_back("touch");
        layer_->runAction(CallFunc::create([this] { log_.push_back("action"); }));
        // Scheduled from the touch, before this frame's callbacks run, so a zero delay fires in
        // the same frame. It comes after "every frame", which was scheduled first.
        layer_->scheduleOnce([this](float) { log_.push_back("timer"); }, 0.0f, "soon");
        (new PoolWitness(log_))->autorelease();
    });
    driver().tap({5.0f, 5.0f});
    // The tap is only queued so far: the log is cleared after it, yet "touch" is still expected,
    // because delivery happens inside the next frame.
    log_.clear();
    driver().advanceFrames(1);
    EXPECT_THAT(log_, ElementsAre("touch", "action", "every frame", "timer", "pool", "draw piece"));
}

// A run nobody watches: the frame does everything but draw.
TEST_F(FrameTest, WithDrawingOffAFrameRunsEverythingButTheDrawing) {
    director().setRenderer(std::make_unique<coretest::RecordingRenderer>(log_));
    director().setDrawing(false);
    layer_->addChild(Sprite::createWithTexture(coretest::makeTexture("piece")));
    layer_->schedule([this](float) { log_.push_back("every frame"); }, "rules");
    (new PoolWitness(log_))->autorelease();
    driver().advanceFrames(1);
    EXPECT_THAT(log_, ElementsAre("every frame", "pool"));
    director().setDrawing(true);
    log_.clear();
    driver().advanceFrames(1);
    EXPECT_THAT(log_, ElementsAre("every frame", "draw piece"));
}

TEST_F(FrameTest, AZeroDurationTurnOrMoveLandsAtTheNextActionStep) {
    Sprite* player = Sprite::create("box_40x20.png");
    player->setRotation(315.0f);
    layer_->addChild(player);
    float seenByCallbacks = 0.0f;
    layer_->schedule([&](float) { seenByCallbacks = player->getRotation(); }, "rules");

    // From a touch: the same frame's action step, before its callbacks (and physics).
    onTouch([&] {
        player->runAction(RotateTo::create(0.0f, 405.0f));
        player->runAction(MoveTo::create(0.0f, {50.0f, 60.0f}));
        EXPECT_EQ(player->getRotation(), 315.0f) << "not at the moment it is started";
    });
    driver().tap({5.0f, 5.0f});
    driver().advanceFrames(1);
    EXPECT_EQ(seenByCallbacks, 405.0f);
    EXPECT_EQ(player->getPosition(), Vec2(50.0f, 60.0f));
    // Zero-duration actions finish in the step that applies them and are gone from the node after
    // it.
    EXPECT_EQ(player->getNumberOfRunningActions(), 0u);

    // From a callback: the action step has passed for this frame, so it lands in the next.
    layer_->scheduleOnce([&](float) { player->runAction(RotateTo::create(0.0f, 495.0f)); }, 0.0f,
                         "turn");
    // This frame only runs the timer that starts the turn; the frame after it applies the turn.
    driver().advanceFrames(1);
    EXPECT_EQ(player->getRotation(), 405.0f);
    driver().advanceFrames(1);
    EXPECT_EQ(player->getRotation(), 135.0f) << "405 turns on to 135";
}

TEST_F(FrameTest, PausingANodeStopsItsActionsButNotItsChildrens) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    layer_->addChild(parent);
    parent->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    child->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    parent->pause();
    // The first step counts from zero, so 31 frames make 30 steps of 1/60 s: half a second, and
    // half of the 60 units.
    driver().advanceFrames(31);
    EXPECT_EQ(parent->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_NEAR(child->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 1u) << "paused, not stopped";

    parent->resume();
    // The parent was paused before its first step, so it has its whole second to go: one frame
    // that counts from zero and 60 that move it.
    driver().advanceFrames(61);
    EXPECT_NEAR(parent->getPositionX(), 60.0f, 1e-3f);
}

TEST_F(FrameTest, ActionsStartedBeforeTheSceneRunsWaitForIt) {
    Scene* next = Scene::create();
    // The scene is autoreleased and nothing else holds it yet; without this reference the pool
    // would destroy it, and piece with it, during the ten frames below.
    next->retain();
    Node* piece = Node::create();
    next->addChild(piece);
    piece->runAction(MoveBy::create(0.5f, {30.0f, 0.0f}));
    driver().advanceFrames(10);
    EXPECT_EQ(piece->getPosition(), Vec2(0.0f, 0.0f));

    director().replaceScene(next);
    next->release();
    // The scene takes the stage in the first frame, after its action step; the first step
    // after that counts from zero, so 15 more steps make a quarter of a second.
    driver().advanceFrames(17);
    // A quarter of a second is half of the 0.5 s move, hence half of its 30 units.
    EXPECT_NEAR(piece->getPositionX(), 15.0f, 1e-3f);
}
