// The layout step: the pieces a level's record moves, its gears, and what it leaves parked.

#include "play_fixture.h"

#include "play/levels/LevelRecords.h"

#include <cmath>
#include <vector>

using namespace playtest;
using engine::Sprite;
using engine::Vec2;

namespace {

// Every piece of the optional families, shadows and companions included.
std::vector<const Sprite*> optionalPieces(const Game* game) {
    std::vector<const Sprite*> pieces = {
        game->block1,        game->block1Shadow, game->block2,         game->block2Shadow,
        game->gateOpen,      game->gateLock,     game->gateLockShadow, game->toggleSwitch,
        game->toggleTrigger, game->key,          game->keyShadow,      game->goalLock,
        game->magnet,        game->magnetShadow, game->blocker,        game->blockerShadow,
        game->keyPickupArea, game->starAltArea1, game->starAltArea2,   game->starAltArea3};
    for (std::size_t i = 0; i < 4; ++i) {
        pieces.insert(pieces.end(), {game->obstacles[i], game->obstacleShadows[i],
                                     game->opponents[i], game->opponentShadows[i]});
    }
    return pieces;
}

bool near(Vec2 a, Vec2 b, float tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

} // namespace

TEST_F(PlayTest, LevelOnePlacesOnePlayerAndLeavesTheRestParked) {
    const Game* game = buildLevel(1);
    EXPECT_EQ(game->ball->getPosition(), (Vec2{375.0f, 120.0f}));
    EXPECT_EQ(game->players[0]->getPosition(), (Vec2{375.0f, 488.0f}));
    EXPECT_FLOAT_EQ(game->players[0]->getRotation(), 315.0f);
    EXPECT_EQ(game->playerHitAreas[0]->getPosition(), (Vec2{375.0f, 488.0f}));
    EXPECT_EQ(game->playerShadows[0]->getPosition(), (Vec2{385.0f, 488.0f}));
    EXPECT_FLOAT_EQ(game->playerShadows[0]->getRotation(), 315.0f);
    EXPECT_EQ(game->goal->getPosition(), (Vec2{900.0f, 488.0f}));
    EXPECT_EQ(game->goalBall->getPosition(), (Vec2{900.0f, 488.0f}));
    EXPECT_EQ(game->stars[0]->getPosition(), (Vec2{375.0f, 274.0f}));
    EXPECT_EQ(game->stars[1]->getPosition(), (Vec2{531.0f, 488.0f}));
    EXPECT_EQ(game->stars[2]->getPosition(), (Vec2{700.0f, 488.0f}));

    EXPECT_EQ(imageOf(game->launchHint), "candy_dot.png");
    EXPECT_EQ(game->launchHint->getPosition(), (Vec2{375.0f, 160.0f}));
    EXPECT_FLOAT_EQ(game->goal->getRotation(), 0.0f);
    EXPECT_FALSE(game->helpShown);
    EXPECT_EQ(game->gear1, nullptr);
    EXPECT_EQ(game->gear2, nullptr);

    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_TRUE(isParked(game->players[i])) << i;
        EXPECT_TRUE(isParked(game->playerHitAreas[i])) << i;
        EXPECT_TRUE(isParked(game->playerShadows[i])) << i;
        // A parked player's hit area still carries its body.
        EXPECT_NE(game->playerHitAreas[i]->getPhysicsBody(), nullptr);
    }
    for (const Sprite* piece : optionalPieces(game)) {
        EXPECT_TRUE(isParked(piece)) << imageOf(piece);
    }
}

TEST_F(PlayTest, FreshLayerStartsTheAttemptFromNothing) {
    // The level's one-time help page was seen on an earlier attempt.
    engine::Director::getInstance()->getKeyValueStore().setBoolForKey("help1", true);
    const Game* game = buildLevel(8);
    EXPECT_FALSE(game->ballShot);
    EXPECT_FALSE(game->trailOn);
    EXPECT_FALSE(game->ballLost);
    EXPECT_FALSE(game->toggleOn);
    EXPECT_FALSE(game->toggleLock);
    EXPECT_FALSE(game->bounceLock);
    EXPECT_EQ(game->frameCount, 0);
    EXPECT_EQ(game->lastBlockHit, 0);
    EXPECT_EQ(game->starsCollected, 0u);
    EXPECT_EQ(game->hudStar1, nullptr);
    EXPECT_EQ(game->hudStar2, nullptr);
    EXPECT_EQ(game->hudStar3, nullptr);
    EXPECT_EQ(game->helpImage, nullptr);
    EXPECT_EQ(game->winSize, (engine::Size{1024.0f, 768.0f}));
    EXPECT_EQ(game->velocityUp, (Vec2{0.0f, 400.0f}));
    EXPECT_EQ(game->velocityDown, (Vec2{0.0f, -400.0f}));
    EXPECT_EQ(game->velocityRight, (Vec2{400.0f, 0.0f}));
    EXPECT_EQ(game->velocityLeft, (Vec2{-400.0f, 0.0f}));
    EXPECT_FALSE(isPauseScreenOpen);
}

TEST_F(PlayTest, LevelEightPlacesItsRecord) {
    const Game* game = buildLevel(8);
    const struct {
        int index;
        Vec2 position;
        float rotation;
    } players[] = {
        {0, {234, 368}, 225}, {1, {234, 100}, 135}, {2, {234, 620}, 225}, {3, {740, 620}, 135}};
    for (const auto& p : players) {
        EXPECT_EQ(game->players[p.index]->getPosition(), p.position) << p.index;
        EXPECT_FLOAT_EQ(game->players[p.index]->getRotation(), p.rotation) << p.index;
    }
    EXPECT_EQ(game->block2->getPosition(), (Vec2{740.0f, 368.0f}));
    EXPECT_FLOAT_EQ(game->block2->getRotation(), -90.0f);
    EXPECT_EQ(game->block2Shadow->getPosition(), (Vec2{750.0f, 368.0f}));
    EXPECT_FLOAT_EQ(game->block2Shadow->getRotation(), -90.0f);
    EXPECT_TRUE(isParked(game->block1));
    EXPECT_EQ(game->goal->getPosition(), (Vec2{544.0f, 100.0f}));
    EXPECT_EQ(imageOf(game->launchHint), "candy_dot_3.png");
    EXPECT_EQ(game->launchHint->getPosition(), (Vec2{564.0f, 368.0f}));
}

// Level 52's second gear spins far outside the play area and never swings; its first gear
// swings down first, 250 units in 2 s.
TEST_F(PlayTest, LevelFiftyTwoHasASwingingGearAndOneSpinningOutOfReach) {
    Game* game = runLevel(52);
    // The swinging gear reaches the resting ball and would blast it; only the gears are watched.
    game->unschedule("updateForObstacles");
    ASSERT_NE(game->gear1, nullptr);
    ASSERT_NE(game->gear2, nullptr);
    EXPECT_EQ(imageOf(game->gear2), "obj_gear.png");
    EXPECT_EQ(game->gear1->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(game->gear2->getNumberOfRunningActions(), 1u);

    driver().advanceSeconds(2.0f);
    EXPECT_TRUE(near(game->gear1->getPosition(), {250.0f, 354.0f - 250.0f}, 4.5f));
    EXPECT_EQ(game->gear2->getPosition(), (Vec2{9700.0f, 354.0f}));
    const float turned = std::fmod(game->gear2->getRotation(), 360.0f);
    EXPECT_TRUE(turned < 6.5f || turned > 353.5f) << turned; // whole turns, up to a frame
}

// Level 86: the goal and its shadow shrink to 0.5 while the lock on the goal keeps 0.7; its
// first opponent is turned and small, its shadow too; two players are parked high up.
TEST_F(PlayTest, LevelEightySixShrinksTheGoalButNotItsLock) {
    const Game* game = buildLevel(86);
    EXPECT_FLOAT_EQ(game->goal->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(game->goalShadow->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(game->goalLock->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(game->goalLockShadow->getScaleX(), 0.7f);
    EXPECT_EQ(game->goalLock->getPosition(), (Vec2{100.0f, 70.0f}));
    EXPECT_FLOAT_EQ(game->goalLock->getRotation(), 180.0f);
    EXPECT_EQ(game->goalBall->getPosition(), (Vec2{100.0f, 70.0f}));

    EXPECT_FLOAT_EQ(game->opponents[0]->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(game->opponents[0]->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(game->opponentShadows[0]->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(game->opponentShadows[0]->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(game->opponents[1]->getScaleX(), 0.8f);

    for (int parked : {0, 2}) {
        EXPECT_GE(game->players[parked]->getPositionY(), 9470.0f);
        EXPECT_EQ(game->playerHitAreas[parked]->getPosition(),
                  game->players[parked]->getPosition());
    }
    EXPECT_EQ(game->gateLock->getPosition(), (Vec2{400.0f, 280.0f}));
    EXPECT_EQ(game->gateLockShadow->getPosition(), (Vec2{410.0f, 280.0f}));
    EXPECT_EQ(game->toggleTrigger->getPosition(), (Vec2{780.0f, 280.0f}));
    EXPECT_EQ(game->keyShadow->getPosition(), (Vec2{110.0f, 425.0f}));
    EXPECT_TRUE(isParked(game->obstacles[1]));
}

// The lock goes onto the goal only where the record has a key; the goal's record position wins.
TEST_F(PlayTest, GoalLockStandsOnTheGoalOnlyWithAKey) {
    EXPECT_EQ(buildLevel(66)->goalLock->getPosition(), (Vec2{100.0f, 350.0f}));
    EXPECT_EQ(buildLevel(150)->goalLock->getPosition(), (Vec2{940.0f, 80.0f}));
    EXPECT_TRUE(isParked(buildLevel(56)->goalLock));
}

TEST_F(PlayTest, GearInTheSecondSlotOnlyLeavesTheFirstEmpty) {
    LevelLayout layout = level001;
    layout.gears = {{GearSlot::Second, {512, 354}, GearSwing{SwingAxis::X, 150, 1.5f}}};
    const Game* game = buildLayout(105, layout);
    EXPECT_EQ(game->gear1, nullptr);
    ASSERT_NE(game->gear2, nullptr);
    EXPECT_EQ(game->gear2->getPosition(), (Vec2{512.0f, 354.0f}));
    EXPECT_EQ(game->gear2->getParent(), game);
}

// With d = 250 and T = 1 s: +250 after 1 s, back after 2 s, -250 after 3 s, back after 4 s;
// the gear turns a whole turn every second all the while.
TEST_F(PlayTest, GearSwingsThroughItsStartToEitherSide) {
    LevelLayout layout = level001;
    layout.gears = {{GearSlot::First, {300, 354}, GearSwing{SwingAxis::Y, 250, 1}},
                    {GearSlot::Second, {600, 354}, GearSwing{SwingAxis::X, -150, 1}}};
    Game* game = buildLayout(46, layout);
    runScene(game);
    // The first gear swings onto the resting ball and would blast it; only the gears are watched.
    game->unschedule("updateForObstacles");
    const float expectedY[] = {354 + 250, 354, 354 - 250, 354, 354 + 250};
    const float expectedX[] = {600 - 150, 600, 600 + 150, 600, 600 - 150};
    // One frame of motion is about 4.2 units along y and 2.5 along x.
    for (int second = 0; second < 5; ++second) {
        driver().advanceSeconds(1.0f);
        EXPECT_NEAR(game->gear1->getPositionY(), expectedY[second], 4.5f) << second + 1 << " s";
        EXPECT_FLOAT_EQ(game->gear1->getPositionX(), 300.0f);
        EXPECT_NEAR(game->gear2->getPositionX(), expectedX[second], 2.6f) << second + 1 << " s";
        EXPECT_FLOAT_EQ(game->gear2->getPositionY(), 354.0f);
    }
    driver().advanceSeconds(0.25f);
    EXPECT_NEAR(std::fmod(game->gear1->getRotation(), 360.0f), 90.0f, 6.5f);
}

// A new attempt is a new layer with new pieces; nothing of the first carries over.
TEST_F(PlayTest, BuildingTheSceneTwiceGivesIndependentIdenticalLayers) {
    Game* first = buildLevel(150);
    Game* second = buildLevel(150);
    ASSERT_NE(first, second);
    ASSERT_NE(first->getScene(), second->getScene());
    EXPECT_NE(first->getScene()->getPhysicsWorld(), second->getScene()->getPhysicsWorld());
    const auto& a = first->getChildren();
    const auto& b = second->getChildren();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NE(a[i], b[i]);
        EXPECT_EQ(imageOf(a[i]), imageOf(b[i])) << i;
        EXPECT_EQ(a[i]->getPosition(), b[i]->getPosition()) << i;
        EXPECT_FLOAT_EQ(a[i]->getRotation(), b[i]->getRotation()) << i;
        EXPECT_FLOAT_EQ(a[i]->getScaleX(), b[i]->getScaleX()) << i;
        EXPECT_EQ(a[i]->getLocalZOrder(), b[i]->getLocalZOrder()) << i;
        EXPECT_EQ(a[i]->isVisible(), b[i]->isVisible()) << i;
        if (a[i]->getPhysicsBody() != nullptr) {
            EXPECT_NE(a[i]->getPhysicsBody(), b[i]->getPhysicsBody());
        }
    }
    first->ball->setPosition({1.0f, 2.0f});
    EXPECT_EQ(second->ball->getPosition(), (Vec2{300.0f, 80.0f}));
}
