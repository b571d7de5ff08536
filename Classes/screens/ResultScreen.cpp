#include "screens/ResultScreen.h"

#include "play/Game.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"
#include "screens/MenuButton.h"
#include "shell/NativeInterface.h"
#include "shell/SceneBuilding.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

engine::Director& director() {
    return *engine::Director::getInstance();
}

} // namespace

ResultScreen::~ResultScreen() = default;

void ResultScreen::onEnter() {
    Layer::onEnter();
}

engine::Scene* ResultScreen::sceneHolding(ResultScreen* screen) {
    if (screen == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
}

void ResultScreen::addBackdrop() {
    const engine::Vec2 centre =
        director().getVisibleOrigin() + engine::Vec2{director().getVisibleSize().width / 2.0f,
                                                     director().getVisibleSize().height / 2.0f};
    background = engine::Sprite::create("bg.png");
    background->setPosition(centre);
    addChild(background, 0);
    createSprite(this, "overlay.png", {512.0f, 384.0f}, 0, 0);
}

void ResultScreen::addPanel(const char* image, engine::Vec2 position) {
    panel = engine::Sprite::create(image);
    panel->setPosition(position);
    addChild(panel, 0);
}

void ResultScreen::createSharedButtons(const ButtonPlaces& places) {
    retryButton = MakeButton(this, "btn_retry.png", places.retry, &ResultScreen::GoToGameScene);
    homeButton = MakeButton(this, "btn_home.png", places.home, &ResultScreen::GoToTitleScene);
    menuButton = MakeButton(this, "btn_menu.png", places.menu, &ResultScreen::GoToLevelScene);
    shareButton = MakeButton(this, "btn_share.png", places.share, &ResultScreen::ShareScene);
}

void ResultScreen::addMenu(std::initializer_list<engine::MenuItemImage*> buttons) {
    engine::Menu* menu = engine::Menu::create(buttons);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 0);
}

bool ResultScreen::beginLeaving(const char* note) {
    if (!exit_.begin()) {
        return false;
    }
    if (note != nullptr) {
        director().getLog().log(note);
    }
    return true;
}

void ResultScreen::leaveTo(const char* note, engine::Scene* (*buildScene)()) {
    if (beginLeaving(note)) {
        LeaveTo(buildScene);
    }
}

void ResultScreen::GoToGameScene(engine::Ref*) {
    leaveTo(notes_.retry, &Game::createScene);
}

void ResultScreen::GoToTitleScene(engine::Ref*) {
    leaveTo(notes_.home, &MainScreen::createScene);
}

void ResultScreen::GoToLevelScene(engine::Ref*) {
    leaveTo(notes_.menu, &LevelScreen::createScene);
}

void ResultScreen::ShareScene(engine::Ref*) {
    if (exit_.begun()) {
        return;
    }
    director().getAudio().playEffect("btn.mp3");
    NativeInterface::OpenShareActivityWithScore(sharedScore());
}
