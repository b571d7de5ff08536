#include "screens/GameOver.h"

#include "play/Game.h"
#include "play/PlayArea.h"
#include "screens/MenuButton.h"
#include "screens/Progress.h"
#include "screens/ScreenExit.h"
#include "shell/NativeInterface.h"
#include "shell/SceneBuilding.h"
#include "shell/SharedValues.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Easing.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <new>

namespace {

constexpr std::uint8_t kDimmedOpacity = 150;

// What differs between the three stars. The timer keys have to differ too, since all three timers
// are scheduled on the same layer.
struct StarReveal {
    engine::Vec2 point;
    const char* sound;
    const char* timerKey;
};

constexpr std::array<StarReveal, 3> kStars{{
    {{430.07f, 422.52f}, "star_collect_1.mp3", "ParticleStar"},
    {{512.0f, 469.97f}, "star_collect_2.mp3", "ParticleStar1"},
    {{593.93f, 424.09f}, "star_collect_3.mp3", "ParticleStar2"},
}};

engine::Director& director() {
    return *engine::Director::getInstance();
}

// The chime plays when the star has grown, and the burst stays on the panel
// from then on.
void burstStar(engine::Node* layer, const StarReveal& star) {
    director().getAudio().playEffect(star.sound);
    AddParticle(layer, "Starparticle.plist", star.point, false, false, 0);
}

} // namespace

engine::Scene* GameOver::createScene(unsigned stars) {
    score1 = stars;
    return sceneHolding(engine::autoreleasedIfInitialised(new (std::nothrow) GameOver()));
}

bool GameOver::init() {
    if (!Layer::init()) {
        return false;
    }
    NativeInterface::GASetScreen("Kickbounce : GameOver");

    addBackdrop();
    AddParticle(this, "Bgspark.plist", {512.0f, 384.0f}, false, false, 0);
    createSprite(this, "bg_glow.png", {512.0f, 384.0f}, 0, 0);
    addPanel("bg_goal.png", {513.61f, 375.31f});

    createButtons();

    for (const StarReveal& star : kStars) {
        engine::Sprite* empty = engine::Sprite::create("star_empty_goal.png");
        empty->setPosition(star.point);
        addChild(empty, 0);
    }

    const int level = WhichLevel;
    revealStars(score1);
    Progress::RecordWin(level, score1);
    Progress::SubmitLeaderboardTotals(Progress::ComputeLeaderboardTotals());

    if (isIphone) {
        setScaleX(wideScreenSqueeze);
    }
    return true;
}

void GameOver::createButtons() {
    createSharedButtons({.retry = {462.53f, 231.09f},
                         .home = {512.0f, 324.92f},
                         .menu = {403.09f, 324.92f},
                         .share = {620.91f, 324.92f}});
    nextLevelButton =
        MakeButton(this, "btn_next_level.png", {561.47f, 231.09f}, &GameOver::GoToLevel2Scene);

    nextLevelButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.5f, 0.9f), engine::ScaleTo::create(0.5f, 1.0f))));
    if (WhichLevel == Progress::kLastLevel) {
        isLastLevel = true;
        nextLevelButton->setOpacity(kDimmedOpacity);
        nextLevelButton->stopAllActions();
        nextLevelButton->setScale(1.0f);
    }

    addMenu({retryButton, nextLevelButton, homeButton, menuButton, shareButton});
}

// A count outside 1 to 3 is not clamped: 0 and 4 both leave just the outlines. For valid counts,
// star k starts growing at 0.5 + 0.1k seconds and bursts 0.1 later, so the starts are 0.5, 0.6 and
// 0.7 and the bursts 0.6, 0.7 and 0.8. Each star after the first begins to grow as the one before
// it bursts.
void GameOver::revealStars(unsigned stars) {
    if (stars < 1 || stars > kStars.size()) {
        return;
    }
    // These two arrays run parallel to kStars and are indexed by the same k, so a change in the
    // number of stars must be made in all three.
    engine::Sprite** filled[] = {&filledStar1, &filledStar2, &filledStar3};
    void (GameOver::*bursts[])(float) = {&GameOver::ParticleStar, &GameOver::ParticleStar1,
                                         &GameOver::ParticleStar2};
    for (unsigned k = 0; k < stars; ++k) {
        engine::Sprite* star = engine::Sprite::create("star_fill_goal.png");
        star->setPosition(kStars[k].point);
        star->setScale(0.0f);
        addChild(star, 0);
        const float growsAfter = 0.5f + 0.1f * static_cast<float>(k);
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create(growsAfter),
            engine::EaseElasticOut::create(engine::ScaleTo::create(0.1f, 1.0f), 0.3f)));
        // The sparkle is a child of the star, so its position is in the star's own coordinates and
        // half the size is the star's middle.
        const engine::Size size = star->getContentSize();
        AddParticle(star, "coinparticle.plist", {size.width / 2.0f, size.height / 2.0f}, false,
                    false, 0);
        *filled[k] = star;

        // Copied out of the local array because the lambda runs after this function has returned.
        const auto burst = bursts[k];
        scheduleOnce([this, burst](float dt) { (this->*burst)(dt); }, growsAfter + 0.1f,
                     kStars[k].timerKey);
    }
}

// The three burst methods share one signature so that revealStars() can pick them from an array;
// the elapsed time is not used.
void GameOver::ParticleStar(float) {
    burstStar(this, kStars[0]);
}

void GameOver::ParticleStar1(float) {
    burstStar(this, kStars[1]);
}

void GameOver::ParticleStar2(float) {
    burstStar(this, kStars[2]);
}

void GameOver::GoToLevel2Scene(engine::Ref*) {
    if (isLastLevel || !beginLeaving(nullptr)) {
        return;
    }
    WhichLevel += 1;
    LeaveTo(&Game::createScene);
}

float GameOver::sharedScore() const {
    // The star count just won.
    return static_cast<float>(score1);
}
