// The lose pop-up: the boo, its buttons, and a loss that leaves no trace in the store.

#include "results_fixture.h"

#include "play/Game.h"
#include "screens/GameOverPopUp.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItemImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using resultstest::layerOf;
using resultstest::ResultsTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LosePopUpTest : public ResultsTest {
protected:
    GameOverPopUp* showLoss(int level, unsigned stars) {
        // createScene takes only the star count, so the level has to be set in the global before
        // the pop-up is built.
        WhichLevel = level;
        engine::Scene* scene = GameOverPopUp::createScene(stars);
        GameOverPopUp* popUp = layerOf<GameOverPopUp>(scene);
        runScene(scene);
        return popUp;
    }
};

TEST_F(LosePopUpTest, TheCrowdBoosWhileTheScreenIsBuiltAndNothingIsRecorded) {
    store().setIntegerForKey("LevelNo4", 1);
    store().setBoolForKey("UnlockLevel4", true);
    const auto before = store().entries().size();

    WhichLevel = 4;
    // The scene is built but never run, so the sound and the screen report must come from building
    // it.
    GameOverPopUp::createScene(3);
    EXPECT_THAT(effectsPlayed(), ElementsAre("lose_crowd_boo_1.mp3"));
    EXPECT_THAT(kit().screens, ElementsAre("Kickbounce : GameOverPopUp"));
    // The three stars passed in must not turn into a score.
    EXPECT_EQ(score1, 0u);
    EXPECT_EQ(store().entries().size(), before);
    EXPECT_EQ(store().getIntegerForKey("LevelNo4"), 1);
    EXPECT_FALSE(store().getBoolForKey("UnlockLevel5"));
    EXPECT_THAT(kit().submissions, IsEmpty());
}

TEST_F(LosePopUpTest, TheStarsCollectedBeforeTheLossChangeNothing) {
    for (unsigned stars : {0u, 2u, 3u}) {
        SCOPED_TRACE(stars);
        // Every round needs an empty store and fresh counters, or the checks would see what the
        // round before left behind.
        restart();
        GameOverPopUp* popUp = showLoss(4, stars);
        EXPECT_FLOAT_EQ(popUp->getScaleX(), 0.75f);
        EXPECT_EQ(popUp->getChildrenCount(), 4u); // background, overlay, panel, menu
        EXPECT_THAT(store().entries(), IsEmpty());
    }
}

// One way out of the pop-up: the line its button logs, how to find that button, and how to
// recognise the scene it leads to. The button is looked up through a function because each round
// builds a new pop-up.
struct LeavingCase {
    const char* message;
    std::function<engine::MenuItemImage*(GameOverPopUp*)> item;
    std::function<bool(engine::Scene*)> isTarget;
};

TEST_F(LosePopUpTest, EveryWayOutSilencesInputDropsTexturesAndFadesThroughWhite) {
    const LeavingCase cases[] = {
        {"retry button pressed", [](GameOverPopUp* p) { return p->retryButton; },
         [](engine::Scene* s) { return layerOf<Game>(s) != nullptr; }},
        {"Home button pressed", [](GameOverPopUp* p) { return p->homeButton; },
         [](engine::Scene* s) { return layerOf<MainScreen>(s) != nullptr; }},
        {"menu button pressed", [](GameOverPopUp* p) { return p->menuButton; },
         [](engine::Scene* s) { return layerOf<LevelScreen>(s) != nullptr; }},
    };
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.message);
        restart();
        GameOverPopUp* popUp = showLoss(9, 1);
        // Checked before the tap, so that a missing texture afterwards means it was dropped and
        // not that it was never loaded.
        ASSERT_NE(director().getTextureCache()->getTextureForKey("bg_defeat.png"), nullptr);
        EXPECT_THAT(store().entries(), IsEmpty());

        tapOn(c.item(popUp));
        EXPECT_THAT(director().getLog().lines(), Contains(c.message));
        EXPECT_EQ(countEffect("btn.mp3"), 1);
        EXPECT_EQ(director().getTextureCache()->getTextureForKey("bg_defeat.png"), nullptr);
        // The level number must survive the way out, since a retry has no other argument naming
        // the level.
        EXPECT_EQ(WhichLevel, 9);

        engine::TransitionFade* fade = runningFade();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
        // While the fade runs, the target is not yet the running scene and has to be taken from
        // the transition.
        EXPECT_TRUE(c.isTarget(fade->getInScene()));
        // The alpha is copied from the fill itself, so only the white is compared and the fade may
        // be at any opacity.
        EXPECT_EQ(fills().back(), (engine::Color4B{255, 255, 255, fills().back().a}));
        // Whatever the next screen keeps, the lost level is neither scored nor passed.
        EXPECT_EQ(store().getIntegerForKey("LevelNo9"), 0);
        EXPECT_FALSE(store().getBoolForKey("UnlockLevel10"));
    }
}

TEST_F(LosePopUpTest, OnceAButtonHasLedAwayNoFurtherTapReachesAnyButton) {
    GameOverPopUp* popUp = showLoss(9, 0);
    // Taps in the same frame arrive before the fade has switched input off.
    queueTapOn(popUp->menuButton);
    // Three taps are waiting for one frame. The first, on the menu button, leads away; the other
    // two must find the buttons already dead.
    queueTapOn(popUp->homeButton);
    queueTapOn(popUp->shareButton);
    driver().advanceFrames(1);
    // This tap comes a frame later, with the fade under way, and must be ignored as well.
    tapOn(popUp->retryButton);

    // One click sound for four taps shows that a single button reacted.
    EXPECT_EQ(countEffect("btn.mp3"), 1);
    EXPECT_THAT(shares(), IsEmpty());
    EXPECT_THAT(director().getLog().lines(), ::testing::Not(Contains("Home button pressed")));
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_NE(layerOf<LevelScreen>(runningFade()->getInScene()), nullptr);
}

TEST_F(LosePopUpTest, ShareAsksForTheSheetWithNoScoreOnEveryTapAndStays) {
    GameOverPopUp* popUp = showLoss(9, 3);
    tapOn(popUp->shareButton);
    tapOn(popUp->shareButton);
    // Sharing does not leave the screen, so the button stays live and the second tap counts too.
    // The score handed over is 0 although three stars were collected.
    EXPECT_THAT(shares(), ElementsAre(0, 0));
    EXPECT_EQ(countEffect("btn.mp3"), 2);
    EXPECT_EQ(runningFade(), nullptr);
}

} // namespace
