#include "screens/PauseScreen.h"

#include "play/Game.h"
#include "screens/LevelScreen.h"
#include "screens/ScreenExit.h"
#include "screens/TouchForwarding.h"
#include "screens/TouchPointLog.h"
#include "shell/NativeInterface.h"
#include "shell/SceneBuilding.h"
#include "shell/SharedValues.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <new>

namespace {

constexpr float kRemoveAfterResumeSeconds = 0.1f;

engine::Director& director() {
    return *engine::Director::getInstance();
}

void playButtonSound() {
    director().getAudio().playEffect("btn.mp3");
}

} // namespace

PauseScreen* PauseScreen::create() {
    return engine::autoreleasedIfInitialised(new (std::nothrow) PauseScreen());
}

bool PauseScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    NativeInterface::GASetScreen("Kickbounce : PauseScreen");

    ForwardTouches(this);

    createSprite(this, "overlay.png", {512.0f, 384.0f}, 0, 0);
    createSprite(this, "bg_paus.png", {513.0f, 371.26f}, 0, 0);
    resumeButton = createSprite(this, "btn_resume.png", {581.5f, 398.0f}, 0, 0);
    retryButton = createSprite(this, "btn_retry.png", {442.5f, 398.0f}, 0, 0);
    soundButton = createSprite(this, "btn_sound_on.png", {630.0f, 280.78f}, 0, 0);
    musicButton = createSprite(this, "btn_music_on.png", {387.67f, 280.78f}, 0, 0);
    menuButton = createSprite(this, "btn_menu.png", {508.83f, 280.78f}, 0, 0);

    // The switches are created with their "on" images, so a setting turned off earlier has to be
    // shown here.
    if (!isMusicOn) {
        musicButton->setTexture("btn_music_off.png");
    }
    if (!isSoundOn) {
        soundButton->setTexture("btn_sound_off.png");
    }
    return true;
}

// Goes from view to GL coordinates, then into this layer's own space, where the buttons' positions
// are given.
engine::Vec2 PauseScreen::toOverlay(const engine::Touch* touch) const {
    return convertToNodeSpace(director().convertToGL(touch->getLocationInView()));
}

bool PauseScreen::hits(const engine::Sprite* button) const {
    return button->getBoundingBox().containsPoint(touchPoint);
}

// Returning true claims the touch even when no button was hit, so the later moves and the end
// still arrive.
bool PauseScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = toOverlay(touch);
    // Every button under the finger reacts, in this order; the buttons do not
    // overlap, so in practice one does.
    if (hits(menuButton)) {
        openLevelSelection();
    }
    if (hits(resumeButton)) {
        resume();
    }
    if (hits(retryButton)) {
        retry();
    }
    if (hits(soundButton)) {
        switchSound();
    }
    if (hits(musicButton)) {
        switchMusic();
    }
    return true;
}

// No button is tested here: a finger that slides onto a button after landing elsewhere does not
// press it.
void PauseScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = toOverlay(touch);
}

void PauseScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = toOverlay(touch);
    LogTouchPoint(touchPoint);
}

void PauseScreen::openLevelSelection() {
    if (!exit_.begin()) {
        return;
    }
    ScaleInOutEffectOnce(menuButton);
    // The flag stays set: nothing reads it until the next play scene clears it.
    LeaveTo(&LevelScreen::createScene);
}

void PauseScreen::resume() {
    playButtonSound();
    isPauseScreenOpen = false;
    ScaleInOutEffectOnce(resumeButton);
    // Runs on the overlay itself; removing it at once would take resumeButton away before its
    // effect could show.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveAfterResumeSeconds),
                                       engine::RemoveSelf::create()));
}

void PauseScreen::retry() {
    if (!exit_.begin()) {
        return;
    }
    ScaleInOutEffectOnce(retryButton);
    LeaveTo(&Game::createScene);
}

void PauseScreen::switchSound() {
    // The click starts at the volume in force before the switch.
    playButtonSound();
    ScaleInOutEffectOnce(soundButton);
    // Flipped before the volume and the image are chosen, as both follow the new value: from true
    // it becomes false, giving volume 0 and the "off" image.
    isSoundOn = !isSoundOn;
    director().getAudio().setEffectsVolume(isSoundOn ? 1.0f : 0.0f);
    soundButton->setTexture(isSoundOn ? "btn_sound_on.png" : "btn_sound_off.png");
}

// Only the background music's volume changes here, so the click stays under the control of
// isSoundOn.
void PauseScreen::switchMusic() {
    playButtonSound();
    ScaleInOutEffectOnce(musicButton);
    isMusicOn = !isMusicOn;
    director().getAudio().setBackgroundMusicVolume(isMusicOn ? 1.0f : 0.0f);
    musicButton->setTexture(isMusicOn ? "btn_music_on.png" : "btn_music_off.png");
}
