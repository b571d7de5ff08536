/*
 * Builds the level selection over an in-memory store and checks what it shows, submits and opens.
 * Tests write progress and the remembered page first, then open the screen, then tap and advance
 * simulated time to get past slides, press feedback and the delayed scene change. Outcomes are
 * read from the screen's sprites, the shared values WhichLevel and LevelCount, the recorded audio
 * and plug-in calls, and the fade that is running.
 */
#include "screens_fixture.h"

#include "play/Game.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"
#include "screens/Progress.h"
#include "tutorial/OneTimeHelp.h"

#include "engine/label/Label.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace screenstest;
using engine::Vec2;

namespace {

class LevelSelection : public ScreensTest {
protected:
    // Puts a new screen on the stage and runs one frame. Store values and LevelCount that the
    // screen should start from must be set before this call. The scene owns the returned layer.
    LevelScreen* open() {
        engine::Scene* scene = LevelScreen::createScene();
        LevelScreen* screen = layerOf<LevelScreen>(scene);
        runScene(scene);
        return screen;
    }

    // Strips the folders from the texture's name. Without a slash, npos + 1 wraps to 0 and the
    // whole name is kept.
    static std::string imageOf(const engine::Sprite* sprite) {
        const std::string& name = sprite->getTexture()->getName();
        return name.substr(name.find_last_of('/') + 1);
    }
    // Levels count from 1 and the arrays from 0, so level 150 is found at index 149.
    static int visibleFilledStars(const LevelScreen& screen, int level) {
        int shown = 0;
        for (const engine::Sprite* star : screen.filledStars[static_cast<std::size_t>(level - 1)]) {
            shown += star->isVisible() ? 1 : 0;
        }
        return shown;
    }
    static int visibleEmptyStars(const LevelScreen& screen, int level) {
        int shown = 0;
        for (const engine::Sprite* star : screen.emptyStars[static_cast<std::size_t>(level - 1)]) {
            shown += star->isVisible() ? 1 : 0;
        }
        return shown;
    }
    static engine::Sprite* button(const LevelScreen& screen, int level) {
        return screen.levelButtons[static_cast<std::size_t>(level - 1)];
    }
    // Taps a level button and lets the 0.4 s redirect and the fade's start pass.
    void chooseLevel(LevelScreen* screen, int level) {
        tapOn(button(*screen, level));
        driver().advanceSeconds(0.45f);
    }
};

TEST_F(LevelSelection, AFreshInstallationShowsOnlyLevelOneOpenAndSubmitsItsTotals) {
    LevelScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The store was empty before, so opening the screen is what unlocks level 1.
    EXPECT_TRUE(store().getBoolForKey("UnlockLevel1"));
    EXPECT_EQ(imageOf(button(*screen, 1)), "btn_level.png");
    EXPECT_TRUE(screen->levelLabels[0]->isVisible());
    EXPECT_EQ(screen->levelLabels[0]->getString(), "1");
    EXPECT_EQ(visibleEmptyStars(*screen, 1), 3);
    EXPECT_EQ(visibleFilledStars(*screen, 1), 0);
    // The neighbour of the open level, the first level of the second page and the last level of
    // all.
    for (int level : {2, 13, 150}) {
        EXPECT_EQ(imageOf(button(*screen, level)), "btn_level_locked.png") << level;
        EXPECT_FALSE(screen->levelLabels[static_cast<std::size_t>(level - 1)]->isVisible());
        EXPECT_EQ(visibleEmptyStars(*screen, level) + visibleFilledStars(*screen, level), 0);
    }
    // ldb1 takes the sum of the stars and ldb2 the number of open levels.
    const std::vector<std::pair<std::string, std::int64_t>> submitted{{"ldb1", 0}, {"ldb2", 1}};
    EXPECT_EQ(kit().submissions, submitted);
    EXPECT_EQ(kit().screens, std::vector<std::string>{"Kickbounce : LevelScreen"});
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.77f);
    EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
}

TEST_F(LevelSelection, ButtonsShowTheBestStarCountStored) {
    // Stored count -> filled stars shown on an open level.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    // The six cases go to levels 2 to 7 in order; the second loop must start at the same level to
    // match them.
    int level = 2;
    for (const auto& [stored, filled] : cases) {
        Progress::UnlockLevel(level);
        store().setIntegerForKey(Progress::LevelStarsKey(level), stored);
        ++level;
    }
    LevelScreen* screen = open();
    level = 2;
    for (const auto& [stored, filled] : cases) {
        EXPECT_EQ(visibleFilledStars(*screen, level), filled) << "stored " << stored;
        EXPECT_EQ(visibleEmptyStars(*screen, level), 3 - filled) << "stored " << stored;
        // A filled star covers its slot's empty star, never both.
        for (std::size_t slot = 0; slot < 3; ++slot) {
            EXPECT_NE(screen->filledStars[static_cast<std::size_t>(level - 1)][slot]->isVisible(),
                      screen->emptyStars[static_cast<std::size_t>(level - 1)][slot]->isVisible());
        }
        ++level;
    }
    // The total adds the counts as shown: one out of range adds nothing.
    EXPECT_EQ(kit().submissions.front(), (std::pair<std::string, std::int64_t>{"ldb1", 6}));
    // The stars add up to 0 + 1 + 2 + 3 = 6. Level 1, unlocked by opening the screen, and levels 2
    // to 7 make seven open levels.
    EXPECT_EQ(kit().submissions.back(), (std::pair<std::string, std::int64_t>{"ldb2", 7}));
}

TEST_F(LevelSelection, LaysTheLevelsOutInPagesOfTwelve) {
    LevelScreen* screen = open();
    // Four columns stand about 191.3 apart and three rows 181 apart, and each page lies 1024 to
    // the right of the one before. Level 150 has index 149 = 12 * 12 + 5, so it is on page 12 in
    // the second row and second column, at 224.693 + 191.307 = 416.
    const std::pair<int, Vec2> homes[] = {{1, {224.693f, 565.0f}},
                                          {4, {798.614f, 565.0f}},
                                          {5, {224.693f, 384.0f}},
                                          {12, {798.614f, 203.0f}},
                                          {13, {224.693f + 1024.0f, 565.0f}},
                                          {150, {416.0f + 12 * 1024.0f, 384.0f}}};
    for (const auto& [level, home] : homes) {
        EXPECT_NEAR(button(*screen, level)->getPositionX(), home.x, 1e-2f) << level;
        EXPECT_NEAR(button(*screen, level)->getPositionY(), home.y, 1e-2f) << level;
    }
    EXPECT_EQ(screen->previousButton->getOpacity(), 150);
    EXPECT_EQ(screen->nextButton->getOpacity(), 255);
}

TEST_F(LevelSelection, ReopensOnThePageLastShown) {
    // Despite its name, LevelCount holds the page last shown, counted from 0. Page 5 starts with
    // level 5 * 12 + 1 = 61 and ends with level 72.
    LevelCount = 5;
    LevelScreen* screen = open();
    driver().advanceFrames(1);
    EXPECT_EQ(screen->currentPage, 5);
    EXPECT_NEAR(button(*screen, 61)->getPositionX(), 224.693f, 1e-2f);
    EXPECT_NEAR(button(*screen, 72)->getPositionX(), 798.614f, 1e-2f);
    EXPECT_EQ(screen->previousButton->getOpacity(), 255);
    EXPECT_EQ(screen->nextButton->getOpacity(), 255);
}

TEST_F(LevelSelection, PagesToTheLastPageAndBack) {
    LevelScreen* screen = open();
    // The previous arrow is dimmed on the first page: a tap does nothing and plays nothing.
    tapOn(screen->previousButton);
    EXPECT_EQ(screen->currentPage, 0);
    EXPECT_EQ(countEffect("btn.mp3"), 0);

    for (int page = 1; page <= 12; ++page) {
        tapOn(screen->nextButton);
        // A second tap while the arrow still pulses is ignored.
        tapOn(screen->nextButton);
        EXPECT_EQ(screen->currentPage, page);
        driver().advanceSeconds(0.5f);
    }
    EXPECT_EQ(LevelCount, 12);
    EXPECT_EQ(screen->nextButton->getOpacity(), 150);
    EXPECT_EQ(screen->previousButton->getOpacity(), 255);
    EXPECT_NEAR(button(*screen, 145)->getPositionX(), 224.693f, 1e-2f);
    EXPECT_NEAR(button(*screen, 150)->getPositionX(), 416.0f, 1e-2f);
    EXPECT_NEAR(button(*screen, 150)->getPositionY(), 384.0f, 1e-2f);
    tapOn(screen->nextButton);
    EXPECT_EQ(screen->currentPage, 12);
    // One click for each page turned: neither the taps during a pulse nor those on a dimmed arrow
    // add any.
    EXPECT_EQ(countEffect("btn.mp3"), 12);

    // Back at once with the other arrow, then again before the moves end: the moves add up.
    tapOn(screen->previousButton);
    driver().advanceSeconds(0.5f);
    tapOn(screen->previousButton);
    // The next arrow reacts although the previous one was tapped a frame earlier, unlike the
    // arrows of the hint overlay. The page goes 12, 11, 10 and back to 11, whose first level is 11
    // * 12 + 1 = 133.
    tapOn(screen->nextButton);
    EXPECT_EQ(screen->currentPage, 11);
    driver().advanceSeconds(0.6f);
    EXPECT_NEAR(button(*screen, 133)->getPositionX(), 224.693f, 1e-2f);
    EXPECT_EQ(LevelCount, 11);
}

TEST_F(LevelSelection, LockedLevelsAndLevelsOnTheMoveDoNotReact) {
    LevelScreen* screen = open();
    const std::size_t before = audioEventCount();
    tapOn(button(*screen, 2));
    // Longer than the 0.4 s before a chosen level opens, so a choice made by mistake would show up
    // here.
    driver().advanceSeconds(0.5f);
    EXPECT_EQ(WhichLevel, 0);
    EXPECT_EQ(audioEventCount(), before) << "a locked level plays nothing";
    EXPECT_EQ(shownLayer<LevelScreen>(), screen);

    // While every button slides to the next page, level 1 (sliding past) ignores taps.
    tapOn(screen->nextButton);
    // The tap is aimed at where the button is now, one frame into the slide, so it is the movement
    // that makes it fail and not a missed target.
    tapOn(button(*screen, 1));
    driver().advanceSeconds(0.5f);
    EXPECT_EQ(WhichLevel, 0);
    EXPECT_EQ(shownLayer<LevelScreen>(), screen);
}

TEST_F(LevelSelection, LevelOneOpensTheTutorialOnceThenThePlayScene) {
    LevelScreen* screen = open();
    tapOn(button(*screen, 1));
    EXPECT_EQ(WhichLevel, 1);
    EXPECT_FALSE(director().getEventDispatcher()->isEnabled());
    EXPECT_EQ(countEffect("btn_click_main.mp3"), 1);
    EXPECT_EQ(runningFade(), nullptr) << "the level opens 0.4 s after the tap";
    // Input is off: a second level cannot be chosen meanwhile.
    tapOn(screen->homeButton);
    driver().advanceSeconds(0.45f);
    // Fatal, because the next line reads the incoming scene through this pointer. That scene being
    // the tutorial also shows that the home tap had no effect.
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_NE(layerOf<OneTimeHelp>(runningFade()->getInScene()), nullptr);
    EXPECT_TRUE(store().getBoolForKey("Firsttimehelp"));

    // A second visit with the same store, in which the tutorial is now marked as seen.
    LevelScreen* again = open();
    chooseLevel(again, 1);
    ASSERT_NE(runningFade(), nullptr);
    Game* game = layerOf<Game>(runningFade()->getInScene());
    ASSERT_NE(game, nullptr);
    // Finding a Game does not by itself rule out a type derived from it, so the tutorial is
    // excluded separately.
    EXPECT_EQ(dynamic_cast<OneTimeHelp*>(game), nullptr);
}

TEST_F(LevelSelection, AnotherLevelFirstLeavesTheTutorialForLater) {
    Progress::UnlockLevel(2);
    LevelScreen* screen = open();
    chooseLevel(screen, 2);
    ASSERT_NE(runningFade(), nullptr);
    Game* game = layerOf<Game>(runningFade()->getInScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(dynamic_cast<OneTimeHelp*>(game), nullptr);
    EXPECT_EQ(WhichLevel, 2);
    // The mark stays unset, so a later first choice of level 1 can still open the tutorial.
    EXPECT_FALSE(store().getBoolForKey("Firsttimehelp"));
}

TEST_F(LevelSelection, HomeLeadsBackToTheTitleScreenAndMoreGamesOpensTheStore) {
    LevelScreen* screen = open();
    tapOn(screen->moreGamesButton);
    tapOn(screen->moreGamesButton); // during its press feedback: ignored
    // Fatal, since front() on an empty vector is undefined.
    ASSERT_EQ(links().size(), 1u);
    EXPECT_FALSE(links().front().empty());
    EXPECT_EQ(runningFade(), nullptr);

    tapOn(screen->homeButton);
    EXPECT_FALSE(director().getEventDispatcher()->isEnabled());
    // The fade is already running after the single frame of the tap, whereas a chosen level waits
    // 0.4 s first.
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_NE(layerOf<MainScreen>(runningFade()->getInScene()), nullptr);
}

} // namespace
