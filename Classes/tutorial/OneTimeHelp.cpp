#include "tutorial/OneTimeHelp.h"

#include "play/LevelSetUp.h"
#include "play/levels/LevelLayout.h"

#include "shell/SceneBuilding.h"

#include "engine/actions/Blink.h"
#include "engine/actions/Repeat.h"
#include "engine/base/DebugLog.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <new>
#include <optional>

using engine::Vec2;

namespace {

// The lesson's one player turns the upward shot towards the goal, level with the player.
constexpr Vec2 tutorialPlayer{375.0f, 488.0f};

constinit const LevelLayout tutorialLayout = {
    .ball = {375.0f, 120.0f},
    .goal = {900.0f, tutorialPlayer.y},
    .stars = {Vec2{375.0f, 274.0f}, Vec2{531.0f, 488.0f}, Vec2{700.0f, 488.0f}},
    .players = {{0, tutorialPlayer, 315.0f}},
};

// Nothing here depends on the level number: the shot always goes up, the goal is never turned
// and no help page opens, whatever `WhichLevel` holds.
constexpr LevelSetUp tutorialSetUp{.layout = &tutorialLayout,
                                   .launchDirection = LaunchDirection::Up,
                                   .goalRotation = 0.0f,
                                   .helpPage = false,
                                   .goalBall = false};

constexpr Vec2 rotateLabelPosition{353.0f, 588.0f};
constexpr float labelFontSize = 15.0f;
constexpr int labelZ = 100;
constexpr int handZ = 99;
constexpr int guidanceTag = 0;
// The fingertip at the hand's top left touches the player.
constexpr Vec2 handBesidePlayer{30.0f, -30.0f};
constexpr float blinkSeconds = 1.0f;
constexpr int blinksPerLoop = 3;

// The second accepted turn leaves the player one step below full opacity, which locks it.
constexpr std::uint8_t unlockedOpacity = 255;
constexpr std::uint8_t lockedOpacity = 254;
constexpr std::int32_t turnsBeforeTheShot = 2;
constexpr Vec2 shootLabelPosition{520.0f, 122.0f};
constexpr Vec2 handBesideBall{20.0f, -20.0f};
constexpr Vec2 handParked{100000.0f, 100000.0f};

bool hits(const engine::Node* piece, Vec2 point) {
    return piece->getBoundingBox().containsPoint(point);
}

// Where the ball rests beside a goal of each orientation; any other leaves it where it is.
std::optional<Vec2> ballRestBesideGoal(float goalRotation) {
    if (goalRotation == 0.0f) {
        return Vec2{150.0f, 60.0f};
    }
    if (goalRotation == 90.0f) {
        return Vec2{80.0f, 80.0f};
    }
    if (goalRotation == -90.0f) {
        return Vec2{80.0f, 50.0f};
    }
    if (goalRotation == 180.0f) {
        return Vec2{50.0f, 50.0f};
    }
    return std::nullopt;
}

} // namespace

engine::Scene* OneTimeHelp::createScene() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity({0.0f, 0.0f});
    // As with the play scene, the caller still gets a scene to replace the running one with.
    if (OneTimeHelp* layer = create()) {
        scene->addChild(layer, 0);
    } else {
        engine::Director::getInstance()->getLog().log("the tutorial could not be set up");
    }
    return scene;
}

OneTimeHelp* OneTimeHelp::create() {
    return engine::autoreleasedIfInitialised(new (std::nothrow) OneTimeHelp());
}

OneTimeHelp::~OneTimeHelp() = default;

bool OneTimeHelp::init() {
    if (!initWithSetUp(tutorialSetUp)) {
        return false;
    }
    createGuidance();
    return true;
}

void OneTimeHelp::createGuidance() {
    tutorialLabel =
        createLabelWithTTF(this, "Tap To Rotate.", "COUTURE-BOLD.TTF", rotateLabelPosition,
                           labelFontSize, engine::Color3B{255, 255, 255}, guidanceTag, labelZ);
    handPointer = createSprite(this, "hand.png", players[0]->getPosition() + handBesidePlayer,
                               guidanceTag, handZ);
    handPointer->setScale(1.0f);
    handPointer->runAction(
        engine::RepeatForever::create(engine::Blink::create(blinkSeconds, blinksPerLoop)));
}

bool OneTimeHelp::HandleTouchBegan(engine::Touch* touch, engine::Event*) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    engine::Director::getInstance()->getLog().logf("%f   %f", static_cast<double>(point.x),
                                                   static_cast<double>(point.y));

    // The pause button is drawn, but a touch on it goes on like any other.
    if (hits(ball, point) && !ballShot && rotateTapCount >= turnsBeforeTheShot) {
        tutorialLabel->setVisible(false);
        StartShot();
        handPointer->stopAllActions();
        handPointer->setPosition(handParked);
        ball->getPhysicsBody()->setVelocity(velocityUp);
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!hits(players[i], point) || players[i]->getOpacity() != unlockedOpacity) {
            continue;
        }
        ++rotateTapCount;
        if (rotateTapCount == turnsBeforeTheShot) {
            tutorialLabel->setString("Tap To Shoot.");
            tutorialLabel->setPosition(shootLabelPosition);
            players[i]->setOpacity(lockedOpacity);
            handPointer->setPosition(ball->getPosition() + handBesideBall);
        }
        TurnPlayer(i);
    }
    return true;
}

// The goal is drawn over the ball, which rests beside it; the two bodies leave the world rather
// than being switched off. The contact never acts physically, the goal's included.
bool OneTimeHelp::EndAtGoal() {
    ball->setLocalZOrder(0);
    engine::PhysicsBody* ballBody = ball->getPhysicsBody();
    ballBody->setVelocity({0.0f, 0.0f});
    goal->getPhysicsBody()->removeFromWorld();
    ballBody->removeFromWorld();
    unscheduleUpdate();
    unscheduleAllCallbacks();
    SpinPlayersForever();
    if (const auto offset = ballRestBesideGoal(goal->getRotation())) {
        ball->setPosition(goal->getPosition() + *offset);
    }
    CelebrateGoal();
    return false;
}
