// Freezing the play area under the pause overlay and thawing it once the overlay's resume
// button has cleared the flag. The play layer itself is never paused: its per-frame rules keep
// running (and do nothing while the flag is set), its pending timers still fire on time and its
// touch listener still hears every touch, which is how the touch that presses resume reaches it.

#include "play/Game.h"
#include "play/RuleHelpers.h"

#include "screens/PauseScreen.h"

#include "shell/SharedValues.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace {

constexpr int pauseOverlayZOrder = 10000;
const char* const pausePollKey = "updateModeForPauseScreen";

// The scene that holds the play layer. During a fade that leaves the paused scene, the running
// scene is the fade itself, so the layer's own scene is the one to freeze and thaw.
void setWorldSpeed(engine::Scene* scene, float speed) {
    if (scene == nullptr) {
        return;
    }
    if (engine::PhysicsWorld* world = scene->getPhysicsWorld()) {
        world->setSpeed(speed);
    }
}

// A snapshot, each child held while the loop runs, so a child that leaves meanwhile is safe.
template <typename Visit> void forEachChildHeld(engine::Node& layer, Visit visit) {
    std::vector<engine::Node*> children = layer.getChildren();
    for (engine::Node* child : children) {
        child->retain();
    }
    for (engine::Node* child : children) {
        visit(child);
    }
    for (engine::Node* child : children) {
        child->release();
    }
}

} // namespace

void Game::OpenPauseScreen() {
    rules::playSound("btn.mp3");
    engine::Scene* scene = getScene();
    if (scene != nullptr) {
        scene->pause();
    }
    setWorldSpeed(scene, 0.0f);
    forEachChildHeld(*this, [](engine::Node* child) { child->pause(); });
    if (PauseScreen* overlay = PauseScreen::create()) {
        addChild(overlay, pauseOverlayZOrder);
    }
    isPauseScreenOpen = true;
    schedule([this](float dt) { updateModeForPauseScreen(dt); }, pausePollKey);
}

void Game::updateModeForPauseScreen(float) {
    if (isPauseScreenOpen) {
        return;
    }
    unschedule(pausePollKey);
    engine::Scene* scene = getScene();
    if (scene != nullptr) {
        scene->resume();
    }
    setWorldSpeed(scene, 1.0f);
    forEachChildHeld(*this, [](engine::Node* child) { child->resume(); });
}
