// The tail of the set-up, the same for every level: the launch hint, the empty star slots, the
// listeners bound to the rules, the help page, the goal's orientation, every shadow and companion
// snapped onto its piece, the confetti, input on, the per-frame rules and the squeeze.

#include "play/Game.h"
#include "play/LevelSetUp.h"
#include "play/PlayArea.h"

#include "shell/SharedValues.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerPhysicsContact.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using engine::Sprite;
using engine::Vec2;

namespace {

struct LaunchHint {
    const char* image;
    Vec2 offset; // from the ball, on the side the shot goes
};

LaunchHint launchHintFor(LaunchDirection direction) {
    switch (direction) {
    case LaunchDirection::Up:
        return {"candy_dot.png", {0.0f, 40.0f}};
    case LaunchDirection::Down:
        return {"candy_dot_2.png", {0.0f, -40.0f}};
    case LaunchDirection::Left:
        return {"candy_dot_1.png", {-40.0f, 0.0f}};
    case LaunchDirection::Right:
        break;
    }
    return {"candy_dot_3.png", {40.0f, 0.0f}};
}

// Shadows sit 10 units right of their pieces.
constexpr Vec2 shadowOffset{10.0f, 0.0f};

void snapShadow(Sprite* shadow, const Sprite* piece) {
    shadow->setRotation(piece->getRotation());
    shadow->setPosition(piece->getPosition() + shadowOffset);
}

// The filled stars the rules show later take the same three points.
constexpr float hudStarY = 735.1f;
constexpr float hudThirdStarY = 735.09f;
constexpr float hudStarX[3] = {50.26f, 118.94f, 187.62f};

constexpr Vec2 confettiPosition{512.0f, 768.0f};
constexpr float confettiScale = 0.5f;
constexpr int confettiZ = 999;

} // namespace

void Game::createSetUpTail(const LevelSetUp& setUp) {
    createLaunchHint(setUp.launchDirection);
    createEmptyStarSlots();
    bindListeners();
    if (setUp.helpPage) {
        CallHelpScreen(0.0f);
    }
    orientGoal(setUp.goalRotation);
    snapCompanions();
    starsCollected = 0;
    createConfetti();

    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    schedule([this](float dt) { updateForObstacles(dt); }, "updateForObstacles");
    scheduleUpdate();

    if (goalBall != nullptr) {
        goalBall->setPosition(goal->getPosition());
    }
    if (isIphone) {
        setScaleX(wideScreenSqueeze);
    }
}

void Game::createLaunchHint(LaunchDirection direction) {
    const LaunchHint hint = launchHintFor(direction);
    launchHint = Sprite::create(hint.image);
    launchHint->setPosition(ball->getPosition() + hint.offset);
    launchHint->setScale(1.0f);
    addChild(launchHint, 0);
}

void Game::createEmptyStarSlots() {
    for (int i = 0; i < 3; ++i) {
        Sprite* slot = Sprite::create("star_empty_gameplay.png");
        slot->setPosition({hudStarX[i] - I5Width, i == 2 ? hudThirdStarY : hudStarY});
        slot->setScale(1.0f);
        addChild(slot, 0);
        hudEmptyStars[i] = slot;
    }
}

void Game::bindListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    auto* contacts = engine::EventListenerPhysicsContact::create();
    contacts->onContactBegin = [this](engine::PhysicsContact& contact) {
        return HandleContactBegin(contact);
    };
    contacts->onContactSeparate = [this](engine::PhysicsContact& contact) {
        HandleContactSeparate(contact);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(contacts, this);

    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return HandleTouchBegan(touch, event);
    };
    touches->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        HandleTouchMoved(touch, event);
    };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        HandleTouchEnded(touch, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
}

// No record turns the goal group: its orientation comes from the level's entry alone. The lock
// turns with the goal also where it stays parked.
void Game::orientGoal(float rotation) {
    if (rotation == 0.0f) {
        return;
    }
    for (Sprite* piece : {goal, goalShadow, goalLockShadow, goalLock}) {
        piece->setRotation(rotation);
    }
}

// Pieces left parked take their companions to the parked place with them. The goal's and the
// goal lock's shadows are left to the per-frame rules, which place them from the first frame on.
void Game::snapCompanions() {
    toggleTrigger->setPosition(toggleSwitch->getPosition());
    blockerShadow->setPosition(blocker->getPosition() + shadowOffset);
    snapShadow(block1Shadow, block1);
    snapShadow(block2Shadow, block2);
    gateLock->setPosition(gateOpen->getPosition());
    gateLockShadow->setPosition(gateLock->getPosition() + shadowOffset);
    magnetShadow->setPosition(magnet->getPosition() + shadowOffset);
    keyShadow->setPosition(key->getPosition() + shadowOffset);
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        snapShadow(opponentShadows[i], opponents[i]);
        snapShadow(obstacleShadows[i], obstacles[i]);
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        playerHitAreas[i]->setPosition(players[i]->getPosition());
        snapShadow(playerShadows[i], players[i]);
    }
}

// Hidden and still until the rules play it on a goal.
void Game::createConfetti() {
    confettiAnimation = engine::SkeletonAnimation::create("confeti.json", "confeti.atlas", 1.0f);
    confettiAnimation->setPosition(confettiPosition);
    confettiAnimation->setScale(confettiScale);
    addChild(confettiAnimation, confettiZ);
    confettiAnimation->setVisible(false);
}
