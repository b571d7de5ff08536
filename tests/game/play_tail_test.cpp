// The tail of the set-up: hint, goal orientation, companions snapped onto their pieces,
// listeners, per-frame rules, confetti and the squeeze, in levels with and without a record.

#include "play_fixture.h"

#include "play/levels/LevelLayout.h"

#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace playtest;
using engine::Sprite;
using engine::Vec2;

namespace {

// The goal, its lock and the shadows of both must share one rotation. goalBall is not part of this
// group; its position is checked separately. The image name in the failure message tells which of
// the four is off.
void expectGoalGroupTurnedTo(const Game* game, float rotation) {
    for (const Sprite* piece :
         {game->goal, game->goalShadow, game->goalLockShadow, game->goalLock}) {
        EXPECT_FLOAT_EQ(piece->getRotation(), rotation) << imageOf(piece);
    }
}

} // namespace

// Level 4 has no record yet: the tail still runs on the inventory's positions.
TEST_F(PlayTest, LevelFourShootsDownAndTurnsTheGoalGroupAQuarterBack) {
    const Game* game = buildLevel(4);
    EXPECT_EQ(imageOf(game->launchHint), "candy_dot_2.png");
    // Measured from wherever the inventory put the ball, so the check needs no fixed ball position
    // for a level without a record.
    EXPECT_EQ(game->launchHint->getPosition(), game->ball->getPosition() + Vec2(0.0f, -40.0f));
    expectGoalGroupTurnedTo(game, -90.0f);
    // Parked, and turned with the goal all the same.
    EXPECT_EQ(game->goalLock->getPosition(), (Vec2{10000.0f, 9999.0f}));
}

// Level 151 is one past the last, 150, so the positions below are the inventory's own with the
// tail applied on top: the hint at (407, 180) is the ball's (407, 220) moved by (0, -40).
TEST_F(PlayTest, LevelOutsideTheProgressionKeepsTheInventoryAsItIs) {
    const Game* game = buildLevel(151);
    EXPECT_EQ(game->ball->getPosition(), (Vec2{407.0f, 220.0f}));
    EXPECT_EQ(imageOf(game->launchHint), "candy_dot_2.png");
    EXPECT_EQ(game->launchHint->getPosition(), (Vec2{407.0f, 180.0f}));
    expectGoalGroupTurnedTo(game, 0.0f);
    EXPECT_EQ(game->goal->getPosition(), (Vec2{794.0f, 568.0f}));
    EXPECT_EQ(game->goalBall->getPosition(), (Vec2{794.0f, 568.0f}));
    EXPECT_EQ(game->gear1, nullptr);
    EXPECT_EQ(game->gear2, nullptr);
    // Unlike the players, the stars are not parked by the inventory: until a record places them
    // they lie at the origin.
    for (const Sprite* star : game->stars) {
        EXPECT_EQ(star->getPosition(), (Vec2{0.0f, 0.0f}));
    }
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(isParked(game->players[i]));
        EXPECT_TRUE(isParked(game->playerHitAreas[i]));
    }
}

TEST_F(PlayTest, LaunchHintSitsFortyUnitsOnTheSideOfTheShot) {
    // The offset points from the ball towards the shot, and each of the four directions has its
    // own image. Levels 0 and -3 lie below the first level and get the downward hint, just as
    // level 151 does above the last.
    const struct {
        int level;
        const char* image;
        Vec2 offset;
    } cases[] = {{1, "candy_dot.png", {0, 40}},     {41, "candy_dot_2.png", {0, -40}},
                 {56, "candy_dot_1.png", {-40, 0}}, {46, "candy_dot_3.png", {40, 0}},
                 {0, "candy_dot_2.png", {0, -40}},  {-3, "candy_dot_2.png", {0, -40}}};
    for (const auto& c : cases) {
        const Game* game = buildLevel(c.level);
        EXPECT_EQ(imageOf(game->launchHint), c.image) << c.level;
        EXPECT_EQ(game->launchHint->getPosition(), game->ball->getPosition() + c.offset) << c.level;
        EXPECT_EQ(game->launchHint->getLocalZOrder(), 0);
        EXPECT_TRUE(game->launchHint->isVisible());
    }
}

// The lock and its shadow turn with the goal also where there is no key and they stay parked.
TEST_F(PlayTest, GoalGroupTakesTheLevelsRotation) {
    // Rotation and lock are independent: 46 and 66 both turn the group by 180, yet of the two only
    // 66 has the lock on its goal. A parked lock must still show the goal's rotation.
    const struct {
        int level;
        float rotation;
        bool lockOnGoal;
    } cases[] = {{41, 90, false}, {46, 180, false}, {66, 180, true},
                 {8, 0, false},   {2, 90, false},   {96, 180, false}};
    for (const auto& c : cases) {
        const Game* game = buildLevel(c.level);
        expectGoalGroupTurnedTo(game, c.rotation);
        EXPECT_EQ(isParked(game->goalLock), !c.lockOnGoal) << c.level;
    }
}

// Every companion ends on its piece, wherever the record put the piece or left it parked.
TEST_F(PlayTest, CompanionsAreSnappedOntoTheirPiecesInEveryLevel) {
    // A shadow lies 10 units to the right of its piece: in level 8 the second block stands at
    // (740, 368) and its shadow at (750, 368). The hit areas, the gate lock and the toggle trigger
    // take the exact position of their piece instead.
    const Vec2 right{10.0f, 0.0f};
    for (int level : {1, 3, 8, 41, 46, 52, 56, 66, 76, 86, 96, 150, 151}) {
        const Game* game = buildLevel(level);
        EXPECT_EQ(game->toggleTrigger->getPosition(), game->toggleSwitch->getPosition());
        EXPECT_FLOAT_EQ(game->toggleTrigger->getScaleX(), 0.6f);
        EXPECT_EQ(game->blockerShadow->getPosition(), game->blocker->getPosition() + right);
        EXPECT_EQ(game->gateLock->getPosition(), game->gateOpen->getPosition());
        EXPECT_EQ(game->gateLockShadow->getPosition(), game->gateOpen->getPosition() + right);
        EXPECT_EQ(game->magnetShadow->getPosition(), game->magnet->getPosition() + right);
        EXPECT_EQ(game->keyShadow->getPosition(), game->key->getPosition() + right);
        // These shadows copy the rotation as well as the position, so a turned piece needs both
        // checks. The opponents and obstacles are sampled by index, not checked in full.
        const std::pair<const Sprite*, const Sprite*> turning[] = {
            {game->block1Shadow, game->block1},
            {game->block2Shadow, game->block2},
            {game->opponentShadows[0], game->opponents[0]},
            {game->opponentShadows[3], game->opponents[3]},
            {game->obstacleShadows[1], game->obstacles[1]},
            {game->obstacleShadows[2], game->obstacles[2]}};
        for (const auto& [shadow, piece] : turning) {
            EXPECT_EQ(shadow->getPosition(), piece->getPosition() + right) << level;
            EXPECT_FLOAT_EQ(shadow->getRotation(), piece->getRotation()) << level;
        }
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(game->playerHitAreas[i]->getPosition(), game->players[i]->getPosition());
            // A hit area follows its player's position but stays unturned: level 1's first player
            // stands at 315 degrees and so does its shadow, while the hit area keeps 0.
            EXPECT_FLOAT_EQ(game->playerHitAreas[i]->getRotation(), 0.0f);
            EXPECT_EQ(game->playerShadows[i]->getPosition(),
                      game->players[i]->getPosition() + right);
            EXPECT_FLOAT_EQ(game->playerShadows[i]->getRotation(), game->players[i]->getRotation());
        }
        EXPECT_EQ(game->goalBall->getPosition(), game->goal->getPosition()) << level;
        EXPECT_FALSE(game->goalBall->isVisible());
    }
}

TEST_F(PlayTest, InputRulesAndConfettiAreReadyWhenTheSceneStarts) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Switched off beforehand, so that finding it enabled afterwards proves the build itself
    // turned input back on.
    dispatcher->setEnabled(false);
    // The dispatcher belongs to the shared director and can already hold listeners, so the build
    // is judged by the two it adds, not by the total.
    const std::size_t listenersBefore = dispatcher->getListenerCount();
    Game* game = buildLevel(76);
    EXPECT_TRUE(dispatcher->isEnabled());
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore + 2);
    EXPECT_TRUE(game->isScheduled("updateForObstacles"));

    ASSERT_NE(game->confettiAnimation, nullptr);
    EXPECT_TRUE(game->confettiAnimation->hasSkeleton());
    EXPECT_FALSE(game->confettiAnimation->isVisible());
    // The middle of the top edge of the 1024 by 768 window.
    EXPECT_EQ(game->confettiAnimation->getPosition(), (Vec2{512.0f, 768.0f}));
    EXPECT_FLOAT_EQ(game->confettiAnimation->getScaleX(), 0.5f);
    EXPECT_EQ(game->confettiAnimation->getLocalZOrder(), 999);
    EXPECT_EQ(game->starsCollected, 0u);
}

// On a wide screen the layer squeezes towards the middle of the window; the heights stay.
TEST_F(PlayTest, WideScreenSqueezesTheLayerHorizontally) {
    const Game* wide = buildLevel(1);
    EXPECT_FLOAT_EQ(wide->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(wide->getScaleY(), 1.0f);
    // The scale works about the middle, x = 512: the goal at 900 is 388 to the right of it, 0.75
    // of that is 291, so it appears at 803.
    const Vec2 goalOnScreen = wide->convertToWorldSpace(wide->goal->getPosition());
    EXPECT_NEAR(goalOnScreen.x, 512.0f + 0.75f * (900.0f - 512.0f), 1e-3f);
    EXPECT_NEAR(goalOnScreen.y, 488.0f, 1e-3f);

    // The flag takes effect when a layer is built, so it has to change before the call; the new
    // layer then keeps its full width.
    isIphone = false;
    EXPECT_FLOAT_EQ(buildLevel(1)->getScaleX(), 1.0f);
}

// Parked pieces keep their bodies in the world: a level uses a subset of one fixed inventory.
TEST_F(PlayTest, RunningSceneHoldsEveryBodyOfTheInventory) {
    Game* game = runLevel(1);
    EXPECT_TRUE(game->isRunning());
    EXPECT_EQ(game->ball->getPhysicsBody()->getWorld(), game->getScene()->getPhysicsWorld());
    // Level 1 places only a few pieces, yet the world holds the bodies of the parked ones too.
    // Adding a body to the inventory or removing one changes this number.
    EXPECT_EQ(game->getScene()->getPhysicsWorld()->getBodies().size(), 29u);
}
