#include "screens/testSplash.h"

#include "engine/base/MessageBox.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "play/PlayArea.h"
#include "screens/MainScreen.h"
#include "screens/TouchForwarding.h"
#include "screens/TouchPointLog.h"
#include "shell/BuildSettings.h"
#include "shell/NativeInterface.h"
#include "shell/SharedValues.h"

#include <new>

engine::Scene* testSplash::createScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::autoreleasedIfInitialised(new (std::nothrow) testSplash());
    if (layer == nullptr) {
        return scene;
    }
    scene->addChild(layer);
    return scene;
}

bool testSplash::init() {
    if (!engine::Layer::init()) {
        return false;
    }

    engine::Sprite* splash = engine::Sprite::create("splash_screen_android.png");
    splash->setPosition(512.0f, 384.0f);
    addChild(splash, 0);
    splash->setScale(1.0f, 1.0f);

    // A system font: the archive with the game's own font is not unpacked yet.
    engine::Label* loading = engine::Label::createWithSystemFont("Loading...", "Arial", 50.0f, {},
                                                                 engine::TextHAlignment::LEFT,
                                                                 engine::TextVAlignment::TOP);
    loading->setPosition(512.0f, 80.0f);
    addChild(loading, 0);
    loading->setScale(1.0f, 1.0f);
    loading->setColor(engine::colors::white);

    if (isIphone) {
        setScaleX(wideScreenSqueeze);
    }

    ForwardTouches(this);

    scheduleOnce([this](float dt) { unzipFile(dt); }, 1.5f, "unzipFile");
    scheduleUpdate();
    return true;
}

void testSplash::update(float) {
    // The acquire pairs with the release in nativeUnzipCallBack(), so whatever the host's thread
    // wrote before its report is visible once 1 is read.
    if (zipFlag.load(std::memory_order_acquire) != 1) {
        return;
    }
    // Taking the flag down makes one report schedule one scene change; left at 1, it would
    // schedule again on the next frame.
    zipFlag.store(0, std::memory_order_relaxed);
    scheduleOnce([this](float dt) { RedirectLevel(dt); }, 0.2f, "RedirectLevel");
}

void testSplash::unzipFile(float) {
    NativeInterface::unzipResources(resourceArchiveKey);
}

void testSplash::RedirectLevel(float) {
    engine::Director::getInstance()->replaceScene(MainScreen::createScene());
}

void testSplash::storeTouchPoint(const engine::Touch* touch) {
    const engine::Vec2 gl =
        engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    touchPoint = convertToNodeSpace(gl);
}

// The touch is claimed so that its moves and its end are delivered too.
bool testSplash::onTouchBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    return true;
}

void testSplash::onTouchMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
}

void testSplash::onTouchEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    LogTouchPoint(touchPoint);
}

void nativeUnzipCallBack(bool success) {
    if (success) {
        zipFlag.store(1, std::memory_order_release);
        return;
    }
    // zipFlag is left alone on failure, so update() keeps waiting and the splash stays up behind
    // the message.
    engine::Director::getInstance()->getMessageBox().show(
        "There is some problem in downloading the Image. Please restart game", "");
}
