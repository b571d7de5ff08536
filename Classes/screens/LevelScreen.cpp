#include "screens/LevelScreen.h"

#include "play/Game.h"
#include "screens/MainScreen.h"
#include "screens/MenuSupport.h"
#include "screens/Progress.h"
#include "screens/ScreenExit.h"
#include "screens/TouchForwarding.h"
#include "screens/TouchPointLog.h"
#include "shell/BuildSettings.h"
#include "shell/NativeInterface.h"
#include "shell/SceneBuilding.h"
#include "shell/SharedValues.h"
#include "tutorial/OneTimeHelp.h"

#include "engine/actions/Easing.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <new>
#include <string>

using engine::Vec2;

namespace {

// Besides looking faded, an arrow at this opacity is refused by pageArrowReady, so dimming is also
// what disables it.
constexpr std::uint8_t kDimmedOpacity = 150;
constexpr std::uint8_t kFullOpacity = 255;
// The distance between neighbouring pages in layer coordinates. homePosition, restorePage and
// turnPage must all use the same value, or a page would stop out of line.
constexpr float kPageWidth = 1024.0f;
// Pages count from 0, so 13 pages end at index 12. That last page holds only levels 145 to 150.
constexpr int kLastPage = LevelScreen::LevelPageCount - 1;
constexpr const char* kTutorialShownKey = "Firsttimehelp";

// The star slots inside a level button, in the button's own coordinates.
constexpr Vec2 kStarSlots[LevelScreen::StarSlots] = {
    {40.92f, 66.937f}, {65.0f, 81.334f}, {89.08f, 66.39f}};

engine::Director& director() {
    return *engine::Director::getInstance();
}

engine::KeyValueStore& store() {
    return director().getKeyValueStore();
}

// Valid for levels 1 to 150, giving 0 to 149. Level 0 would wrap round to a huge unsigned index.
std::size_t indexOf(int level) {
    return static_cast<std::size_t>(level - 1);
}

// The play scene of `WhichLevel`, or the tutorial the first time level 1 is chosen.
engine::Scene* chosenLevelScene() {
    if (WhichLevel != 1 || store().getBoolForKey(kTutorialShownKey)) {
        return Game::createScene();
    }
    // Stored before the tutorial is built, so it is offered only once however it is left.
    store().setBoolForKey(kTutorialShownKey, true);
    return OneTimeHelp::createScene();
}

} // namespace

std::vector<std::string> LevelScreen::imageFiles() {
    return {"bg.png",           "bg_select_level.png",  "btn_next.png",
            "btn_previous.png", "btn_home.png",         "btn_level_locked.png",
            "btn_level.png",    "star_empty_level.png", "star_fill_level.png",
            "btn_more_apps.png"};
}

void LevelScreen::decodeImagesAhead() {
    director().getTextureCache()->decodeAhead(imageFiles());
}

engine::Scene* LevelScreen::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // A null layer, from a failed allocation or set-up, is tested before addChild, so the caller
    // still gets a scene to show.
    auto* layer = engine::autoreleasedIfInitialised(new (std::nothrow) LevelScreen());
    if (layer == nullptr) {
        return scene;
    }
    scene->addChild(layer);
    return scene;
}

LevelScreen::~LevelScreen() = default;

bool LevelScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    NativeInterface::GASetScreen("Kickbounce : LevelScreen");

    ForwardTouches(this);
    director().getEventDispatcher()->setEnabled(true);

    // Level 1 is open from the very first visit, before any button is built.
    Progress::UnlockLevel(1);
    // Decoded side by side rather than one by one as the sprites ask for them, unless the
    // title screen had them decoded ahead.
    director().getTextureCache()->preloadImages(imageFiles());
    createFrame();
    fillSlotPositions();
    // Read once for the whole screen rather than key by key for each of the 150 buttons.
    const engine::KeyValueStore::Values records = Progress::ReadRecords();
    createLevelButtons(records);
    createStars(records);
    showBestStars(records);
    submitTotals(records);

    moreGamesButton = createSprite(this, "btn_more_apps.png", {959.0f + I5Width, 703.0f}, 0, 2);
    moreGamesButton->setScale(1.0f);
    moreGamesButton->runAction(IdleWiggle(director().getRandom()));

    restorePage();
    if (isIphone) {
        setScaleX(levelSelectionSqueeze);
    }
    return true;
}

void LevelScreen::createFrame() {
    const auto add = [this](const char* image, Vec2 position) {
        engine::Sprite* sprite = createSprite(this, image, position, 0, 0);
        sprite->setScale(1.0f);
        return sprite;
    };
    background = add("bg.png", {512.0f, 384.0f});
    // The rain falls over everything else on the screen.
    AddParticle(this, "Rain.plist", {512.0f, 768.0f}, false, false, 999);
    add("bg_select_level.png", {512.0f, 733.6f});
    // I5Width moves the right-hand buttons further right and the left-hand ones further left by
    // the same amount.
    nextButton = add("btn_next.png", {966.0f + I5Width, 384.0f});
    previousButton = add("btn_previous.png", {60.0f - I5Width, 384.0f});
    homeButton = add("btn_home.png", {60.0f - I5Width, 708.0f});
}

void LevelScreen::fillSlotPositions() {
    constexpr float kColumns[] = {224.693f, 416.0f, 607.307f, 798.614f};
    constexpr float kRows[] = {565.0f, 384.0f, 203.0f};
    for (int slot = 0; slot < LevelsPerPage; ++slot) {
        // Slots run left to right, then down. Slot 5 takes column 5 % 4 = 1 and row 5 / 4 = 1,
        // which is (416, 384).
        slotPositions[static_cast<std::size_t>(slot)] = {kColumns[slot % 4], kRows[slot / 4]};
    }
}

// Level 14 gives page 13 / 12 = 1 and slot 13 % 12 = 1, so it stands at (416 + 1024, 565) = (1440,
// 565). The result ignores the page now shown, and slotPositions must be filled first.
Vec2 LevelScreen::homePosition(int level) const {
    const int page = (level - 1) / LevelsPerPage;
    const int slot = (level - 1) % LevelsPerPage;
    return slotPositions[static_cast<std::size_t>(slot)] +
           Vec2(kPageWidth * static_cast<float>(page), 0.0f);
}

void LevelScreen::createLevelButtons(const engine::KeyValueStore::Values& records) {
    for (int level = 1; level <= LevelTotal; ++level) {
        engine::Sprite* button = createSprite(this, "btn_level_locked.png", {}, 0, 0);
        button->setScale(1.0f);
        button->setPosition(homePosition(level));
        levelButtons[indexOf(level)] = button;
        // Placed on the locked image, which the open one replaces at the same size or not.
        const float height = button->getContentSize().height;
        engine::Label* label =
            createLabelWithTTF(button, std::to_string(level), "COUTURE-BOLD.TTF",
                               {64.267f, height - 79.0f}, 35.0f, {186, 254, 255}, 0, 100);
        levelLabels[indexOf(level)] = label;
        if (Progress::IsLevelUnlocked(records, level)) {
            button->setTexture("btn_level.png");
            label->setVisible(true);
        } else {
            label->setVisible(false);
        }
    }
}

void LevelScreen::createStars(const engine::KeyValueStore::Values& records) {
    for (int level = 1; level <= LevelTotal; ++level) {
        engine::Sprite* button = levelButtons[indexOf(level)];
        const bool unlocked = Progress::IsLevelUnlocked(records, level);
        for (std::size_t slot = 0; slot < StarSlots; ++slot) {
            engine::Sprite* empty =
                createSprite(button, "star_empty_level.png", kStarSlots[slot], 0, 0);
            engine::Sprite* filled =
                createSprite(button, "star_fill_level.png", kStarSlots[slot], 0, 0);
            filled->setVisible(false);
            empty->setVisible(unlocked);
            emptyStars[indexOf(level)][slot] = empty;
            filledStars[indexOf(level)][slot] = filled;
        }
    }
}

void LevelScreen::showBestStars(const engine::KeyValueStore::Values& records) {
    for (int level = 1; level <= LevelTotal; ++level) {
        const int best = Progress::StoredStars(records, level);
        if (best < 1 || best > StarSlots) {
            continue;
        }
        for (std::size_t slot = 0; slot < static_cast<std::size_t>(best); ++slot) {
            filledStars[indexOf(level)][slot]->setVisible(true);
            emptyStars[indexOf(level)][slot]->setVisible(false);
        }
    }
}

void LevelScreen::submitTotals(const engine::KeyValueStore::Values& records) {
    const Progress::LeaderboardTotals totals = Progress::ComputeLeaderboardTotals(records);
    Progress::SubmitLeaderboardTotals(totals);
    director().getLog().logf("%d", totals.stars);
    director().getLog().logf("%d", totals.unlockedLevels);
}

// Brings the new screen, built as page 0, to the page kept in LevelCount. For LevelCount 3 every
// button moves by -3072, which takes level 37 from x 3296.693 to 224.693, the first column.
void LevelScreen::restorePage() {
    if (LevelCount >= 1 && LevelCount <= kLastPage) {
        const Vec2 shift{-kPageWidth * static_cast<float>(LevelCount), 0.0f};
        for (engine::Sprite* button : levelButtons) {
            button->runAction(engine::MoveBy::create(0.0f, shift));
        }
    }
    // From here on currentPage and LevelCount hold the same page, and turnPage changes them
    // together.
    currentPage = LevelCount;
    if (LevelCount == 0) {
        previousButton->setOpacity(kDimmedOpacity);
    }
    if (LevelCount == kLastPage) {
        nextButton->setOpacity(kDimmedOpacity);
    }
}

// An arrow is ready when it is hit, not dimmed and not still playing its own tap animation. That
// animation lasts 0.5 s, as long as the slide, so one arrow cannot be triggered twice during a
// single slide.
bool LevelScreen::pageArrowReady(const engine::Sprite* arrow) const {
    return ButtonHit(arrow, touchPoint) && arrow->getOpacity() == kFullOpacity &&
           arrow->getNumberOfRunningActions() == 0;
}

// The more-games button and the arrows end the handling as soon as they react. The level buttons
// and the home button are tested only after those have declined the touch.
bool LevelScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    // A count of 1 means only the idle wiggle is running, so a further tap during the press bounce
    // is ignored.
    if (ButtonHit(moreGamesButton, touchPoint) &&
        moreGamesButton->getNumberOfRunningActions() == 1) {
        director().getAudio().playEffect("btn.mp3");
        moreGamesButton->runAction(PressBounce(0.3f));
        NativeInterface::OpenURL(moreGamesLink);
        return true;
    }
    if (pageArrowReady(nextButton) && currentPage <= kLastPage - 1) {
        turnPage(+1, nextButton);
        return true;
    }
    if (pageArrowReady(previousButton) && currentPage >= 1) {
        turnPage(-1, previousButton);
        return true;
    }
    for (int level = 1; level <= LevelTotal; ++level) {
        const engine::Sprite* button = levelButtons[indexOf(level)];
        // A sliding button has a running action, so a tap during a page turn picks no level.
        if (ButtonHit(button, touchPoint) && button->getOpacity() == kFullOpacity &&
            button->getNumberOfRunningActions() == 0 && Progress::IsLevelUnlocked(level)) {
            chooseLevel(level);
        }
    }
    if (ButtonHit(homeButton, touchPoint)) {
        goHome();
    }
    return true;
}

// Going forward is direction +1 and moves the buttons left by 1024; going back is -1 and moves
// them right. The caller has already checked that such a page exists, as no bound is tested here.
void LevelScreen::turnPage(int direction, engine::Sprite* arrow) {
    LevelCount += direction;
    currentPage += direction;
    engine::Sprite* other = direction > 0 ? previousButton : nextButton;
    // Turning away from an end always leaves a page behind, so the opposite arrow becomes usable
    // again.
    other->setOpacity(kFullOpacity);
    director().getAudio().playEffect("btn.mp3");
    arrow->runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.1f),
                                              engine::ScaleTo::create(0.25f, 1.0f)));
    const Vec2 shift{-kPageWidth * static_cast<float>(direction), 0.0f};
    for (engine::Sprite* button : levelButtons) {
        // The move is relative, so it works from whatever page the buttons stand on.
        button->runAction(
            engine::EaseElasticOut::create(engine::MoveBy::create(0.5f, shift), 0.3f));
    }
    dimEndArrow();
}

// Changes nothing on pages 1 to 11, where turnPage has already restored the opposite arrow.
void LevelScreen::dimEndArrow() {
    if (currentPage == 0) {
        nextButton->setOpacity(kFullOpacity);
        previousButton->setOpacity(kDimmedOpacity);
    }
    if (currentPage == kLastPage) {
        previousButton->setOpacity(kFullOpacity);
        nextButton->setOpacity(kDimmedOpacity);
    }
}

void LevelScreen::chooseLevel(int level) {
    // No second level can be chosen: input stays off until the next scene switches it on.
    if (!exit_.beginStoppingEffects("btn_click_main.mp3")) {
        return;
    }
    WhichLevel = level;
    levelButtons[indexOf(level)]->runAction(PressBounce(0.2f));
    scheduleOnce([this](float dt) { RedirectScene(dt); }, 0.4f, "RedirectScene");
}

void LevelScreen::goHome() {
    if (!exit_.beginStoppingEffects()) {
        return;
    }
    ScaleInOutEffectOnce(homeButton);
    LeaveTo(&MainScreen::createScene);
}

void LevelScreen::RedirectScene(float) {
    LeaveTo(&chosenLevelScene);
}

// Only records the point. Dragging neither pages nor presses anything.
void LevelScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

void LevelScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    LogTouchPoint(touchPoint);
}
