#include "screens/MainScreen.h"

#include "play/PlayArea.h"
#include "screens/HelpScreen.h"
#include "screens/LevelScreen.h"
#include "screens/MenuSupport.h"
#include "screens/ScreenExit.h"
#include "screens/TouchForwarding.h"
#include "screens/TouchPointLog.h"
#include "shell/BuildSettings.h"
#include "shell/NativeInterface.h"
#include "shell/SceneBuilding.h"
#include "shell/SharedValues.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Easing.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RandomSource.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/PluginKit.h"

#include <new>

using engine::Vec2;

namespace {

constexpr std::uint8_t kFullOpacity = 255;

engine::Director& director() {
    return *engine::Director::getInstance();
}

void playClick() {
    director().getAudio().playEffect("btn.mp3");
}

// A fan-out item flies to its open place, or back home, after its own delay.
struct FanOutItem {
    engine::Sprite* button;
    // The end point in layer coordinates. It is absolute, so an item arrives there wherever it
    // sets out from.
    Vec2 place;
    // Seconds before the item starts. Values of 0.1 and 0.2 make the items leave in two waves.
    float delay;
};

} // namespace

engine::Scene* MainScreen::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer could not be made, the scene is returned empty rather than null.
    if (MainScreen* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MainScreen* MainScreen::create() {
    return engine::autoreleasedIfInitialised(new (std::nothrow) MainScreen());
}

MainScreen::~MainScreen() = default;

bool MainScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    NativeInterface::LoginToGameCenter();
    NativeInterface::GASetScreen("Kickbounce : MainScreen");
    winSize = director().getWinSize();

    ForwardTouches(this);
    director().getEventDispatcher()->setEnabled(true);

    settingsHome = {65.0f - I5Width, 703.0f};
    soundTarget = {65.0f - I5Width, 605.21f};
    musicTarget = {65.0f - I5Width, 507.41f};
    rateTarget = {158.84f - I5Width, 703.0f};
    leaderboardTarget = {252.67f - I5Width, 703.0f};

    createChildren();
    if (!isMusicOn) {
        musicButton->setTexture("btn_music_off.png");
    }
    if (!isSoundOn) {
        soundButton->setTexture("btn_sound_off.png");
    }
    // The help button stays shown, under the settings button drawn above it.
    musicButton->setVisible(false);
    soundButton->setVisible(false);
    rateButton->setVisible(false);
    leaderboardButton->setVisible(false);
    startTitleAndPlayLoops();
    startIdleWiggles();

    LevelCount = 0;
    if (isIphone) {
        setScaleX(wideScreenSqueeze);
    }
    // The level selection comes next; its large background is ready by the time Play is tapped.
    LevelScreen::decodeImagesAhead();
    return true;
}

void MainScreen::createChildren() {
    // Takes the z-order before the tag, while createSprite takes the tag first. The settings
    // button therefore gets z-order 3 and its closed tag, above the items at 2.
    const auto addButton = [this](const char* image, Vec2 position, int zOrder, int tag) {
        engine::Sprite* sprite = createSprite(this, image, position, tag, zOrder);
        sprite->setScale(1.0f);
        return sprite;
    };
    background = addButton("bg_title_screen.png", {512.0f, 384.0f}, 0, 0);
    AddParticle(this, "Rain.plist", {512.0f, winSize.height}, false, false, 999);
    // Starts below the visible area, and its loop moves it into the sky before it first grows.
    photoFlash = addButton("photo_flash.png", {384.0f, -512.0f}, 0, 0);
    startPhotoFlash();
    titleImage = addButton("title.png", {-428.65f, 419.169f}, 0, 0);
    titleImage->runAction(
        engine::EaseElasticOut::create(engine::MoveTo::create(1.0f, {581.08f, 482.55f}), 0.3f));
    playButton = addButton("btn_play.png", {384.0f, -512.0f}, 2, 0);
    // While this one-second entrance runs beside the bobbing loop, the button has two actions, so
    // the touch handler does not accept it yet.
    playButton->runAction(
        engine::EaseElasticOut::create(engine::MoveTo::create(1.0f, {550.0f, 263.57f}), 0.3f));
    moreGamesButton = addButton("btn_more_apps.png", {959.0f + I5Width, 703.0f}, 2, 0);
    musicButton = addButton("btn_music_on.png", settingsHome, 2, 0);
    soundButton = addButton("btn_sound_on.png", settingsHome, 2, 0);
    settingsButton = addButton("btn_settings.png", settingsHome, 3, SettingsClosedTag);
    rateButton = addButton("btn_rate.png", settingsHome, 2, 0);
    leaderboardButton = addButton("btn_leaderboard.png", settingsHome, 2, 0);
    helpButton = addButton("btn_help.png", settingsHome, 2, 0);
}

void MainScreen::startPhotoFlash() {
    // One pause for the whole life of the screen: every twinkle waits equally long.
    const int pause = director().getRandom().nextInt(1, 2);
    // One round shrinks the flash to nothing, moves it, grows and shrinks it in 0.4 s, then waits
    // 1 or 2 s. The zero scale comes before ChangePosition so that the jump is not seen.
    photoFlash->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.0f, 0.0f), engine::CallFunc::create([this] { ChangePosition(); }),
        engine::ScaleTo::create(0.2f, 1.0f), engine::ScaleTo::create(0.2f, 0.0f),
        engine::DelayTime::create(static_cast<float>(pause)))));
}

void MainScreen::ChangePosition() {
    engine::RandomSource& random = director().getRandom();
    const int x = random.nextInt(160, 800);
    const int y = random.nextInt(634, 735);
    photoFlash->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void MainScreen::startTitleAndPlayLoops() {
    // The two legs are relative and cancel out, +10 and then -10, so the button does not drift
    // however long the loop runs.
    const auto bobLeg = [](float dy) {
        return engine::EaseOut::create(engine::MoveBy::create(1.0f, {0.0f, dy}), 0.5f);
    };
    playButton->runAction(
        engine::RepeatForever::create(engine::Sequence::create(bobLeg(10.0f), bobLeg(-10.0f))));
    // One round lasts 2.9 s: a 2 s rest, then three steps of 0.3 s that squash, narrow and restore
    // the title. The rest comes first, so the stretching starts after the one-second entrance.
    titleImage->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(2.0f), engine::ScaleTo::create(0.3f, 1.05f, 0.95f),
        engine::ScaleTo::create(0.3f, 0.95f, 1.0f), engine::ScaleTo::create(0.3f, 1.0f, 1.0f))));
}

void MainScreen::startIdleWiggles() {
    engine::RandomSource& random = director().getRandom();
    // The help button is left out and has no idle loop, which is why its tap test uses opacity
    // rather than the action count.
    for (engine::Sprite* button : {settingsButton, moreGamesButton, rateButton, soundButton,
                                   musicButton, leaderboardButton}) {
        button->runAction(IdleWiggle(random));
    }
}

bool MainScreen::isFanOutOpen() const {
    return settingsButton->getTag() == SettingsOpenTag;
}

// Play, more games and settings are tested whether or not the fan-out is open; the four items
// below them only when it is. The order matters in the corner, where closed items lie under the
// settings button.
bool MainScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    // The overlay is found by its tag, so the title's buttons come back to life as soon as it is
    // removed.
    if (getChildByTag(HelpOverlayTag) != nullptr) {
        return true;
    }
    // The idle loop alone is running: the button is neither arriving, pressed nor flying.
    const auto idle = [](const engine::Sprite* button) {
        return button->getNumberOfRunningActions() == 1;
    };
    const auto pressed = [this, &idle](const engine::Sprite* button) {
        return ButtonHit(button, touchPoint) && idle(button);
    };

    // The opacity test refuses help while it is still fading in. The tag test refuses it while it
    // flies home, because it stays fully opaque until the move ends.
    if (ButtonHit(helpButton, touchPoint) && helpButton->getOpacity() == kFullOpacity &&
        isFanOutOpen()) {
        openHintOverlay();
    }
    if (pressed(playButton)) {
        openLevelSelection();
        return true;
    }
    if (pressed(moreGamesButton)) {
        playClick();
        moreGamesButton->runAction(PressBounce(0.3f));
        NativeInterface::OpenURL(moreGamesLink);
        return true;
    }
    if (pressed(settingsButton)) {
        playClick();
        settingsButton->runAction(PressBounce(0.3f));
        // The tag decides the direction and is flipped at the start of the animation, not at its
        // end.
        if (isFanOutOpen()) {
            closeFanOut();
        } else {
            openFanOut();
        }
        return true;
    }
    // Closed items share the settings button's position, so without this stop a tap in the corner
    // could reach one of them.
    if (!isFanOutOpen()) {
        return true;
    }
    if (pressed(rateButton)) {
        playClick();
        rateButton->runAction(PressBounce(0.3f));
        engine::PluginKit::current().reviewPrompt().show(true);
    } else if (pressed(musicButton)) {
        switchMusic();
    } else if (pressed(soundButton)) {
        switchSound();
    } else if (pressed(leaderboardButton)) {
        playClick();
        leaderboardButton->runAction(PressBounce(0.3f));
        NativeInterface::OpenLeaderboard("ldb1");
    }
    return true;
}

void MainScreen::openHintOverlay() {
    // Paused before the click is played, so that the click itself is not among the paused effects.
    director().getAudio().pauseAllEffects();
    playClick();
    helpButton->runAction(PressBounce(0.1f));
    if (auto* overlay = engine::autoreleasedIfInitialised(new (std::nothrow) HelpScreen())) {
        // The tag given here is the one onTouchBegan looks for. If the overlay could not be made,
        // nothing is added and the title screen goes on taking touches.
        addChild(overlay, HelpOverlayTag, HelpOverlayTag);
    }
}

void MainScreen::openLevelSelection() {
    if (!exit_.beginStoppingEffects()) {
        return;
    }
    NativeInterface::hideMoreButton();
    playButton->runAction(PressBounce(0.3f));
    ScaleInOutEffectOnce(playButton);
    LeaveTo(&LevelScreen::createScene);
}

void MainScreen::switchMusic() {
    playClick();
    musicButton->runAction(PressBounce(0.3f));
    isMusicOn = !isMusicOn;
    musicButton->setTexture(isMusicOn ? "btn_music_on.png" : "btn_music_off.png");
    // The music is silenced through its volume and not stopped, so switching it on again only
    // raises the volume.
    director().getAudio().setBackgroundMusicVolume(isMusicOn ? 1.0f : 0.0f);
}

void MainScreen::switchSound() {
    // The click starts before the volume changes, so switching off still clicks.
    playClick();
    soundButton->runAction(PressBounce(0.3f));
    isSoundOn = !isSoundOn;
    // Both the picture and the volume follow the flag just flipped, so the three cannot disagree
    // after a tap.
    soundButton->setTexture(isSoundOn ? "btn_sound_on.png" : "btn_sound_off.png");
    director().getAudio().setEffectsVolume(isSoundOn ? 1.0f : 0.0f);
}

// Each item waits, fades in for 0.1 s and flies for 0.5 s, so rate and music arrive after 0.7 s
// and the others after 0.8 s. Until then the items with an idle loop run two actions and refuse
// taps.
void MainScreen::openFanOut() {
    settingsButton->setTag(SettingsOpenTag);
    for (engine::Sprite* item : {rateButton, musicButton, soundButton, leaderboardButton}) {
        item->setVisible(true);
    }
    const FanOutItem items[] = {{rateButton, rateTarget, 0.1f},
                                {musicButton, musicTarget, 0.1f},
                                {soundButton, soundTarget, 0.2f},
                                {leaderboardButton, leaderboardTarget, 0.2f},
                                {helpButton, {65.0f - I5Width, 409.0f}, 0.2f}};
    for (const FanOutItem& item : items) {
        item.button->runAction(engine::Sequence::create(
            engine::DelayTime::create(item.delay), engine::FadeIn::create(0.1f),
            engine::EaseBackOut::create(engine::MoveTo::create(0.5f, item.place))));
    }
}

// Mirrors openFanOut with the fade last, so the items are seen flying home and vanish only once
// they are there. The wiggles keep running throughout, which leaves each wiggling item with its
// single idle action when the move is over.
void MainScreen::closeFanOut() {
    settingsButton->setTag(SettingsClosedTag);
    // The closed items stay shown, at opacity 0, beneath the settings button.
    const FanOutItem items[] = {{musicButton, settingsHome, 0.1f},
                                {soundButton, settingsHome, 0.2f},
                                {rateButton, settingsHome, 0.1f},
                                {leaderboardButton, settingsHome, 0.2f},
                                {helpButton, settingsHome, 0.2f}};
    for (const FanOutItem& item : items) {
        item.button->runAction(engine::Sequence::create(
            engine::DelayTime::create(item.delay),
            engine::EaseBackIn::create(engine::MoveTo::create(0.5f, item.place)),
            engine::FadeOut::create(0.1f)));
    }
}

// Dragging only updates and logs the point; buttons react when a touch begins.
void MainScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    LogTouchPoint(touchPoint);
}

void MainScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}
