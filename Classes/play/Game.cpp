#include "play/Game.h"
#include "play/LevelSetUp.h"

#include "play/levels/LevelLayout.h"
#include "play/levels/LevelTables.h"
#include "shell/SharedValues.h"

#include "engine/base/DebugLog.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include <new>

LevelSetUp levelSetUpFor(int level, const LevelLayout* layout) {
    return {.layout = layout,
            .launchDirection = launchDirectionForLevel(level),
            .goalRotation = goalRotationForLevel(level),
            .helpPage = helpPageForLevel(level).has_value(),
            .goalBall = true};
}

engine::Scene* Game::createScene() {
    return createSceneFor(findLevelLayout(WhichLevel));
}

engine::Scene* Game::createSceneWithLayout(const LevelLayout& layout) {
    return createSceneFor(&layout);
}

Game* Game::create() {
    return createFor(findLevelLayout(WhichLevel));
}

Game* Game::createWithLayout(const LevelLayout& layout) {
    return createFor(&layout);
}

engine::Scene* Game::createSceneFor(const LevelLayout* layout) {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity({0.0f, 0.0f});
    // Only the engine's own layer set-up can fail; the caller still gets a scene to show
    // rather than nothing to replace the running one with.
    if (Game* layer = createFor(layout)) {
        scene->addChild(layer, 0);
    } else {
        engine::Director::getInstance()->getLog().log("the play scene could not be set up");
    }
    return scene;
}

Game* Game::createFor(const LevelLayout* layout) {
    return engine::autoreleasedIfSetUp(new (std::nothrow) Game(), [layout](Game& created) {
        return created.initWithSetUp(levelSetUpFor(WhichLevel, layout));
    });
}

Game::~Game() = default;

bool Game::init() {
    return initWithSetUp(levelSetUpFor(WhichLevel, findLevelLayout(WhichLevel)));
}

// The layout reads back what the inventory placed and the tail what the layout placed, so the
// stages run in this order and no other.
bool Game::initWithSetUp(const LevelSetUp& setUp) {
    if (!engine::Layer::init()) {
        return false;
    }
    createInventory(setUp.goalBall);
    if (setUp.layout != nullptr) {
        ApplyLevelLayout(*setUp.layout);
    }
    createSetUpTail(setUp);
    return true;
}

void Game::onEnter() {
    HandleEnterStage();
}

void Game::update(float dt) {
    HandleFrameUpdate(dt);
}
