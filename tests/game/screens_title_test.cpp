/*
 * Drives the title screen on a simulated clock with simulated taps, then reads back its public
 * buttons and the recorded audio and service calls. Each test opens its own scene through open()
 * or openSettled(), may spread the settings items with openFanOut(), and moves time forward by
 * hand. Waits are chosen around the press feedback and the entrance, fade and fan-out times, so
 * shortening one can turn a counted tap into an ignored one. The last two tests watch single
 * frames to measure the random pauses of the idle animations.
 */
#include "screens_fixture.h"

#include "screens/HelpScreen.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <set>
#include <vector>

using namespace screenstest;
using engine::Vec2;

namespace {

// The helpers build on each other: openSettled() starts from open(), and openFanOut() expects a
// screen whose settings button is closed and past its press feedback.
class TitleScreen : public ScreensTest {
protected:
    // The layer is looked up before the scene runs, and no further time is spent here, so the play
    // button's entrance is still under way when this returns.
    MainScreen* open() {
        engine::Scene* scene = MainScreen::createScene();
        MainScreen* screen = layerOf<MainScreen>(scene);
        runScene(scene);
        return screen;
    }
    // Opened and past the play button's entrance.
    MainScreen* openSettled() {
        MainScreen* screen = open();
        // The play button still ignores a tap at 0.5 s and takes one at 1.1 s, so this is the wait
        // that makes every button usable.
        driver().advanceSeconds(1.1f);
        return screen;
    }
    // Opens the fan-out and waits until every item has arrived.
    void openFanOut(MainScreen* screen) {
        tapOn(screen->settingsButton);
        // 0.9 s also outlasts the settings button's 0.6 s feedback, so a test may tap it again
        // straight after this helper.
        driver().advanceSeconds(0.9f);
        // A failing ASSERT leaves only this helper, not the calling test, and it compiles only
        // because the helper returns void.
        ASSERT_EQ(screen->settingsButton->getTag(), MainScreen::SettingsOpenTag);
    }
    static std::string imageOf(const engine::Sprite* sprite) {
        const std::string& name = sprite->getTexture()->getName();
        // Keeps what follows the last slash: "a/b.png" gives "b.png". Without a slash, npos + 1
        // wraps to 0 and the whole name is kept.
        return name.substr(name.find_last_of('/') + 1);
    }
    // Gives null both when no child carries the overlay tag and when that child is not a
    // HelpScreen, so null can stand for "closed" in the tests.
    HelpScreen* overlayOf(MainScreen* screen) {
        return dynamic_cast<HelpScreen*>(screen->getChildByTag(MainScreen::HelpOverlayTag));
    }
};

TEST_F(TitleScreen, SignsInResetsThePageAndStartsClosed) {
    // Starts from a value other than 0, so that the 0 expected below can only come from opening
    // the screen.
    LevelCount = 7;
    MainScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(kit().signIns, 1);
    EXPECT_EQ(kit().screens, std::vector<std::string>{"Kickbounce : MainScreen"});
    EXPECT_EQ(LevelCount, 0);
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.75f);
    EXPECT_EQ(screen->settingsButton->getTag(), MainScreen::SettingsClosedTag);
    // These four wait hidden at the settings button's place. The help button is the exception and
    // is visible from the start.
    for (engine::Sprite* item : {screen->musicButton, screen->soundButton, screen->rateButton,
                                 screen->leaderboardButton}) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->getPosition(), screen->settingsHome);
    }
    EXPECT_TRUE(screen->helpButton->isVisible());
    EXPECT_EQ(screen->settingsHome, Vec2(65.0f - 168.0f, 703.0f));
    EXPECT_EQ(imageOf(screen->musicButton), "btn_music_on.png");
    EXPECT_EQ(imageOf(screen->soundButton), "btn_sound_on.png");
}

TEST_F(TitleScreen, ShowsTheSwitchesOffWhenBuiltWithThemOff) {
    // Both switches must be set before open(), because the images are checked as the screen was
    // built, without any tap.
    isMusicOn = false;
    isSoundOn = false;
    MainScreen* screen = open();
    EXPECT_EQ(imageOf(screen->musicButton), "btn_music_off.png");
    EXPECT_EQ(imageOf(screen->soundButton), "btn_sound_off.png");
}

TEST_F(TitleScreen, PlayReactsOnlyAfterItsEntrance) {
    MainScreen* screen = open();
    // Half a second in, the entrance still runs: the tap must neither start a fade nor sound a
    // click.
    driver().advanceSeconds(0.5f);
    tapOn(screen->playButton);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_EQ(countEffect("btn.mp3"), 0);

    // 0.5 s + 0.6 s makes 1.1 s, the same point that openSettled() waits for.
    driver().advanceSeconds(0.6f);
    tapOn(screen->playButton);
    // Input is switched off in the same step as the tap, so no second touch can arrive while the
    // fade runs.
    EXPECT_FALSE(director().getEventDispatcher()->isEnabled());
    EXPECT_EQ(moreButtonHidden(), 1);
    ASSERT_NE(runningFade(), nullptr);
    // During the fade the level screen is reachable only through the transition. After another 0.6
    // s it is the shown layer itself.
    EXPECT_NE(layerOf<LevelScreen>(runningFade()->getInScene()), nullptr);
    driver().advanceSeconds(0.6f);
    EXPECT_NE(shownLayer<LevelScreen>(), nullptr);
    EXPECT_EQ(shownLayer<LevelScreen>()->currentPage, 0);
}

TEST_F(TitleScreen, FanOutOpensAndClosesAndIgnoresASecondTapWithinItsFeedback) {
    MainScreen* screen = openSettled();
    tapOn(screen->settingsButton);
    // Tag and visibility change with the tap itself, while places and opacity need time, hence the
    // wait before they are checked.
    EXPECT_EQ(screen->settingsButton->getTag(), MainScreen::SettingsOpenTag);
    EXPECT_TRUE(screen->rateButton->isVisible());
    driver().advanceSeconds(0.9f);
    // The help button's open place is written out as numbers: x = 65 - 168 = -103, the same as
    // settingsHome, and y = 409, which is 294 below its 703.
    const std::pair<engine::Sprite*, Vec2> open[] = {
        {screen->rateButton, screen->rateTarget},
        {screen->musicButton, screen->musicTarget},
        {screen->soundButton, screen->soundTarget},
        {screen->leaderboardButton, screen->leaderboardTarget},
        {screen->helpButton, {65.0f - 168.0f, 409.0f}}};
    for (const auto& [item, place] : open) {
        EXPECT_NEAR(item->getPositionX(), place.x, 1e-3f);
        EXPECT_NEAR(item->getPositionY(), place.y, 1e-3f);
        EXPECT_EQ(item->getOpacity(), 255);
    }

    tapOn(screen->settingsButton);
    EXPECT_EQ(screen->settingsButton->getTag(), MainScreen::SettingsClosedTag);
    // Within the 0.6 s of its press feedback, the settings button does nothing.
    driver().advanceSeconds(0.3f);
    tapOn(screen->settingsButton);
    EXPECT_EQ(screen->settingsButton->getTag(), MainScreen::SettingsClosedTag);
    // 0.3 s + 0.6 s puts this 0.9 s after the closing tap. Had the tap in between counted, the
    // items would be on their way out again.
    driver().advanceSeconds(0.6f);
    for (const auto& [item, place] : open) {
        // Closing must restore the home position exactly, whereas the open places above are
        // allowed an error of 0.001.
        EXPECT_EQ(item->getPosition(), screen->settingsHome);
        EXPECT_EQ(item->getOpacity(), 0);
        EXPECT_TRUE(item->isVisible()) << "closed items stay shown, faded out";
    }
}

TEST_F(TitleScreen, ClosedFanOutItemsAreInert) {
    MainScreen* screen = openSettled();
    // Every item rests under the settings button: a tap there is the settings button's alone.
    tapAt(screen, screen->settingsHome);
    EXPECT_EQ(screen->settingsButton->getTag(), MainScreen::SettingsOpenTag);
    EXPECT_TRUE(isMusicOn);
    EXPECT_TRUE(isSoundOn);
    EXPECT_TRUE(kit().reviewPrompts.empty());
    EXPECT_EQ(kit().leaderboardViews, 0);
    EXPECT_EQ(overlayOf(screen), nullptr);
    // A single click means a single button took the tap. An item that reacted underneath would add
    // its own sound or change one of the values above.
    EXPECT_EQ(countEffect("btn.mp3"), 1);
}

TEST_F(TitleScreen, SwitchesMusicAndSoundWithTheirImagesAndVolumes) {
    MainScreen* screen = openSettled();
    openFanOut(screen);

    tapOn(screen->musicButton);
    EXPECT_FALSE(isMusicOn);
    EXPECT_EQ(imageOf(screen->musicButton), "btn_music_off.png");
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    // Waits out the button's press feedback, as a second tap within it would be ignored and the
    // music would stay off.
    driver().advanceSeconds(0.7f);
    tapOn(screen->musicButton);
    EXPECT_TRUE(isMusicOn);
    EXPECT_EQ(imageOf(screen->musicButton), "btn_music_on.png");
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);

    // Follows the music tap without a wait: the feedback of one button does not hold back another.
    tapOn(screen->soundButton);
    EXPECT_FALSE(isSoundOn);
    EXPECT_EQ(imageOf(screen->soundButton), "btn_sound_off.png");
    EXPECT_EQ(audio().getEffectsVolume(), 0.0f);
    // The click starts before the effects go silent.
    const auto& events = audio().events();
    // The size is unsigned, so size() - 2 would wrap to a huge index with fewer than two events.
    // The ASSERT must stop the test first.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].kind, engine::AudioEventKind::PlayEffect);
    EXPECT_EQ(events.back().kind, engine::AudioEventKind::SetEffectsVolume);
    driver().advanceSeconds(0.7f);
    tapOn(screen->soundButton);
    EXPECT_TRUE(isSoundOn);
    EXPECT_EQ(audio().getEffectsVolume(), 1.0f);
}

TEST_F(TitleScreen, RateLeaderboardAndMoreGamesReachTheirServices) {
    MainScreen* screen = openSettled();
    tapOn(screen->moreGamesButton);
    tapOn(screen->moreGamesButton); // during its feedback
    EXPECT_EQ(links().size(), 1u);

    openFanOut(screen);
    tapOn(screen->rateButton);
    tapOn(screen->rateButton);
    // Two taps, one prompt: the second falls within the feedback of the first.
    EXPECT_EQ(kit().reviewPrompts, std::vector<bool>{true});
    tapOn(screen->leaderboardButton);
    EXPECT_EQ(kit().leaderboardViews, 1);
    EXPECT_EQ(runningFade(), nullptr) << "outside views leave the title screen running";
}

TEST_F(TitleScreen, HintOverlayBlocksTheTitleScreenUntilItCloses) {
    MainScreen* screen = openSettled();
    openFanOut(screen);
    tapOn(screen->helpButton);
    HelpScreen* overlay = overlayOf(screen);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 9999);
    EXPECT_EQ(audio().eventsOfKind(engine::AudioEventKind::PauseAllEffects).size(), 1u);
    EXPECT_EQ(kit().screens.back(), "Kickbounce : HelpScreen");

    // Both buttons lie under the overlay. The unchanged tag and the absent fade show that neither
    // tap reached them.
    tapOn(screen->playButton);
    tapOn(screen->settingsButton);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_EQ(screen->settingsButton->getTag(), MainScreen::SettingsOpenTag);

    // Once closed, the overlay leaves the screen, so this pointer must not be used after the wait.
    // Later steps look the overlay up afresh.
    tapOn(overlay->closeButton);
    driver().advanceSeconds(0.35f);
    EXPECT_EQ(overlayOf(screen), nullptr);
    tapOn(screen->helpButton);
    ASSERT_NE(overlayOf(screen), nullptr);
    EXPECT_EQ(overlayOf(screen)->currentHint, 1);
    tapOn(overlayOf(screen)->closeButton);
    driver().advanceSeconds(0.35f);
    tapOn(screen->playButton);
    EXPECT_NE(runningFade(), nullptr);
}

TEST_F(TitleScreen, HelpNeedsTheOpenFanOutAndFullOpacity) {
    MainScreen* screen = openSettled();
    openFanOut(screen);
    // A full closing comes first because it leaves the items at opacity 0. The next tap sets the
    // open tag at once, so the help button is then open by tag but still faded.
    tapOn(screen->settingsButton);
    driver().advanceSeconds(0.9f);
    tapOn(screen->settingsButton);
    // The help button is still faded out: its fade-in starts 0.2 s after the opening.
    tapAt(screen, screen->helpButton->getPosition());
    EXPECT_EQ(overlayOf(screen), nullptr);
}

TEST_F(TitleScreen, PhotoFlashTwinklesAtIntegerPointsNearTheTopWithOneFixedPause) {
    MainScreen* screen = open();
    std::vector<int> moves; // the frames in which the flash jumped to a new place
    Vec2 last = screen->photoFlash->getPosition();
    // 12 s at 60 frames a second make 720 frames, room for five of the longest periods of 144
    // frames.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        driver().advanceFrames(1);
        const Vec2 at = screen->photoFlash->getPosition();
        if (at == last) {
            continue;
        }
        last = at;
        moves.push_back(frame);
        EXPECT_EQ(at.x, std::round(at.x));
        EXPECT_EQ(at.y, std::round(at.y));
        EXPECT_GE(at.x, 160.0f);
        EXPECT_LE(at.x, 800.0f);
        EXPECT_GE(at.y, 634.0f);
        EXPECT_LE(at.y, 735.0f);
    }
    // A twinkle lasts 0.4 s, then the pause of 1 or 2 s drawn once for the screen.
    ASSERT_GE(moves.size(), 5u);
    // (0.4 + 1) s x 60 = 84 frames and (0.4 + 2) s x 60 = 144 frames. One frame of slack covers
    // times that do not end on a frame, and the interval before moves[1] is left out.
    const int period = moves[2] - moves[1];
    EXPECT_TRUE(std::abs(period - 84) <= 1 || std::abs(period - 144) <= 1) << period;
    for (std::size_t i = 2; i < moves.size(); ++i) {
        EXPECT_LE(std::abs(moves[i] - moves[i - 1] - period), 1) << i;
    }
}

TEST_F(TitleScreen, EachWigglingButtonKeepsItsOwnPauseOfThreeToFiveSeconds) {
    MainScreen* screen = open();
    // The swell to 1.15 ends each pass: its starts are one pass apart.
    for (engine::Sprite* button : {screen->settingsButton, screen->moreGamesButton}) {
        std::vector<int> swells;
        float previous = button->getScaleX();
        for (int frame = 0; frame < 60 * 20; ++frame) {
            driver().advanceFrames(1);
            const float scale = button->getScaleX();
            // Counts only the frame in which the scale crosses from at most 1 to above it, so one
            // swell gives one entry however many frames it lasts.
            if (scale > 1.0f && previous <= 1.0f) {
                swells.push_back(frame);
            }
            previous = scale;
        }
        ASSERT_GE(swells.size(), 3u);
        // One pass: 0.8 s of skew, the pause, 0.2 s of swell.
        const int pass = swells[1] - swells[0];
        // The shortest pass is 0.8 + 3 + 0.2 = 4 s or 240 frames, the longest 0.8 + 5 + 0.2 = 6 s
        // or 360 frames, each with a frame of slack.
        EXPECT_GE(pass, 4 * 60 - 1);
        EXPECT_LT(pass, 6 * 60 + 1);
        for (std::size_t i = 2; i < swells.size(); ++i) {
            EXPECT_LE(std::abs(swells[i] - swells[i - 1] - pass), 1) << i;
        }
    }
}

} // namespace
