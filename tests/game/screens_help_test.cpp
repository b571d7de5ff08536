/*
 * Opens the hint overlay by real taps on the title screen and checks how it pages, dims its arrows
 * and closes. Simulated time moves only when a test advances frames or seconds, and every tap runs
 * one frame, so the waits between taps decide whether a tap is accepted. The overlay is a child of
 * the title layer, which is how the closing tests notice that it has gone.
 */
#include "screens_fixture.h"

#include "screens/HelpScreen.h"
#include "screens/MainScreen.h"

#include "engine/scene/Sprite.h"

using namespace screenstest;
using engine::Vec2;

namespace {

// The overlay as the title screen's help button opens it.
class HintOverlay : public ScreensTest {
protected:
    // The help button is tapped only after the settings button, with a wait before each tap, so
    // the order of these steps matters. If the overlay is not found, the fatal assertion keeps the
    // test body from running on a null pointer.
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Scene* scene = MainScreen::createScene();
        title = layerOf<MainScreen>(scene);
        runScene(scene);
        driver().advanceSeconds(1.1f);
        tapOn(title->settingsButton);
        driver().advanceSeconds(0.9f);
        tapOn(title->helpButton);
        overlay = dynamic_cast<HelpScreen*>(title->getChildByTag(MainScreen::HelpOverlayTag));
        ASSERT_NE(overlay, nullptr);
    }

    // Taps an arrow and waits until both arrows react again.
    void page(engine::Sprite* arrow) {
        tapOn(arrow);
        driver().advanceSeconds(0.5f);
    }
    // A page counts as shown when it stands exactly in the middle. The comparison has no
    // tolerance, so ask only after a slide has ended.
    bool pageShown(int page) const {
        return overlay->hintPage(page)->getPosition() == Vec2(512.0f, 384.0f);
    }

    MainScreen* title = nullptr;
    // Once the overlay has closed, look it up by its tag instead of using this pointer.
    HelpScreen* overlay = nullptr;
};

TEST_F(HintOverlay, OpensOnTheFirstPageWithThePreviousArrowDimmed) {
    EXPECT_EQ(overlay->currentHint, 1);
    EXPECT_TRUE(pageShown(1));
    for (int page = 2; page <= 8; ++page) {
        EXPECT_EQ(overlay->hintPage(page)->getPosition(), Vec2(2048.0f, 384.0f)) << page;
    }
    EXPECT_EQ(overlay->previousButton->getOpacity(), 150);
    EXPECT_EQ(overlay->nextButton->getOpacity(), 255);
    const long clicks = countEffect("btn.mp3");
    page(overlay->previousButton);
    EXPECT_EQ(overlay->currentHint, 1);
    EXPECT_EQ(countEffect("btn.mp3"), clicks);
}

TEST_F(HintOverlay, PagesToTheEndAndBackOneAcceptedTapAtATime) {
    for (int expected = 2; expected <= 8; ++expected) {
        tapOn(overlay->nextButton);
        // Neither arrow reacts within 0.5 s of an accepted tap.
        tapOn(overlay->nextButton);
        tapOn(overlay->previousButton);
        EXPECT_EQ(overlay->currentHint, expected);
        driver().advanceSeconds(0.5f);
        EXPECT_TRUE(pageShown(expected));
        // A page left behind is parked at 512 - 3000 = -2488, farther out than the 1536 units at
        // which unseen pages wait on the right.
        EXPECT_EQ(overlay->hintPage(expected - 1)->getPositionX(), 512.0f - 3000.0f);
    }
    EXPECT_EQ(overlay->nextButton->getOpacity(), 150);
    page(overlay->nextButton);
    EXPECT_EQ(overlay->currentHint, 8);

    for (int expected = 7; expected >= 1; --expected) {
        page(overlay->previousButton);
        EXPECT_EQ(overlay->currentHint, expected);
        EXPECT_TRUE(pageShown(expected));
    }
    // Paging back parks page 2 at 3512, not at the 2048 where it started.
    EXPECT_EQ(overlay->hintPage(2)->getPositionX(), 512.0f + 3000.0f);
    EXPECT_EQ(overlay->previousButton->getOpacity(), 150);
    EXPECT_EQ(overlay->nextButton->getOpacity(), 255);
}

TEST_F(HintOverlay, ClosesAfterAShortDelayAndStillPagesMeanwhile) {
    const long clicks = countEffect("btn.mp3");
    tapOn(overlay->closeButton);
    EXPECT_EQ(countEffect("btn.mp3"), clicks + 1);
    tapOn(overlay->nextButton);
    EXPECT_EQ(overlay->currentHint, 2);
    driver().advanceSeconds(0.2f);
    ASSERT_NE(title->getChildByTag(MainScreen::HelpOverlayTag), nullptr);
    // About 0.2 s after the close tap the overlay is still there, and about 0.3 s after it is
    // gone.
    driver().advanceSeconds(0.1f);
    EXPECT_EQ(title->getChildByTag(MainScreen::HelpOverlayTag), nullptr);
}

TEST_F(HintOverlay, EveryCloseTapRestartsTheDelay) {
    tapOn(overlay->closeButton);
    driver().advanceSeconds(0.2f);
    tapOn(overlay->closeButton);
    driver().advanceSeconds(0.2f);
    // This is 0.4 s after the first close tap, when a single tap would already have closed the
    // overlay.
    EXPECT_NE(title->getChildByTag(MainScreen::HelpOverlayTag), nullptr);
    driver().advanceSeconds(0.15f);
    EXPECT_EQ(title->getChildByTag(MainScreen::HelpOverlayTag), nullptr);
}

} // namespace
