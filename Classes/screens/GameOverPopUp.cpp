#include "screens/GameOverPopUp.h"

#include "play/Game.h"
#include "play/PlayArea.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"
#include "screens/MenuButton.h"
#include "screens/ScreenExit.h"
#include "shell/NativeInterface.h"
#include "shell/SceneBuilding.h"
#include "shell/SharedValues.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <new>

namespace {

engine::Director& director() {
    return *engine::Director::getInstance();
}

} // namespace

engine::Scene* GameOverPopUp::createScene(unsigned) {
    auto* layer = engine::autoreleasedIfInitialised(new (std::nothrow) GameOverPopUp());
    if (layer == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

GameOverPopUp::~GameOverPopUp() = default;

void GameOverPopUp::onEnter() {
    Layer::onEnter();
}

bool GameOverPopUp::init() {
    if (!Layer::init()) {
        return false;
    }
    NativeInterface::GASetScreen("Kickbounce : GameOverPopUp");
    // Starts while the caller is still building the scene, so the boo is under
    // way as the pop-up fades in.
    director().getAudio().playEffect("lose_crowd_boo_1.mp3");

    const engine::Vec2 centre =
        director().getVisibleOrigin() + engine::Vec2{director().getVisibleSize().width / 2.0f,
                                                     director().getVisibleSize().height / 2.0f};
    background = engine::Sprite::create("bg.png");
    background->setPosition(centre);
    addChild(background, 0);

    createSprite(this, "overlay.png", {512.0f, 384.0f}, 0, 0);

    panel = engine::Sprite::create("bg_defeat.png");
    panel->setPosition(512.0f, 373.18f);
    addChild(panel, 0);

    createButtons();

    if (isIphone) {
        setScaleX(wideScreenSqueeze);
    }
    return true;
}

void GameOverPopUp::createButtons() {
    retryButton =
        MakeButton(this, "btn_retry.png", {512.0f, 354.97f}, &GameOverPopUp::GoToGameScene);
    homeButton =
        MakeButton(this, "btn_home.png", {512.0f, 255.97f}, &GameOverPopUp::GoToTitleScene);
    menuButton =
        MakeButton(this, "btn_menu.png", {401.48f, 255.97f}, &GameOverPopUp::GoToLevelScene);
    shareButton = MakeButton(this, "btn_share.png", {622.52f, 255.97f}, &GameOverPopUp::ShareScene);

    engine::Menu* menu = engine::Menu::create({retryButton, homeButton, menuButton, shareButton});
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 0);
}

void GameOverPopUp::GoToGameScene(engine::Ref*) {
    leaveTo("retry button pressed", &Game::createScene);
}

void GameOverPopUp::GoToTitleScene(engine::Ref*) {
    leaveTo("Home button pressed", &MainScreen::createScene);
}

void GameOverPopUp::GoToLevelScene(engine::Ref*) {
    leaveTo("menu button pressed", &LevelScreen::createScene);
}

void GameOverPopUp::ShareScene(engine::Ref*) {
    if (exit_.begun()) {
        return;
    }
    director().getAudio().playEffect("btn.mp3");
    NativeInterface::OpenShareActivityWithScore(0.0f);
}

void GameOverPopUp::leaveTo(const char* message, engine::Scene* (*buildScene)()) {
    if (!exit_.begin()) {
        return;
    }
    director().getLog().log(message);
    LeaveTo(buildScene);
}
