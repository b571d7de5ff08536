#include "tutorial/OneTimeHelp.h"

#include "play/LevelSetUp.h"
#include "play/levels/LevelLayout.h"

#include "shell/SceneBuilding.h"

#include "engine/actions/Blink.h"
#include "engine/actions/Repeat.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/label/Label.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <new>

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
    auto* layer = new (std::nothrow) OneTimeHelp();
    if (layer == nullptr) {
        return nullptr;
    }
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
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
