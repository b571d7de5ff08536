// What happens when the ball meets a piece through the physics world. The ball is the only
// circle, and the world hands a circle over before a box, so the ball is always the first body
// and the piece the second. The ball passes through everything physically: the rules steer it
// only by the velocities they set, and every answer but the goal's is false.

#include "play/AttemptEvents.h"
#include "play/BodyKind.h"
#include "play/Game.h"
#include "play/PlayerTurnTable.h"
#include "play/RuleHelpers.h"

#include "shell/AnimatedLabel.h"
#include "shell/SceneBuilding.h"
#include "shell/SharedValues.h"

#include "engine/actions/BezierActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <optional>

using engine::PhysicsBody;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float obstaclePulseSeconds = 0.05f;
constexpr float playerPulseSeconds = 0.05f;
constexpr float blockPulseSeconds = 0.1f;
// While this short lock holds, further obstacle and player hits neither pulse nor turn the ball.
// `ChangeOpacity` releases it.
constexpr float bounceLockSeconds = 0.05f;
constexpr float crashEndingDelay = 1.0f;
constexpr float goalEndingDelay = 2.5f;

// Far outside the play area, where the ball never comes.
constexpr Vec2 collectedStarPlace{99999.0f, 9999.0f};
// The flying copy ends on its own slot of the heads-up display.
constexpr float hudSlotX[3] = {50.0f, 118.0f, 187.0f};
constexpr float hudSlotY = 735.1f;
constexpr int flyingStarZ = 9999;

constexpr int goalLabelZ = 999;
constexpr Vec2 goalLabelPosition{512.0f, 384.0f};

// The kind lives in the body's collision mask, so the answer follows whatever the toggle or the
// blocker last wrote there.
bool isKind(const PhysicsBody* body, BodyKind kind) {
    return rules::kindOf(body) == bodyKindMask(kind);
}

PhysicsBody* ballBodyOf(const Game& game) {
    return game.ball->getPhysicsBody();
}

// A ball without a heading keeps its velocity.
void reverseBall(const Game& game) {
    PhysicsBody* body = ballBodyOf(game);
    if (const auto heading = rules::directionOf(game, body->getVelocity())) {
        body->setVelocity(rules::velocityOf(game, reversedHeading(*heading)));
    }
}

void turnBallOnPlayer(const Game& game, float playerRotation) {
    PhysicsBody* body = ballBodyOf(game);
    if (const auto heading = rules::directionOf(game, body->getVelocity())) {
        body->setVelocity(rules::velocityOf(game, headingAfterPlayer(playerRotation, *heading)));
    }
}

void pulseWithShadow(Sprite* piece, Sprite* shadow, float seconds) {
    rules::runBouncePulse(piece, seconds);
    rules::runBouncePulse(shadow, seconds);
}

// Stops the ball where it is and hides it.
void freezeBall(const Game& game) {
    ballBodyOf(game)->setVelocity({0.0f, 0.0f});
    game.ball->setOpacity(0);
}

// This also drops one-off timers that are still waiting, such as the bounce lock's release. Call
// it before scheduling an ending, or the ending is cancelled with the rest.
void stopEveryCallback(Game& game) {
    game.unscheduleUpdate();
    game.unscheduleAllCallbacks();
}

void spinForever(Sprite* node) {
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
}

void dropGoalLabel(Game& game) {
    AnimatedLabel* label =
        AnimatedLabel::createWithTTF("Goal!!", "COUTURE-BOLD.TTF", 80.0f, {},
                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    // Without a label the celebration simply goes on; the win screen does not depend on it.
    if (label == nullptr) {
        return;
    }
    label->setPosition(goalLabelPosition);
    game.addChild(label, goalLabelZ);
    label->setScale(1.0f);
    label->animateInFlyInFromTop(0.7f);
}

// The copy flies from the star to the slot of its own number while the star itself leaves.
void flyStarToSlot(Game& game, int index, Vec2 from) {
    AddParticle(&game, "Starparticle.plist", from, false, true, 0);

    Sprite* copy = Sprite::create("star_fill_gameplay.png");
    copy->setPosition(from);
    game.addChild(copy, flyingStarZ);
    copy->setScale(1.0f, 1.0f);
    // The two control points are relative to the star, the end point is not. A star at (400, 300)
    // bends the path by (700, 50) and (750, 550), while index 1 ends at x = 118 less the
    // wide-screen offset.
    const engine::BezierConfig path{from + Vec2{300.0f, -250.0f}, from + Vec2{350.0f, 250.0f},
                                    Vec2{hudSlotX[index] - I5Width, hudSlotY}};
    copy->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::BezierTo::create(1.0f, path),
                                                       engine::RotateBy::create(1.0f, 360.0f)),
                                 engine::RemoveSelf::create()));
}

// An index other than 0 or 1 yields the third area, so pass only what `starIndexOf` returns.
Sprite* starAltArea(const Game& game, int index) {
    switch (index) {
    case 0:
        return game.starAltArea1;
    case 1:
        return game.starAltArea2;
    default:
        return game.starAltArea3;
    }
}

// Relies on the three star kinds being consecutive: a mask of 301 is 300 + 1 and gives index 1.
// Renumbering them in `BodyKind` breaks this.
std::optional<int> starIndexOf(const PhysicsBody* body) {
    for (int index = 0; index < 3; ++index) {
        if (rules::kindOf(body) == bodyKindMask(BodyKind::Star1) + index) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

bool Game::HandleContactBegin(engine::PhysicsContact& contact) {
    const PhysicsBody* first = contact.getBodyA();
    const PhysicsBody* second = contact.getBodyB();
    const bool ballFirst = isKind(first, BodyKind::Ball);

    if (ballFirst && isKind(second, BodyKind::Obstacle)) {
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            if (rules::overlaps(ball, obstacles[i]) && !bounceLock) {
                bounceLock = true;
                scheduleOnce([this](float dt) { ChangeOpacity(dt); }, bounceLockSeconds,
                             "ChangeOpacity");
                pulseWithShadow(obstacles[i], obstacleShadows[i], obstaclePulseSeconds);
                rules::playSound("reflect.mp3");
                reverseBall(*this);
                tell(attemptEvents,
                     [i](AttemptEvents& events) { events.ballMetObstacle(static_cast<int>(i)); });
            }
        }
        return false;
    }
    if (ballFirst && isKind(second, BodyKind::GateClosed)) {
        rules::playSound("reflect.mp3");
        reverseBall(*this);
        tell(attemptEvents, [](AttemptEvents& events) { events.ballMetGate(); });
        return false;
    }
    if (ballFirst && isKind(second, BodyKind::Opponent)) {
        rules::playSound("candy_crash.wav");
        freezeBall(*this);
        ballBodyOf(*this)->removeFromWorld();
        stopEveryCallback(*this);
        rules::switchInput(false);
        scheduleOnce([this](float dt) { RestartLevel(dt); }, crashEndingDelay, "RestartLevel");
        tell(attemptEvents, [](AttemptEvents& events) { events.attemptEnded(AttemptEnd::Crash); });
        return false;
    }
    if (ballFirst && isKind(second, BodyKind::Block)) {
        rules::playSound("reflect.mp3");
        reverseBall(*this);
        // The fixed block the probe met last pulses, whichever block body was hit.
        if (lastBlockHit == 1) {
            pulseWithShadow(block1, block1Shadow, blockPulseSeconds);
        } else if (lastBlockHit == 2) {
            pulseWithShadow(block2, block2Shadow, blockPulseSeconds);
        }
        const Vec2 pieceAt =
            second->getNode() != nullptr ? second->getNode()->getPosition() : Vec2{};
        tell(attemptEvents, [pieceAt](AttemptEvents& events) { events.ballMetBlock(pieceAt); });
        return false;
    }
    if (ballFirst && isKind(second, BodyKind::Player)) {
        rules::playSound("reflect.mp3");
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (rules::overlaps(ball, playerHitAreas[i]) && !bounceLock) {
                // The ball re-centres on the player before it turns.
                ball->setPosition(players[i]->getPosition());
                pulseWithShadow(players[i], playerShadows[i], playerPulseSeconds);
                bounceLock = true;
                scheduleOnce([this](float dt) { ChangeOpacity(dt); }, bounceLockSeconds,
                             "ChangeOpacity");
                const std::optional<Direction> arrived =
                    rules::directionOf(*this, ballBodyOf(*this)->getVelocity());
                turnBallOnPlayer(*this, players[i]->getRotation());
                tell(attemptEvents, [i, arrived](AttemptEvents& events) {
                    events.ballMetPlayer(static_cast<int>(i), arrived);
                });
            }
        }
        return false;
    }
    if (isKind(first, BodyKind::Goal) || isKind(second, BodyKind::Goal)) {
        rules::playSound("candy_eat.mp3");
        return ballFirst && EndAtGoal();
    }
    if (ballFirst) {
        if (const auto index = starIndexOf(second)) {
            Sprite* star = stars[static_cast<std::size_t>(*index)];
            flyStarToSlot(*this, *index, star->getPosition());
            CollectStar();
            star->setPosition(collectedStarPlace);
            starAltArea(*this, *index)->setPosition(collectedStarPlace);
            tell(attemptEvents,
                 [star = *index](AttemptEvents& events) { events.starCollected(star); });
        }
    }
    return false;
}

// The ball vanishes into the goal, where the goal ball shows in its place.
bool Game::EndAtGoal() {
    goalBall->setVisible(true);
    freezeBall(*this);
    goal->getPhysicsBody()->setEnabled(false);
    ballBodyOf(*this)->setEnabled(false);
    stopEveryCallback(*this);
    ball->stopAllActions();
    SpinPlayersForever();
    CelebrateGoal();
    tell(attemptEvents, [](AttemptEvents& events) { events.attemptEnded(AttemptEnd::Goal); });
    return true;
}

// A player and its shadow get the same endless turn, so they keep step with each other.
void Game::SpinPlayersForever() {
    for (std::size_t i = 0; i < players.size(); ++i) {
        spinForever(playerShadows[i]);
        spinForever(players[i]);
    }
}

void Game::CelebrateGoal() {
    dropGoalLabel(*this);
    rules::switchInput(false);
    confettiAnimation->setVisible(true);
    confettiAnimation->setAnimation(0, "bum", false);
    rules::playSound("word complite win sound.mp3");
    // Runs only if nothing clears the callbacks in the meantime. `OpenGameOver` also gives input
    // back.
    scheduleOnce([this](float dt) { OpenGameOver(dt); }, goalEndingDelay, "OpenGameOver");
}
