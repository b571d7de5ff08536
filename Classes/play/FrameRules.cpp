// The rules decided by overlapping boxes rather than by contacts, run once every frame from the
// scene's first frame until the attempt ends: the block the ball touched last, the key, the
// magnet, the gears, the blocker, the toggle and leaving the play area, with the shadows and
// probes that follow their pieces and the trail behind the ball.

#include "play/AttemptEvents.h"
#include "play/BodyKind.h"
#include "play/Game.h"
#include "play/MagnetStarAreas.h"
#include "play/RuleHelpers.h"

#include "shell/SharedValues.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int trailEveryFrames = 7;
constexpr float trailShrinkSeconds = 0.3f;
constexpr float blastEndingDelay = 1.0f;
constexpr float blockerArmSeconds = 0.5f;
constexpr float toggleLockSeconds = 0.5f;

constexpr Vec2 shadowOffset{10.0f, 0.0f};
// Where collected pieces go: far outside the play area, where the ball never comes.
constexpr Vec2 collectedKeyPlace{99900.0f, 99999.0f};
constexpr Vec2 openedGoalLockPlace{90999.0f, 999999.0f};
constexpr Vec2 collectedMagnetPlace{9999.0f, 9999999.0f};
constexpr float enlargedKeyAreaScale = 1.1f;

// Leaving the play area: the right-hand margin is narrower than the other three.
constexpr float rightMargin = 200.0f;
constexpr float topMargin = 300.0f;
constexpr float leftMargin = 300.0f;
constexpr float bottomBound = -300.0f;

void followPieces(Game& game) {
    game.goalShadow->setPosition(game.goal->getPosition() + shadowOffset);
    game.goalLockShadow->setPosition(game.goalLock->getPosition() + shadowOffset);
    game.ballProbeSmall->setPosition(game.ball->getPosition());
    game.ballProbe->setPosition(game.ball->getPosition());
}

void noteLastBlock(Game& game) {
    if (rules::overlaps(game.ballProbe, game.block1)) {
        game.lastBlockHit = 1;
    }
    if (rules::overlaps(game.ballProbe, game.block2)) {
        game.lastBlockHit = 2;
    }
}

void collectKeyIfReached(Game& game) {
    if (!rules::overlaps(game.ballProbe, game.key) &&
        !rules::overlaps(game.ball, game.keyPickupArea)) {
        return;
    }
    rules::playSound("key_collect.mp3");
    game.key->setVisible(false);
    game.keyPickupArea->setVisible(false);
    game.key->setPosition(collectedKeyPlace);
    game.keyShadow->setPosition(collectedKeyPlace);
    game.keyPickupArea->setPosition(collectedKeyPlace);
    // The lock and its body leave the goal at the next action step.
    game.goalLock->runAction(engine::Sequence::create(
        engine::Hide::create(), engine::MoveTo::create(0.0f, openedGoalLockPlace)));
    tell(game.attemptEvents, [](AttemptEvents& events) { events.keyCollected(); });
}

void placeStarAreas(Game& game, const std::array<Vec2, 3>& areas) {
    game.starAltArea1->setPosition(areas[0]);
    game.starAltArea2->setPosition(areas[1]);
    game.starAltArea3->setPosition(areas[2]);
}

void collectMagnetIfReached(Game& game) {
    if (!rules::overlaps(game.ballProbe, game.magnet)) {
        return;
    }
    game.magnet->runAction(engine::MoveTo::create(0.0f, collectedMagnetPlace));
    game.magnetShadow->runAction(engine::MoveTo::create(0.0f, collectedMagnetPlace));
    rules::playSound("magnet_collect.mp3");
    tell(game.attemptEvents, [](AttemptEvents& events) { events.magnetCollected(); });

    const MagnetEffect effect = magnetStarAreas(WhichLevel);
    if (effect.starAreas) {
        placeStarAreas(game, *effect.starAreas);
    }
    if (effect.keyArea == KeyAreaChange::ScaledOntoKey) {
        game.keyPickupArea->setScale(enlargedKeyAreaScale, enlargedKeyAreaScale);
    }
    if (effect.keyArea != KeyAreaChange::Unchanged) {
        game.keyPickupArea->setPosition(game.key->getPosition());
    }
}

// The gear that hit the ball stops first, then the other one.
void blastBall(Game& game, Sprite* hittingGear, Sprite* otherGear, bool hideLaunchHint) {
    rules::playSound("blast (4).mp3");
    hittingGear->stopAllActions();
    if (otherGear != nullptr) {
        otherGear->stopAllActions();
    }
    if (hideLaunchHint) {
        game.launchHint->setVisible(false);
    }
    if (auto* blast = engine::ParticleSystem::create("BallBlast.plist")) {
        game.addChild(blast, 0);
        blast->setScale(1.0f, 1.0f);
        blast->setPosition(game.ball->getPosition());
    }
    game.ball->getPhysicsBody()->setVelocity({0.0f, 0.0f});
    game.ball->setOpacity(0);
    game.unscheduleUpdate();
    game.unscheduleAllCallbacks();
    rules::switchInput(false);
    game.scheduleOnce([&game](float dt) { game.RestartLevel(dt); }, blastEndingDelay,
                      "RestartLevel");
    tell(game.attemptEvents, [](AttemptEvents& events) { events.attemptEnded(AttemptEnd::Blast); });
}

void blastIfGearsReached(Game& game) {
    if (game.gear1 != nullptr && rules::overlaps(game.ballProbeSmall, game.gear1)) {
        blastBall(game, game.gear1, game.gear2, true);
    }
    // The second gear leaves the launch hint where it is.
    if (game.gear2 != nullptr && rules::overlaps(game.ballProbeSmall, game.gear2)) {
        blastBall(game, game.gear2, game.gear1, false);
    }
}

// Every overlapping frame asks again and so restarts the delay: the blocker turns solid half a
// second after the ball has left it.
void armBlockerIfCrossed(Game& game) {
    if (rules::overlaps(game.ballProbe, game.blocker)) {
        game.scheduleOnce([&game](float dt) { game.ActivateBlocker(dt); }, blockerArmSeconds,
                          "ActivateBlocker");
    }
}

void flipToggleIfPressed(Game& game) {
    if (!rules::overlaps(game.ball, game.toggleTrigger) || game.toggleLock) {
        return;
    }
    game.toggleLock = true;
    rules::playSound("toggle_button.mp3");
    rules::playSound("box_open_shut.mp3");
    if (game.toggleOn) {
        game.toggleOn = false;
        game.toggleSwitch->setTexture("obj_toggle_off.png");
        game.gateBody->setCollisionBitmask(bodyKindMask(BodyKind::GateClosed));
        game.gateLock->setVisible(true);
    } else {
        game.toggleOn = true;
        game.toggleSwitch->setTexture("obj_toggle_on.png");
        game.gateBody->setCollisionBitmask(bodyKindMask(BodyKind::GateOpen));
        game.gateLock->setVisible(false);
    }
    game.toggleSwitch->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f),
                                                          engine::ScaleTo::create(0.1f, 1.0f)));
    game.scheduleOnce([&game](float dt) { game.EnableLight(dt); }, toggleLockSeconds,
                      "EnableLight");
    tell(game.attemptEvents,
         [on = game.toggleOn](AttemptEvents& events) { events.toggleFlipped(on); });
}

// Each bound is strict: a ball exactly on one is still inside.
bool hasLeftPlayArea(const Game& game) {
    const Vec2 p = game.ball->getPosition();
    return p.x > game.winSize.width + rightMargin + I5Width ||
           p.y > game.winSize.height + topMargin || p.x < -leftMargin - I5Width ||
           p.y < bottomBound;
}

} // namespace

void Game::updateForObstacles(float) {
    if (isPauseScreenOpen) {
        return;
    }
    frameCount += 1;
    if (frameCount % trailEveryFrames == 0 && trailOn) {
        createTail();
    }
    followPieces(*this);
    noteLastBlock(*this);
    collectKeyIfReached(*this);
    collectMagnetIfReached(*this);
    blastIfGearsReached(*this);
    armBlockerIfCrossed(*this);
    flipToggleIfPressed(*this);
    if (!ballLost && hasLeftPlayArea(*this)) {
        GotoGameOver();
    }
}

void Game::createTail() {
    Sprite* dot = Sprite::create("p3White_Dot.png");
    dot->setPosition(ball->getPosition());
    addChild(dot, 0);
    dot->setScale(1.0f);
    dot->runAction(engine::Sequence::create(engine::ScaleTo::create(trailShrinkSeconds, 0.0f),
                                            engine::RemoveSelf::create()));
}

void Game::ActivateBlocker(float) {
    blocker->setTexture("obj_blocker_on.png");
    blocker->getPhysicsBody()->setCollisionBitmask(bodyKindMask(BodyKind::Block));
}

void Game::EnableLight(float) {
    toggleLock = false;
}
