// The win screen: what it records and submits while it is built, the star reveal, the buttons
// and the way it leaves.

#include "results_fixture.h"

#include "play/Game.h"
#include "screens/GameOver.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using resultstest::layerOf;
using resultstest::ResultsTest;
using resultstest::Submission;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the win screen for a chosen level and number of stars, then checks the store, the
// recorded submissions, the sounds and the scene that follows. Recording the win happens while the
// scene is built, before any frame; the star reveal and the fades need frames to pass. WhichLevel
// must therefore be set before the scene is created. Tests that go through several cases call
// restart() for each, because a screen that has led away cannot be used again and the records add
// up.
class WinScreenTest : public ResultsTest {
protected:
    // Returns with one frame already run. The scene owns the screen, so the pointer is good only
    // until the stage has moved on to another scene.
    GameOver* showWin(int level, unsigned stars) {
        WhichLevel = level;
        engine::Scene* scene = GameOver::createScene(stars);
        GameOver* screen = layerOf<GameOver>(scene);
        runScene(scene);
        return screen;
    }

    // Star chimes as (file, frames since the screen took the stage).
    std::vector<std::pair<std::string, long>> chimesSince(long entryFrame) {
        std::vector<std::pair<std::string, long>> chimes;
        for (const auto& event : audio().eventsOfKind(engine::AudioEventKind::PlayEffect)) {
            // rfind with position 0 can match only at the start, which makes this a prefix test
            // that leaves out clicks and other effects.
            if (event.file.rfind("star_collect_", 0) == 0) {
                chimes.emplace_back(event.file, event.frame - entryFrame);
            }
        }
        return chimes;
    }

    // Lists every key in the store, so a test that compares the whole list also notices a key that
    // should not have been written.
    std::vector<std::string> storedKeys() {
        std::vector<std::string> keys;
        for (const auto& entry : store().entries()) {
            keys.push_back(entry.key);
        }
        return keys;
    }
};

TEST_F(WinScreenTest, BuildingTheScreenRecordsTheWinAndSubmitsTotalsThatIncludeIt) {
    store().setBoolForKey("UnlockLevel1", true);
    store().setIntegerForKey("LevelNo5", 2);
    WhichLevel = 1;
    engine::Scene* scene = GameOver::createScene(3);

    // All of it before the scene has run a single frame.
    EXPECT_EQ(score1, 3u);
    EXPECT_EQ(store().getIntegerForKey("LevelNo1"), 3);
    EXPECT_TRUE(store().getBoolForKey("ThreeStarLevelNo1"));
    EXPECT_TRUE(store().getBoolForKey("UnlockLevel2"));
    // The first total is the 3 stars just won plus the 2 stored for level 5. The second is the
    // number of unlock flags, the one for level 1 and the new one for level 2.
    EXPECT_THAT(kit().submissions, ElementsAre(Submission{"ldb1", 5}, Submission{"ldb2", 2}));
    EXPECT_THAT(kit().screens, ElementsAre("Kickbounce : GameOver"));

    // A worse replay keeps the record and submits the same totals again.
    GameOver::createScene(1);
    // The second scene is built but not run, and the 1 star it brings does not replace the stored
    // 3.
    EXPECT_EQ(store().getIntegerForKey("LevelNo1"), 3);
    EXPECT_THAT(kit().submissions, ElementsAre(Submission{"ldb1", 5}, Submission{"ldb2", 2},
                                               Submission{"ldb1", 5}, Submission{"ldb2", 2}));
    runScene(scene);
}

TEST_F(WinScreenTest, AWinWithoutStarsOpensTheNextLevelAndTouchesNoStarKey) {
    GameOver* screen = showWin(12, 0);
    // The complete list: neither a LevelNo12 nor a ThreeStarLevelNo12 entry appears for 0 stars.
    EXPECT_THAT(storedKeys(), ElementsAre("UnlockLevel13"));
    EXPECT_EQ(screen->filledStar1, nullptr);
    EXPECT_THAT(kit().submissions, ElementsAre(Submission{"ldb1", 0}, Submission{"ldb2", 1}));
}

struct RevealCase {
    unsigned stars;
    // Frames count from the screen's entry at 60 a second: 36 is 0.6 s, and each further star
    // comes 6 frames or 0.1 s later.
    std::vector<std::pair<std::string, long>> chimes;
};

TEST_F(WinScreenTest, EachStarWonGrowsAndChimesATenthOfASecondAfterTheOneBefore) {
    const RevealCase cases[] = {
        {0, {}},
        {1, {{"star_collect_1.mp3", 36}}},
        {2, {{"star_collect_1.mp3", 36}, {"star_collect_2.mp3", 42}}},
        {3, {{"star_collect_1.mp3", 36}, {"star_collect_2.mp3", 42}, {"star_collect_3.mp3", 48}}},
        {4, {}},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        restart();
        GameOver* screen = showWin(3, c.stars);
        // Read after showWin has run the entry frame, so that frame is the zero point of the
        // expected numbers.
        const long entry = static_cast<long>(director().getTotalFrames());
        std::vector<engine::Sprite*> filled{screen->filledStar1, screen->filledStar2,
                                            screen->filledStar3};
        for (unsigned k = 0; k < 3; ++k) {
            // With 2 stars, the sprites for k = 0 and 1 exist and the one for k = 2 is null. A
            // count of 4 is out of range and gives no filled star at all, not three.
            EXPECT_EQ(filled[k] != nullptr, c.stars <= 3 && k < c.stars) << "star " << k + 1;
        }
        // The last chime comes at 48 frames or 0.8 s, so 2 s also leaves time for a chime too many
        // to show up.
        driver().advanceSeconds(2.0f);
        EXPECT_EQ(chimesSince(entry), c.chimes);
        for (engine::Sprite* star : filled) {
            if (star == nullptr) {
                continue;
            }
            EXPECT_FLOAT_EQ(star->getScale(), 1.0f);
            EXPECT_EQ(star->getChildrenCount(), 1u) << "its sparkle";
        }
    }
}

TEST_F(WinScreenTest, AFilledStarStaysInvisibleUntilItsDelayHasPassed) {
    GameOver* screen = showWin(3, 3);
    driver().advanceSeconds(0.5f);
    // 30 frames in, the first chime at frame 36 is still to come.
    EXPECT_FLOAT_EQ(screen->filledStar1->getScale(), 0.0f);
    // Now about 39 frames in: past the first star's chime at 36, short of the third's at 48.
    driver().advanceSeconds(0.15f);
    EXPECT_FLOAT_EQ(screen->filledStar1->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(screen->filledStar3->getScale(), 0.0f);
}

TEST_F(WinScreenTest, OnTheLastLevelTheNextButtonIsDimmedStillAndDeaf) {
    GameOver* screen = showWin(150, 2);
    EXPECT_TRUE(screen->isLastLevel);
    // This 150 is an opacity out of 255 and has nothing to do with the level number.
    EXPECT_EQ(screen->nextLevelButton->getOpacity(), 150);
    EXPECT_EQ(screen->nextLevelButton->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(screen->nextLevelButton->getScale(), 1.0f);
    EXPECT_EQ(store().getBoolForKey("UnlockLevel151"), false);

    tapOn(screen->nextLevelButton);
    // Further frames, so that an answer that came late would be seen too.
    driver().advanceFrames(2);
    EXPECT_EQ(countEffect("btn.mp3"), 0);
    EXPECT_EQ(WhichLevel, 150);
    EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
    EXPECT_EQ(runningFade(), nullptr);

    // The other buttons still work.
    tapOn(screen->retryButton);
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_NE(layerOf<Game>(runningFade()->getInScene()), nullptr);
    EXPECT_EQ(WhichLevel, 150);
}

TEST_F(WinScreenTest, BelowTheLastLevelTheNextButtonPulses) {
    // Level 149 is the highest that still has a next one.
    GameOver* screen = showWin(149, 1);
    EXPECT_FALSE(screen->isLastLevel);
    EXPECT_EQ(screen->nextLevelButton->getOpacity(), 255);
    driver().advanceSeconds(0.5f);
    EXPECT_NEAR(screen->nextLevelButton->getScale(), 0.9f, 0.01f);
}

struct LeavingCase {
    const char* button;
    // Picks the button from the screen it is given, because each case builds a new screen and a
    // stored pointer would belong to an old one.
    std::function<engine::MenuItemImage*(GameOver*)> item;
    std::function<bool(engine::Scene*)> isTarget;
    // Every case starts on level 7, and only the next button moves it, to 8.
    int levelAfter;
};

TEST_F(WinScreenTest, EveryWayOutSilencesInputDropsTexturesAndFadesThroughWhite) {
    const LeavingCase cases[] = {
        {"retry", [](GameOver* s) { return s->retryButton; },
         [](engine::Scene* s) { return layerOf<Game>(s) != nullptr; }, 7},
        {"next level", [](GameOver* s) { return s->nextLevelButton; },
         [](engine::Scene* s) { return layerOf<Game>(s) != nullptr; }, 8},
        {"home", [](GameOver* s) { return s->homeButton; },
         [](engine::Scene* s) { return layerOf<MainScreen>(s) != nullptr; }, 7},
        {"menu", [](GameOver* s) { return s->menuButton; },
         [](engine::Scene* s) { return layerOf<LevelScreen>(s) != nullptr; }, 7},
    };
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.button);
        restart();
        GameOver* screen = showWin(7, 2);
        // Proves the texture was loaded, so that finding none after the press means it was
        // dropped.
        ASSERT_NE(director().getTextureCache()->getTextureForKey("bg_goal.png"), nullptr);

        engine::MenuItemImage* item = c.item(screen);
        // Calls the button directly, without a touch or a frame; the click, the level and the
        // texture are thus checked before the scene changes.
        item->activate();
        EXPECT_EQ(countEffect("btn.mp3"), 1);
        EXPECT_EQ(WhichLevel, c.levelAfter);
        EXPECT_EQ(director().getTextureCache()->getTextureForKey("bg_goal.png"), nullptr);

        // The director takes up the new scene in a frame, so the fade is running only after this
        // one.
        driver().advanceFrames(1);
        engine::TransitionFade* fade = runningFade();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
        EXPECT_TRUE(c.isTarget(fade->getInScene()));
        EXPECT_FALSE(director().getEventDispatcher()->isEnabled());
        EXPECT_EQ(fills().back(), (engine::Color4B{255, 255, 255, fills().back().a}));

        // Lets the 0.5 s fade run out; then the target itself is the running scene and input is on
        // again.
        driver().advanceSeconds(0.5f);
        EXPECT_TRUE(c.isTarget(director().getRunningScene()));
        EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
    }
}

TEST_F(WinScreenTest, OnceAButtonHasLedAwayNoFurtherTapReachesAnyButton) {
    GameOver* screen = showWin(7, 2);
    // Taps in the same frame arrive before the fade has switched input off.
    queueTapOn(screen->nextLevelButton);
    // Input is still on for this tap, so the screen itself has to refuse it after the first press.
    queueTapOn(screen->nextLevelButton);
    queueTapOn(screen->shareButton);
    driver().advanceFrames(1);
    tapOn(screen->menuButton);

    // Two accepted presses would have made it 9.
    EXPECT_EQ(WhichLevel, 8) << "one level further, not two";
    EXPECT_EQ(countEffect("btn.mp3"), 1);
    EXPECT_THAT(shares(), IsEmpty());
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_NE(layerOf<Game>(runningFade()->getInScene()), nullptr);
}

TEST_F(WinScreenTest, ShareAsksForTheSheetWithTheStarsOnEveryTapAndStays) {
    GameOver* screen = showWin(7, 2);
    tapOn(screen->shareButton);
    tapOn(screen->shareButton);
    // The value shared is the 2 stars, not level 7. Sharing does not lead away, so the second tap
    // counts as well.
    EXPECT_THAT(shares(), ElementsAre(2, 2));
    EXPECT_EQ(countEffect("btn.mp3"), 2);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
}

TEST_F(WinScreenTest, TheScreenIsSqueezedOnWideScreensAndTheTapsFollowTheSqueeze) {
    GameOver* screen = showWin(7, 0);
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.75f);
    // Where the menu button shows on a squeezed screen, not where the layout puts it.
    const engine::Vec2 shown =
        screen->menuButton->getParent()->convertToWorldSpace(screen->menuButton->getPosition());
    // Squeezed about the middle at 512, the button's 403.09 moves to 512 - 108.91 * 0.75, about
    // 430.32.
    EXPECT_NEAR(shown.x, 512.0f + (403.09f - 512.0f) * 0.75f, 0.01f);
    driver().tap(shown);
    driver().advanceFrames(1);
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_NE(layerOf<LevelScreen>(runningFade()->getInScene()), nullptr);
}

} // namespace
