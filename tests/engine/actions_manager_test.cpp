/*
 * Checks how the action manager holds, counts, pauses and drops actions. The tests queue actions
 * on nodes, step the manager frame by frame and then look at positions, reference counts or the
 * number of running actions. An action's first step counts as time zero, so one lasting N frames
 * ends on step N + 1, and the step counts here rely on that. Zero-length actions finish in their
 * first step, which shows the order of work inside a single frame.
 */
#include "ActionsFixture.h"

#include "engine/actions/Actions.h"

namespace engine::testing {
namespace {

// Reports its own destruction, to see who keeps an action alive.
class Watched : public ActionInterval {
public:
    static Watched* create(float seconds, bool* destroyed) {
        auto* action = new Watched(seconds, destroyed);
        action->autorelease();
        return action;
    }
    // The clone reports to the same flag, so the flag turns true as soon as either one is
    // destroyed.
    Watched* clone() const override { return create(getDuration(), destroyed_); }
    void update(float) override {}
    ~Watched() override { *destroyed_ = true; }

private:
    Watched(float seconds, bool* destroyed) : ActionInterval(seconds), destroyed_(destroyed) {}
    bool* destroyed_;
};

class ManagerTest : public ActionsTest {
protected:
    bool destroyed = false; // outlives the fixture's tear-down, which drops leftover actions
};

TEST_F(ManagerTest, RunningActionAndItsTargetStayAliveUntilTheActionEnds) {
    Node* node = Node::create();
    run(Watched::create(0.1f, &destroyed), node);
    frame(); // drains the pool: only the manager holds the node and the action now
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(node->getReferenceCount(), 1u);
    // With this hold the node outlives the action; the count of 1 below then shows that the
    // manager gave up its own.
    node->retain();
    frames(6);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

TEST_F(ManagerTest, CountsOnlyActionsThatAreNotDone) {
    Node* button = makeNode();
    run(RepeatForever::create(ScaleTo::create(0.5f, 1.1f)), button);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(button), 1u);
    run(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.0f)), button);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(button), 2u);
    // The sequence lasts 0.2 s, but 12 steps reach only 11/60 s; the 13th ends it, while the
    // endless repeat still counts.
    frames(12);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(button), 2u);
    frame();
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(button), 1u);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(makeNode()), 0u);
}

TEST_F(ManagerTest, PausedTargetKeepsItsActionsAndResumesWhereItStopped) {
    Node* paused = makeNode();
    Node* other = makeNode();
    run(MoveBy::create(1.0f, {60.0f, 0.0f}), paused);
    run(MoveBy::create(1.0f, {60.0f, 0.0f}), other);
    // 31 steps make 30/60 s, half of the 60-unit move. The next 20 carry only the other node on,
    // to 50, and the last 10 take the resumed one from 30 to 40.
    frames(31);
    manager.pauseTarget(paused);
    EXPECT_TRUE(manager.isTargetPaused(paused));
    frames(20);
    EXPECT_NEAR(paused->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(other->getPositionX(), 50.0f, 1e-3f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(paused), 1u);
    manager.resumeTarget(paused);
    frames(10);
    EXPECT_NEAR(paused->getPositionX(), 40.0f, 1e-3f);
}

TEST_F(ManagerTest, NewTargetCanStartPaused) {
    Node* node = makeNode();
    run(MoveTo::create(0.0f, {1.0f, 1.0f}), node);
    // The pause flag has no effect on a target that already has actions, so this move runs in the
    // same frame and, coming second, decides the position.
    manager.addAction(MoveTo::create(0.0f, {2.0f, 2.0f}), node, true); // not a new target
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(2.0f, 2.0f));

    Node* offStage = makeNode();
    manager.addAction(MoveTo::create(0.0f, {3.0f, 3.0f}), offStage, true);
    frame();
    EXPECT_EQ(offStage->getPosition(), Vec2());
    manager.resumeTarget(offStage);
    frame();
    EXPECT_EQ(offStage->getPosition(), Vec2(3.0f, 3.0f));
}

TEST_F(ManagerTest, CallbackStoppingItsOwnTargetEndsEveryActionOfThatTarget) {
    Node* node = makeNode();
    Node* bystander = makeNode();
    // All of this would fit in the first step, so an unmoved node shows that the stop cuts off
    // both the rest of the sequence and the separate move.
    run(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                         MoveTo::create(0.0f, {5.0f, 5.0f})),
        node);
    run(MoveTo::create(0.0f, {6.0f, 6.0f}), node);
    run(MoveTo::create(0.0f, {7.0f, 7.0f}), bystander);
    frame();
    EXPECT_EQ(node->getPosition(), Vec2());
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 0u);
    EXPECT_EQ(bystander->getPosition(), Vec2(7.0f, 7.0f));
    frame();
    EXPECT_EQ(node->getPosition(), Vec2());
}

TEST_F(ManagerTest, CallbackRemovingAnotherActionStopsItBeforeItsStep) {
    Node* node = makeNode();
    Action* later = MoveTo::create(0.0f, {5.0f, 5.0f});
    // Keeps the action alive for the checks after the manager and the pool have let it go.
    later->retain();
    run(CallFunc::create([&] { manager.removeAction(later); }), node);
    run(later, node);
    frame();
    EXPECT_EQ(node->getPosition(), Vec2());
    EXPECT_EQ(later->getTarget(), nullptr);
    EXPECT_EQ(later->getReferenceCount(), 1u);
    later->release();
}

TEST_F(ManagerTest, RemoveSelfTakesTheNodeOutAndStopsItsOtherActions) {
    Node* parent = makeNode();
    Node* child = Node::create();
    parent->addChild(child);
    run(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()), child);
    run(Watched::create(5.0f, &destroyed), child);
    // Six steps reach 5/60 s, just short of the 0.1 s delay; the seventh removes the child.
    frames(6);
    EXPECT_EQ(parent->getChildren().size(), 1u);
    frame();
    EXPECT_TRUE(parent->getChildren().empty());
    EXPECT_TRUE(destroyed); // the clean-up stopped and dropped the node's other action
    frames(3);
}

TEST_F(ManagerTest, CallbackMayReleaseTheLastOtherHoldOfItsNode) {
    Node* parent = makeNode();
    Node* child = Node::create();
    parent->addChild(child);
    // The node survives until the step that removed it has finished using it.
    run(Sequence::create(CallFunc::create([&] { child->removeFromParentAndCleanup(true); }),
                         MoveBy::create(1.0f, {1.0f, 1.0f})),
        child);
    run(RotateBy::create(1.0f, 90.0f), child);
    frames(3);
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(ManagerTest, StoppedActionCanRunAgain) {
    Node* node = makeNode();
    auto* move = MoveBy::create(0.0f, {1.0f, 0.0f});
    // The manager lets go when a run ends, so the test needs its own hold to add the same action
    // three times.
    move->retain();
    for (int i = 0; i < 3; ++i) {
        run(move, node);
        frame();
    }
    EXPECT_EQ(node->getPositionX(), 3.0f);
    move->release();
}

} // namespace
} // namespace engine::testing
