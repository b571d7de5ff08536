// The contact rules, fed contacts as the physics world hands them over (the ball first), and the
// player turn table they steer by.

#include "rules_fixture.h"

#include "play/BodyKind.h"
#include "play/PlayerTurnTable.h"
#include "play/levels/LevelRecords.h"

#include "engine/physics/PhysicsContact.h"

#include <algorithm>
#include <iterator>

namespace rulestest {
namespace {

using engine::Vec2;

// The sides of a player piece, in clockwise order.
enum class Side { Top, Right, Bottom, Left };

// Which way a ball leaving through each side travels, in the order of `Side`.
constexpr Direction kHeadingOutThrough[] = {Direction::Up, Direction::Right, Direction::Down,
                                            Direction::Left};

Direction headingOutThrough(Side side) {
    return kHeadingOutThrough[static_cast<int>(side)];
}

Side turnedClockwise(Side side, int quarterTurns) {
    return static_cast<Side>((static_cast<int>(side) + quarterTurns) % 4);
}

// A ball travelling `heading` arrives through the side opposite the one it would leave by.
Side entrySide(Direction heading) {
    const auto* leaving =
        std::find(std::begin(kHeadingOutThrough), std::end(kHeadingOutThrough), heading);
    return turnedClockwise(static_cast<Side>(leaving - std::begin(kHeadingOutThrough)), 2);
}

constexpr Direction kHeadings[] = {Direction::Up, Direction::Down, Direction::Right,
                                   Direction::Left};

// At 135 the piece joins its bottom and right sides; each quarter turn on (225, 315, 405) turns
// the joined pair with it. A ball entering one joined side leaves through the other; through the
// other two it is sent back, out through the side it came in by.
TEST(PlayerTurnTable, BallEnteringOneJoinedSideLeavesThroughTheOtherAndIsSentBackOtherwise) {
    for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns) {
        const float rotation = 135.0f + 90.0f * static_cast<float>(quarterTurns);
        const Side joinedA = turnedClockwise(Side::Bottom, quarterTurns);
        const Side joinedB = turnedClockwise(Side::Right, quarterTurns);
        for (Direction incoming : kHeadings) {
            const Side in = entrySide(incoming);
            const Side out = in == joinedA ? joinedB : in == joinedB ? joinedA : in;
            EXPECT_EQ(headingAfterPlayer(rotation, incoming), headingOutThrough(out))
                << "rotation " << rotation << ", heading " << static_cast<int>(incoming);
        }
    }
}

// The rotation is compared exactly: one equal to a joined one modulo 360 is not that one, and
// any rotation but the four sends every ball back.
TEST(PlayerTurnTable, EveryOtherRotationSendsEveryBallBack) {
    for (float rotation : {45.0f, 0.0f, 90.0f, 180.0f, 270.0f, 360.0f, 495.0f, -225.0f}) {
        for (Direction incoming : kHeadings) {
            EXPECT_EQ(headingAfterPlayer(rotation, incoming),
                      headingOutThrough(entrySide(incoming)))
                << "rotation " << rotation << ", heading " << static_cast<int>(incoming);
        }
    }
}

class ContactRules : public RulesTest {
protected:
    // A contact of the ball with the body of `piece`, answered by the play layer.
    bool contact(Game* game, const engine::Node* piece) {
        engine::PhysicsContact pair(game->ball->getPhysicsBody(), piece->getPhysicsBody());
        return game->HandleContactBegin(pair);
    }
    static void setBallVelocity(Game* game, Vec2 velocity) {
        game->ball->getPhysicsBody()->setVelocity(velocity);
    }
};

// Level 1 with two obstacles standing on the resting ball, where nothing else reaches it.
LevelLayout obstaclesOnTheBall() {
    LevelLayout layout = level001;
    layout.obstacles = {{0, {375, 150}}, {1, {375, 100}, 0.5f}};
    return layout;
}

TEST_F(ContactRules, ObstacleSendsTheBallBackAndLetsItThroughWhileTheLockHolds) {
    Game* game = startLayout(1, obstaclesOnTheBall());
    // The obstacles met the resting ball as the world first ran: a lock without a turn.
    EXPECT_TRUE(game->bounceLock);
    EXPECT_EQ(timesPlayed("reflect.mp3"), 1);
    EXPECT_EQ(velocityOf(game), Vec2{});
    runFrames(10);
    setBallVelocity(game, game->velocityUp);

    EXPECT_FALSE(contact(game, game->obstacles[1]));
    EXPECT_EQ(velocityOf(game), game->velocityDown);
    EXPECT_TRUE(game->bounceLock);
    EXPECT_EQ(timesPlayed("reflect.mp3"), 2);
    // The lowest index whose box meets the ball's pulses, whichever body raised the contact.
    EXPECT_EQ(game->obstacles[0]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(game->obstacleShadows[0]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(game->obstacles[1]->getNumberOfRunningActions(), 0u);

    // Within 0.05 s a second obstacle lets the ball through, silently.
    EXPECT_FALSE(contact(game, game->obstacles[0]));
    EXPECT_EQ(velocityOf(game), game->velocityDown);
    EXPECT_EQ(timesPlayed("reflect.mp3"), 2);

    runFrames(3); // 0.05 s
    EXPECT_FALSE(game->bounceLock);
    contact(game, game->obstacles[0]);
    EXPECT_EQ(velocityOf(game), game->velocityUp);

    // The pulse ends at full size, also on the obstacle the level had shrunk.
    game->bounceLock = false;
    game->obstacles[0]->setPosition({5000, 5000});
    contact(game, game->obstacles[1]);
    runFrames(10);
    EXPECT_FLOAT_EQ(game->obstacles[1]->getScaleY(), 1.0f);
}

TEST_F(ContactRules, BallWithoutAHeadingKeepsItsVelocity) {
    Game* game = startLayout(1, obstaclesOnTheBall());
    const Vec2 odd{3.0f, 400.0f};
    setBallVelocity(game, odd);
    contact(game, game->obstacles[0]);
    EXPECT_EQ(velocityOf(game), odd);
    EXPECT_TRUE(game->bounceLock);
}

TEST_F(ContactRules, PlayerRecentresTheBallAndTurnsIt) {
    Game* game = startLevel(1);
    setBallVelocity(game, game->velocityUp);
    game->players[0]->setRotation(135.0f);
    game->ball->setPosition({380.0f, 450.0f}); // its box meets the hit area's

    EXPECT_FALSE(contact(game, game->playerHitAreas[0]));
    EXPECT_EQ(game->ball->getPosition(), game->players[0]->getPosition());
    EXPECT_EQ(velocityOf(game), game->velocityRight);
    EXPECT_EQ(game->players[0]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(game->playerShadows[0]->getNumberOfRunningActions(), 1u);

    // While the lock holds only the sound plays.
    contact(game, game->playerHitAreas[0]);
    EXPECT_EQ(velocityOf(game), game->velocityRight);
    EXPECT_EQ(timesPlayed("reflect.mp3"), 2);
}

TEST_F(ContactRules, ClosedGateSendsBackAndOpenGateLetsThrough) {
    Game* game = startLevel(56);
    setBallVelocity(game, game->velocityLeft);
    contact(game, game->gateOpen);
    EXPECT_EQ(velocityOf(game), game->velocityRight);
    EXPECT_FALSE(game->bounceLock);
    EXPECT_EQ(timesPlayed("reflect.mp3"), 1);

    game->gateBody->setCollisionBitmask(bodyKindMask(BodyKind::GateOpen));
    contact(game, game->gateOpen);
    EXPECT_EQ(velocityOf(game), game->velocityRight);
    EXPECT_EQ(timesPlayed("reflect.mp3"), 1);
}

TEST_F(ContactRules, BlockPulsesTheFixedBlockTheProbeMetLast) {
    Game* game = startLevel(8);
    setBallVelocity(game, game->velocityRight);
    contact(game, game->block2); // no block met yet: no pulse
    EXPECT_EQ(velocityOf(game), game->velocityLeft);
    EXPECT_EQ(game->block2->getNumberOfRunningActions(), 0u);

    game->lastBlockHit = 2;
    contact(game, game->goalLock); // the lock is a block too
    EXPECT_EQ(velocityOf(game), game->velocityRight);
    EXPECT_EQ(game->block2->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(game->block2Shadow->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(game->goalLock->getNumberOfRunningActions(), 0u);
}

// The copies fly to the slots of their own numbers; the filled stars go by count.
TEST_F(ContactRules, StarsFillTheSlotsInTheOrderCollected) {
    Game* game = startLevel(1);
    const Vec2 third = game->stars[2]->getPosition();
    contact(game, game->stars[2]);
    EXPECT_EQ(game->starsCollected, 1u);
    ASSERT_NE(game->hudStar1, nullptr);
    EXPECT_EQ(game->hudStar2, nullptr);
    EXPECT_FLOAT_EQ(game->hudStar1->getScaleX(), 0.0f);
    EXPECT_EQ(game->hudStar1->getPosition(), (Vec2{static_cast<float>(50.26 - 168.0), 735.1f}));
    EXPECT_EQ(game->stars[2]->getPosition(), (Vec2{99999.0f, 9999.0f}));
    EXPECT_EQ(game->starAltArea3->getPosition(), (Vec2{99999.0f, 9999.0f}));

    // The flying copy starts on the star and lands on the third slot after 1 s.
    engine::Node* copy = nullptr;
    for (engine::Node* child : game->getChildren()) {
        if (child->getLocalZOrder() == 9999 && imageOf(child) == "star_fill_gameplay.png") {
            copy = child;
        }
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPosition(), third);
    copy->retain();
    runFrames(54); // 0.9 s
    EXPECT_FLOAT_EQ(game->hudStar1->getScaleX(), 0.0f);
    EXPECT_NE(copy->getParent(), nullptr);
    runFrames(12); // 1.1 s: the copy has landed and gone, the filled star is in
    EXPECT_FLOAT_EQ(game->hudStar1->getScaleX(), 1.0f);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_NEAR(copy->getPositionX(), 187.0f - 168.0f, 0.01f);
    EXPECT_NEAR(copy->getPositionY(), 735.1f, 0.01f);
    copy->release();

    contact(game, game->stars[0]);
    contact(game, game->starAltArea2); // the second area counts as the star itself
    ASSERT_NE(game->hudStar3, nullptr);
    EXPECT_EQ(game->hudStar2->getPosition(), (Vec2{static_cast<float>(118.94 - 168.0), 735.1f}));
    EXPECT_EQ(game->hudStar3->getPosition(), (Vec2{static_cast<float>(187.62 - 168.0), 735.09f}));
    EXPECT_EQ(game->stars[1]->getPosition(), (Vec2{99999.0f, 9999.0f}));

    // A fourth star counts and sounds but fills nothing.
    const std::size_t children = game->getChildrenCount();
    game->CollectStar();
    EXPECT_EQ(game->starsCollected, 4u);
    EXPECT_EQ(game->getChildrenCount(), children);
    EXPECT_EQ(timesPlayed("star_collect.mp3"), 4);
}

// On a level with a key the lock stands on the goal: the two meet as the world first runs.
TEST_F(ContactRules, GoalLockOnTheGoalOnlySoundsOnce) {
    Game* game = startLevel(66);
    runFrames(30);
    EXPECT_EQ(timesPlayed("candy_eat.mp3"), 1);
    EXPECT_TRUE(game->goal->getPhysicsBody()->isEnabled());
    EXPECT_FALSE(game->goalBall->isVisible());
    EXPECT_EQ(runningLayer<Game>(), game);
}

TEST_F(ContactRules, GoalEndsTheAttemptWithGoalAndConfetti) {
    Game* game = startLevel(1);
    setBallVelocity(game, game->velocityRight);
    EXPECT_TRUE(contact(game, game->goal));
    EXPECT_TRUE(game->goalBall->isVisible());
    EXPECT_EQ(game->ball->getOpacity(), 0);
    EXPECT_EQ(velocityOf(game), Vec2{});
    EXPECT_TRUE(game->confettiAnimation->isVisible());
    EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_EQ(game->players[0]->getNumberOfRunningActions(), 1u); // turning for ever
    EXPECT_EQ(game->players[7]->getNumberOfRunningActions(), 1u); // parked ones too
    EXPECT_FALSE(game->isScheduled("updateForObstacles"));
    EXPECT_TRUE(game->isScheduled("OpenGameOver"));
    const std::vector<std::string> played = effectFiles();
    const std::vector<std::string> tail(played.end() - 2, played.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"candy_eat.mp3", "word complite win sound.mp3"}));

    bool labelled = false;
    for (engine::Node* child : game->getChildren()) {
        labelled = labelled || (child->getLocalZOrder() == 999 &&
                                child->getPosition() == Vec2{512.0f, 384.0f} &&
                                dynamic_cast<engine::Label*>(child) != nullptr);
    }
    EXPECT_TRUE(labelled);
    runFrames(2);
    EXPECT_FALSE(game->goal->getPhysicsBody()->isEnabled());
    EXPECT_FALSE(game->ball->getPhysicsBody()->isEnabled());
}

// A contact without the ball plays the goal's sound only when the goal takes part.
TEST_F(ContactRules, PairsWithoutTheBallDoNothing) {
    Game* game = startLevel(1);
    engine::PhysicsContact goalPair(game->goalLock->getPhysicsBody(), game->goal->getPhysicsBody());
    EXPECT_FALSE(game->HandleContactBegin(goalPair));
    EXPECT_EQ(timesPlayed("candy_eat.mp3"), 1);
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());

    engine::PhysicsContact otherPair(game->obstacles[0]->getPhysicsBody(),
                                     game->stars[0]->getPhysicsBody());
    EXPECT_FALSE(game->HandleContactBegin(otherPair));
    EXPECT_EQ(game->starsCollected, 0u);
}

} // namespace
} // namespace rulestest
