#include "screens/GameOverPopUp.h"

#include "play/PlayArea.h"
#include "shell/NativeInterface.h"
#include "shell/SharedValues.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <new>

namespace {

engine::Director& director() {
    return *engine::Director::getInstance();
}

} // namespace

engine::Scene* GameOverPopUp::createScene(unsigned) {
    return sceneHolding(engine::autoreleasedIfInitialised(new (std::nothrow) GameOverPopUp()));
}

bool GameOverPopUp::init() {
    if (!Layer::init()) {
        return false;
    }
    NativeInterface::GASetScreen("Kickbounce : GameOverPopUp");
    // Starts while the caller is still building the scene, so the boo is under
    // way as the pop-up fades in.
    director().getAudio().playEffect("lose_crowd_boo_1.mp3");

    addBackdrop();
    addPanel("bg_defeat.png", {512.0f, 373.18f});
    createSharedButtons({.retry = {512.0f, 354.97f},
                         .home = {512.0f, 255.97f},
                         .menu = {401.48f, 255.97f},
                         .share = {622.52f, 255.97f}});
    addMenu({retryButton, homeButton, menuButton, shareButton});

    if (isIphone) {
        setScaleX(wideScreenSqueeze);
    }
    return true;
}

float GameOverPopUp::sharedScore() const {
    // A loss shares no stars.
    return 0.0f;
}
