// The per-frame rules: overlaps of boxes decide the key, the magnet, the gears, the blocker, the
// toggle and leaving the play area; the trail is dropped behind the moving ball.

#include "rules_fixture.h"

#include "play/BodyKind.h"
#include "play/levels/LevelRecords.h"

#include "screens/GameOverPopUp.h"

#include <algorithm>

namespace rulestest {
namespace {

using engine::Vec2;

class FrameRules : public RulesTest {
protected:
    static bool inputOn() {
        return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
    }
    int trailDots(const Game* game) const {
        return static_cast<int>(std::count_if(
            game->getChildren().begin(), game->getChildren().end(),
            [](const engine::Node* child) { return imageOf(child) == "p3White_Dot.png"; }));
    }
};

// A gear that swings onto the resting ball of level 1 from above, in either slot.
LevelLayout gearOverTheBall(GearSlot slot) {
    LevelLayout layout = level001;
    layout.gears = {{slot, {375, 354}, GearSwing{SwingAxis::Y, -250, 1}}};
    return layout;
}

TEST_F(FrameRules, GearBlastsTheRestingBallAndTheLosePopUpFollowsOneSecondLater) {
    for (const GearSlot slot : {GearSlot::First, GearSlot::Second}) {
        SCOPED_TRACE(slot == GearSlot::First ? "first gear" : "second gear");
        Game* game = startLayout(1, gearOverTheBall(slot));
        engine::Sprite* gear = slot == GearSlot::First ? game->gear1 : game->gear2;
        ASSERT_TRUE(runUntil([&] { return timesPlayed("blast (4).mp3") > 0; }, 120));
        const std::uint64_t blastFrame = frame();

        EXPECT_EQ(gear->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(game->ball->getOpacity(), 0);
        EXPECT_EQ(velocityOf(game), Vec2{});
        EXPECT_FALSE(inputOn());
        EXPECT_FALSE(game->isScheduled("updateForObstacles"));
        // Only the first gear's blast takes the launch hint away.
        EXPECT_EQ(game->launchHint->isVisible(), slot == GearSlot::Second);
        EXPECT_EQ(timesPlayed("blast (4).mp3"), 1);

        ASSERT_TRUE(runUntil([&] { return fading(); }, 120));
        EXPECT_EQ(frame() - blastFrame, 60u);
        ASSERT_TRUE(runUntil([&] { return runningLayer<GameOverPopUp>() != nullptr; }, 60));
        EXPECT_TRUE(inputOn());
        EXPECT_TRUE(store().entries().empty());
        TearDown();
        SetUp();
    }
}

// The ball rests on the toggle's trigger: the toggle flips at once and again each time its
// half-second lock runs out.
TEST_F(FrameRules, ToggleFlipsEveryHalfSecondWhileTheBallStaysOnIt) {
    LevelLayout layout = level001;
    layout.gate = GatePlacement{.gate = {700, 300}, .toggleSwitch = layout.ball};
    Game* game = startLayout(1, layout);
    runFrames(100);

    std::vector<long> flips;
    for (const engine::AudioEvent& event : effects()) {
        if (event.file == "toggle_button.mp3") {
            flips.push_back(event.frame);
        }
    }
    ASSERT_EQ(flips.size(), 4u);
    for (std::size_t i = 1; i < flips.size(); ++i) {
        EXPECT_NEAR(flips[i] - flips[i - 1], 30, 1) << i;
    }
    EXPECT_EQ(timesPlayed("box_open_shut.mp3"), 4);
    // Four flips: closed -> open -> closed -> open -> closed.
    EXPECT_FALSE(game->toggleOn);
    EXPECT_EQ(game->gateBody->getCollisionBitmask(), bodyKindMask(BodyKind::GateClosed));
    EXPECT_TRUE(game->gateLock->isVisible());
    EXPECT_EQ(imageOf(game->toggleSwitch), "obj_toggle_off.png");

    runFrames(32 - 100 + flips.back() - static_cast<long>(frame()) + 100);
    EXPECT_TRUE(game->toggleOn);
    EXPECT_EQ(game->gateBody->getCollisionBitmask(), bodyKindMask(BodyKind::GateOpen));
    EXPECT_FALSE(game->gateLock->isVisible());
    EXPECT_EQ(imageOf(game->toggleSwitch), "obj_toggle_on.png");
}

// Level 3 shoots right: the ball crosses the blocker, comes back from the obstacle beyond it and
// finds the blocker solid.
TEST_F(FrameRules, BlockerLetsTheBallPassOnceAndSendsItBackLater) {
    LevelLayout layout{};
    layout.ball = {200, 400};
    layout.goal = {900, 100};
    layout.stars = {Vec2{100, 700}, Vec2{150, 700}, Vec2{200, 700}};
    layout.blocker = Vec2{400, 400};
    layout.obstacles = {{0, {750, 400}}};
    Game* game = startLayout(3, layout);
    tapOn(game->ball);
    ASSERT_EQ(velocityOf(game), game->velocityRight);

    ASSERT_TRUE(runUntil([&] { return game->ball->getPositionX() > 450.0f; }));
    EXPECT_EQ(velocityOf(game), game->velocityRight);
    EXPECT_EQ(imageOf(game->blocker), "obj_blocker_off.png");
    ASSERT_TRUE(runUntil([&] { return velocityOf(game) == game->velocityLeft; }));
    runFrames(6);
    EXPECT_EQ(imageOf(game->blocker), "obj_blocker_on.png");
    EXPECT_EQ(game->blocker->getPhysicsBody()->getCollisionBitmask(),
              bodyKindMask(BodyKind::Block));

    ASSERT_TRUE(runUntil([&] { return velocityOf(game) == game->velocityRight; }));
    EXPECT_GT(game->ball->getPositionX(), 420.0f);
    EXPECT_EQ(timesPlayed("reflect.mp3"), 2); // the obstacle, then the blocker
}

// Level 66: a quarter turn sends the ball up over the key, which takes the lock off the goal;
// the ball comes back from the obstacle above and is turned left into the goal.
TEST_F(FrameRules, KeyTakesTheLockOffTheGoal) {
    Game* game = startLevel(66);
    tapOn(game->helpImage);
    tapOn(game->players[0]); // 225 -> 315
    tapOn(game->ball);
    ASSERT_TRUE(runUntil([&] { return timesPlayed("key_collect.mp3") > 0; }));
    EXPECT_FALSE(game->key->isVisible());
    EXPECT_EQ(game->key->getPosition(), (Vec2{99900.0f, 99999.0f}));
    EXPECT_EQ(game->keyShadow->getPosition(), (Vec2{99900.0f, 99999.0f}));
    EXPECT_EQ(game->goalLock->getPosition(), (Vec2{100.0f, 350.0f})); // until the next step
    runFrames(1);
    EXPECT_EQ(game->goalLock->getPosition(), (Vec2{90999.0f, 999999.0f}));
    EXPECT_FALSE(game->goalLock->isVisible());
    EXPECT_EQ(game->goalLockShadow->getPosition(), (Vec2{91009.0f, 999999.0f}));

    ASSERT_TRUE(runUntil([&] { return game->goalBall->isVisible(); }));
    EXPECT_EQ(timesPlayed("key_collect.mp3"), 1);
}

// The magnet lies on the resting ball; what it does depends on the level.
TEST_F(FrameRules, MagnetPlacesTheSecondAreasTheLevelGives) {
    const Vec2 parked{55555.0f, 555555.0f};
    const struct {
        int level;
        std::array<Vec2, 3> starAreas;
        float keyAreaScale;
        bool keyAreaOnKey;
    } cases[] = {
        {76, {Vec2{120, 620}, Vec2{820, 350}, Vec2{120, 100}}, 1.0f, false},
        {105, {Vec2{430, 620}, Vec2{650, 620}, Vec2{200, 350}}, 1.1f, true},
        {92, {parked, parked, parked}, 1.0f, true},
        {146, {parked, parked, parked}, 1.1f, true},
        {121, {parked, parked, parked}, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LevelLayout layout = level001;
        layout.magnet = layout.ball;
        layout.key = Vec2{700, 250};
        Game* game = startLayout(c.level, layout);
        runFrames(1); // the rules first run in the scene's second frame
        EXPECT_EQ(timesPlayed("magnet_collect.mp3"), 1);
        EXPECT_EQ(game->starAltArea1->getPosition(), c.starAreas[0]);
        EXPECT_EQ(game->starAltArea2->getPosition(), c.starAreas[1]);
        EXPECT_EQ(game->starAltArea3->getPosition(), c.starAreas[2]);
        EXPECT_FLOAT_EQ(game->keyPickupArea->getScaleX(), c.keyAreaScale);
        EXPECT_FLOAT_EQ(game->keyPickupArea->getScaleY(), c.keyAreaScale);
        EXPECT_EQ(game->keyPickupArea->getPosition() == game->key->getPosition(), c.keyAreaOnKey);
        runFrames(1);
        EXPECT_EQ(game->magnet->getPosition(), (Vec2{9999.0f, 9999999.0f}));
        EXPECT_EQ(game->magnetShadow->getPosition(), (Vec2{9999.0f, 9999999.0f}));
        runFrames(5);
        EXPECT_EQ(timesPlayed("magnet_collect.mp3"), 1);
        TearDown();
        SetUp();
    }
}

// The key's second area counts once the magnet has put it on the key: the ball's own box then
// collects the key through it.
TEST_F(FrameRules, KeyAreaOnTheKeyCollectsTheKeyThroughTheBallsBox) {
    LevelLayout layout = level001;
    layout.magnet = layout.ball;
    layout.key = Vec2{375, 300};
    Game* game = startLayout(93, layout);
    runFrames(1);
    EXPECT_EQ(game->keyPickupArea->getPosition(), (Vec2{375.0f, 300.0f}));
    game->key->setPosition({5000.0f, 5000.0f}); // the key itself out of the probe's way
    game->keyPickupArea->setPosition({375.0f, 250.0f});
    runFrames(1);
    EXPECT_EQ(timesPlayed("key_collect.mp3"), 1);
    EXPECT_FALSE(game->keyPickupArea->isVisible());
}

// The bounds are strict; with I5Width 168 on 1024 x 768 they are x > 1392, y > 1068, x < -468
// and y < -300.
TEST_F(FrameRules, BallLeavesThePlayAreaOnlyPastABound) {
    const struct {
        Vec2 position;
        bool lost;
    } cases[] = {
        {{1392.0f, 300.0f}, false}, {{1392.5f, 300.0f}, true},  {{300.0f, 1068.0f}, false},
        {{300.0f, 1068.5f}, true},  {{-468.0f, 300.0f}, false}, {{-468.5f, 300.0f}, true},
        {{300.0f, -300.0f}, false}, {{300.0f, -300.5f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
        Game* game = startLevel(1);
        game->ball->setPosition(c.position);
        runFrames(1);
        EXPECT_EQ(game->ballLost, c.lost);
        EXPECT_EQ(timesPlayed("Candy_miss.mp3"), c.lost ? 1 : 0);
        EXPECT_EQ(inputOn(), !c.lost);
        TearDown();
        SetUp();
    }
}

TEST_F(FrameRules, TrailDotEveryFrameWhoseCountIsAMultipleOfSeven) {
    Game* game = startLevel(1);
    runFrames(3); // the rules first run in the scene's second frame
    tapOn(game->ball);
    ASSERT_EQ(game->frameCount, 4);
    runFrames(2);
    EXPECT_EQ(trailDots(game), 0);
    runFrames(1); // frame count 7
    EXPECT_EQ(trailDots(game), 1);
    runFrames(7);
    EXPECT_EQ(trailDots(game), 2);
    // Each dot shrinks away in 0.3 s.
    runFrames(30);
    EXPECT_LE(trailDots(game), 3);
}

} // namespace
} // namespace rulestest
