/*
 * Checks how scene nodes and physics bodies stay in step: placement flows from node to body,
 * movement flows from a dynamic body back to its node, and contacts reach a listener through the
 * event dispatcher. The fixture builds one physics scene with a squeezed layer, so a mix-up of
 * layer and world coordinates shows up in the numbers. Each test adds pieces to that layer,
 * advances whole frames and compares both sides. Several tests change nodes or bodies from within
 * a contact callback, where removal from the world has to wait, and the last one pins down the
 * order of work within a frame.
 */
#include "core_fixture.h"

#include "engine/actions/InstantActions.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerPhysicsContact.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A play scene in miniature: a physics scene without gravity holding one layer squeezed to
// 0.75 along x, and a contact listener bound to that layer.
class GlueTest : public coretest::CoreTest {
protected:
    // Gravity is switched off so that bodies move only by the velocities a test sets. The listener
    // counts every begin before it asks onBegin_, and answers true when a test has set no handler.
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = Scene::createWithPhysics();
        scene_->getPhysicsWorld()->setGravity({0.0f, 0.0f});
        layer_ = Layer::create();
        layer_->setScaleX(0.75f);
        scene_->addChild(layer_);
        auto* listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](PhysicsContact& contact) {
            ++begins_;
            return onBegin_ ? onBegin_(contact) : true;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer_);
        runScene(scene_);
    }

    Sprite* piece(const char* image, PhysicsBody* body, Vec2 at) {
        Sprite* sprite = Sprite::create(image);
        // Contacts are reported only where a test mask meets the other body's category, so all
        // bits are set here to have the pieces' contacts counted.
        body->setContactTestBitmask(PhysicsBody::kAllBits);
        sprite->setPhysicsBody(body);
        sprite->setPosition(at);
        layer_->addChild(sprite);
        return sprite;
    }
    Sprite* ball(Vec2 at) { return piece("square_10.png", PhysicsBody::createCircle(5.0f), at); }
    Sprite* block(Vec2 at) {
        PhysicsBody* body = PhysicsBody::createBox({40.0f, 20.0f});
        body->setDynamic(false);
        return piece("box_40x20.png", body, at);
    }
    // The layer scales about x = 512, so that point stays put and others move towards it: 100
    // becomes 512 - 412 * 0.75 = 203. Y is not squeezed.
    static float onScreenX(float layerX) { return 512.0f + (layerX - 512.0f) * 0.75f; }

    Scene* scene_ = nullptr;
    Layer* layer_ = nullptr;
    int begins_ = 0;
    std::function<bool(PhysicsContact&)> onBegin_;
};

// Notes in the frame log when the pool lets it go, and how many bodies the world holds then.
class PoolWitness : public Ref {
public:
    PoolWitness(std::vector<std::string>& log, const PhysicsWorld& world)
        : log_(log), world_(world) {}
    // Nothing else retains the witness, so the pool's release destroys it and this entry marks the
    // moment the pool is emptied. The log and the world are held by reference and must still exist
    // then.
    ~PoolWitness() override {
        log_.push_back("pool, bodies " + std::to_string(world_.getBodies().size()));
    }

private:
    std::vector<std::string>& log_;
    const PhysicsWorld& world_;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

TEST_F(GlueTest, BodiesTakeTheirNodesScenePlacementIncludingTheLayerSqueeze) {
    Sprite* wall = block({100.0f, 300.0f});
    wall->setRotation(90.0f);
    wall->setScale(2.0f);
    driver().advanceFrames(1);
    const PhysicsBody* body = wall->getPhysicsBody();
    ASSERT_EQ(body->getWorld(), scene_->getPhysicsWorld());
    EXPECT_EQ(body->getNode(), wall);
    expectNear(body->getPosition(), {onScreenX(100.0f), 300.0f});
    EXPECT_EQ(body->getRotation(), 90.0f);
    // The scales multiply axis by axis, although the node is turned 90 degrees: 2 * 0.75 = 1.5
    // along x and 2 * 1 = 2 along y.
    EXPECT_FLOAT_EQ(body->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(body->getScaleY(), 2.0f);
}

TEST_F(GlueTest, ADynamicBodysNodeFollowsItInItsParentsSpace) {
    Sprite* moving = ball({512.0f, 100.0f});
    moving->getPhysicsBody()->setGravityEnable(false);
    moving->getPhysicsBody()->setVelocity({300.0f, 60.0f});
    driver().advanceFrames(6); // a tenth of a second
    expectNear(moving->getPhysicsBody()->getPosition(), {542.0f, 106.0f});
    // The body went 300 * 0.1 = 30 world units, which is 30 / 0.75 = 40 units in the squeezed
    // layer, so the node stands at 552. Starting at 512, where both spaces agree, keeps the sum
    // simple.
    expectNear(moving->getPosition(), {512.0f + 30.0f / 0.75f, 106.0f});
}

TEST_F(GlueTest, APositionSetInAContactCallbackMovesTheBodyAtOnceAndSticks) {
    Sprite* moving = ball({100.0f, 100.0f});
    Sprite* player = block({100.0f, 130.0f});
    moving->getPhysicsBody()->setVelocity({0.0f, 600.0f});
    onBegin_ = [&](PhysicsContact& contact) {
        EXPECT_TRUE(contact.getBodyA()->isCircle()) << "the circle comes first";
        moving->setPosition(player->getPosition());
        // The body must already be at the new place inside the callback, before the step has
        // ended, and in world units: 203 rather than 100.
        expectNear(moving->getPhysicsBody()->getPosition(), {onScreenX(100.0f), 130.0f});
        moving->getPhysicsBody()->setVelocity({400.0f, 0.0f});
        return false;
    };
    // The ball rises 10 units a frame and its edge starts 15 below the block, so contact comes
    // after a few frames. The limit of 30 ends the loop if it never does.
    for (int frame = 0; frame < 30 && begins_ == 0; ++frame) {
        driver().advanceFrames(1);
    }
    ASSERT_EQ(begins_, 1);
    // The comparison is exact: the position must not pick up rounding from a trip through world
    // space, nor be moved on by the new velocity within the same frame.
    EXPECT_EQ(moving->getPosition(), Vec2(100.0f, 130.0f)) << "exactly where the rules put it";

    driver().advanceFrames(3); // then it travels on from there
    // Three frames at 400 units/s make 20 world units.
    expectNear(moving->getPhysicsBody()->getPosition(), {onScreenX(100.0f) + 20.0f, 130.0f});
    EXPECT_EQ(begins_, 1) << "answered false: no second begin before separating";
}

TEST_F(GlueTest, ContactsReachNoListenerWhileTheDispatcherIsOff) {
    ball({100.0f, 100.0f});
    block({100.0f, 100.0f}); // overlapping from the start
    director().getEventDispatcher()->setEnabled(false);
    driver().advanceFrames(2);
    EXPECT_EQ(begins_, 0);

    // A pair that began while input was off was answered true and is not reported again.
    director().getEventDispatcher()->setEnabled(true);
    driver().advanceFrames(2);
    EXPECT_EQ(begins_, 0);

    // A fresh pair, 150 world units from the first after the squeeze, shows that the listener is
    // reached again.
    block({300.0f, 100.0f});
    ball({300.0f, 100.0f});
    driver().advanceFrames(1);
    EXPECT_EQ(begins_, 1);
}

TEST_F(GlueTest, ANodeRemovedInAContactCallbackTakesItsBodyOutAtTheEndOfTheStep) {
    Sprite* moving = ball({100.0f, 100.0f});
    block({100.0f, 102.0f});
    PhysicsWorld& world = *scene_->getPhysicsWorld();
    std::size_t bodiesDuringCallback = 0;
    onBegin_ = [&](PhysicsContact&) {
        // After this line `moving` must not be used again, as the pointer no longer leads to a
        // live node.
        moving->removeFromParent(); // the node dies here; its body waits for the step's end
        bodiesDuringCallback = world.getBodies().size();
        return false;
    };
    driver().advanceFrames(1);
    EXPECT_EQ(begins_, 1);
    // Both bodies are still listed during the callback, so the world can finish its step over an
    // unchanged list; the count drops to 1 once the step is over.
    EXPECT_EQ(bodiesDuringCallback, 2u);
    EXPECT_EQ(world.getBodies().size(), 1u);
    // Further frames make the world step on without the removed body.
    driver().advanceFrames(2);
}

TEST_F(GlueTest, DuringAFadeNeitherSceneStepsItsWorld) {
    Sprite* moving = ball({100.0f, 100.0f});
    moving->getPhysicsBody()->setVelocity({60.0f, 0.0f});
    driver().advanceFrames(1);
    const Vec2 before = moving->getPhysicsBody()->getPosition();

    director().replaceScene(TransitionFade::create(0.5f, Scene::create(), colors::black));
    // Ten frames are a sixth of a second, well inside the half-second fade, so the old scene still
    // exists. A stepping world would have moved the ball 10 units by now.
    driver().advanceFrames(10);
    EXPECT_EQ(moving->getPhysicsBody()->getPosition(), before);
}

TEST_F(GlueTest, SpeedZeroFreezesTheGlueToo) {
    Sprite* moving = ball({100.0f, 100.0f});
    moving->getPhysicsBody()->setVelocity({60.0f, 0.0f});
    scene_->getPhysicsWorld()->setSpeed(0.0f);
    driver().advanceFrames(5);
    // Exact again: with time stopped, the node's position must not be rewritten with a rounded
    // value from the body.
    EXPECT_EQ(moving->getPosition(), Vec2(100.0f, 100.0f));
}

TEST_F(GlueTest, AFrameRunsInputActionsCallbacksPhysicsDeferredChangesPoolAndDrawingInOrder) {
    std::vector<std::string> log;
    director().setRenderer(std::make_unique<coretest::RecordingRenderer>(log));
    Sprite* moving = ball({100.0f, 100.0f});
    Sprite* star = block({100.0f, 140.0f});
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch");
        // The action and the timer are both started by the touch, so finding them in the same
        // frame's log proves that input runs before either.
        layer_->runAction(CallFunc::create([&] { log.push_back("action"); }));
        layer_->scheduleOnce([&](float) { log.push_back("timer"); }, 0.0f, "soon");
        // Overlaps the star from this frame's physics step on.
        moving->setPosition(100.0f, 130.0f);
        (new PoolWitness(log, *scene_->getPhysicsWorld()))->autorelease();
        return false;
    };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, layer_);
    onBegin_ = [&](PhysicsContact&) {
        log.push_back("contact, bodies " +
                      std::to_string(scene_->getPhysicsWorld()->getBodies().size()));
        // Asked for during the step, after the count of 2 was logged. The pool's entry then reads
        // 1, which shows that the removal is carried out before the pool is emptied.
        star->getPhysicsBody()->removeFromWorld();
        return false;
    };
    driver().advanceFrames(1);
    // The tap is only queued here: its entry has to survive the clear below, so it must be
    // delivered by the next frame.
    driver().tap({1.0f, 1.0f});
    log.clear();
    driver().advanceFrames(1);
    EXPECT_THAT(log, ::testing::ElementsAre("touch", "action", "timer", "contact, bodies 2",
                                            "pool, bodies 1", ::testing::EndsWith("square_10.png"),
                                            ::testing::EndsWith("box_40x20.png")));
    director().setRenderer(nullptr); // the log goes before the director
}
