// The pause overlay on the play layer: its buttons, its switches, and the touch that goes on to
// the play layer beneath it.

#include "results_fixture.h"

#include "play/Game.h"
#include "screens/LevelScreen.h"
#include "screens/PauseScreen.h"

#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using resultstest::layerOf;
using resultstest::ResultsTest;
using ::testing::ElementsAre;

// Puts the play scene of level 1 on the stage, opens a pause overlay over it by hand and taps its
// buttons as a player would. A tap is queued and handed out in the next frame, first to the
// overlay and then to a probe listener beneath it. The probe notes the pause flag as the overlay
// left it, so its record shows what a button had already done when the touch went on. Images are
// compared by file name alone, with the folders cut off.
std::string imageOf(const engine::Sprite* sprite) {
    const std::string& name = sprite->getTexture()->getName();
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

class PauseOverlayTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // restart() runs SetUp again on the same test object, so touches noted by the case before
        // must go.
        touchesBeneath_.clear();
        WhichLevel = 1;
        engine::Scene* scene = Game::createScene();
        game_ = layerOf<Game>(scene);
        runScene(scene);
        listenBeneathTheOverlay();
    }

    // What the play scene's pause step does, as far as the overlay sees it.
    PauseScreen* openOverlay() {
        PauseScreen* overlay = PauseScreen::create();
        game_->addChild(overlay, 10000);
        // Set by hand so that a later false can only come from the button under test.
        isPauseScreenOpen = true;
        return overlay;
    }

    // Searches the play layer's direct children by type instead of asking a saved pointer, which
    // may be stale once the overlay has been removed.
    bool overlayIsUp() const {
        for (const engine::Node* child : game_->getChildren()) {
            if (dynamic_cast<const PauseScreen*>(child) != nullptr) {
                return true;
            }
        }
        return false;
    }

    Game* game() { return game_; }
    // For each touch that reached the play layer below the overlay: was the pause flag set?
    const std::vector<bool>& touchesBeneath() const { return touchesBeneath_; }

private:
    // A listener on the play layer's own level, drawn below the overlay, as the play layer's is.
    void listenBeneathTheOverlay() {
        engine::Node* beneath = engine::Node::create();
        game_->addChild(beneath, 0);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            // Scene graph priority serves what is drawn on top first, so the flag is read after
            // the overlay's buttons have answered. Returning false leaves the touch unclaimed, and
            // each tap adds one entry.
            touchesBeneath_.push_back(isPauseScreenOpen);
            return false;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
    }

    // Borrowed from the scene; SetUp points it at the new layer after a restart.
    Game* game_ = nullptr;
    std::vector<bool> touchesBeneath_;
};

TEST_F(PauseOverlayTest, TheOverlayShowsItsButtonsAndReportsItself) {
    PauseScreen* overlay = openOverlay();
    // Looks for one name among all those reported, so other screens' reports do not matter here.
    EXPECT_THAT(kit().screens, ::testing::Contains("Kickbounce : PauseScreen"));
    EXPECT_EQ(imageOf(overlay->resumeButton), "btn_resume.png");
    EXPECT_EQ(imageOf(overlay->retryButton), "btn_retry.png");
    EXPECT_EQ(imageOf(overlay->menuButton), "btn_menu.png");
    EXPECT_EQ(imageOf(overlay->soundButton), "btn_sound_on.png");
    EXPECT_EQ(imageOf(overlay->musicButton), "btn_music_on.png");
    EXPECT_EQ(overlay->resumeButton->getPosition(), (engine::Vec2{581.5f, 398.0f}));
    // A child's scale multiplies with its parent's: squeezed by 0.75 twice, the overlay would show
    // at 0.5625 of its width.
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 1.0f) << "the play layer's squeeze is enough";
}

TEST_F(PauseOverlayTest, OpenedWithSoundOrMusicOffItShowsTheOffImagesFromTheStart) {
    // Both flags must be off before the overlay is created, because the images are checked without
    // running a frame in between.
    isSoundOn = false;
    isMusicOn = false;
    PauseScreen* overlay = openOverlay();
    EXPECT_EQ(imageOf(overlay->soundButton), "btn_sound_off.png");
    EXPECT_EQ(imageOf(overlay->musicButton), "btn_music_off.png");
}

TEST_F(PauseOverlayTest, EveryTouchGoesOnToThePlayLayerBeneath) {
    openOverlay();
    driver().tap({20.0f, 20.0f});
    // tap() only queues the touch; this frame delivers it.
    driver().advanceFrames(1);
    EXPECT_THAT(touchesBeneath(), ElementsAre(true));
}

TEST_F(PauseOverlayTest, ResumeClearsTheFlagAtOnceAndTakesTheOverlayAwayATenthLater) {
    PauseScreen* overlay = openOverlay();
    tapOn(overlay->resumeButton);
    EXPECT_FALSE(isPauseScreenOpen);
    EXPECT_EQ(countEffect("btn.mp3"), 1);
    // The same touch reached the play layer with the flag already clear.
    EXPECT_THAT(touchesBeneath(), ElementsAre(false));
    // The flag and the removal are separate steps: play counts as resumed while the overlay is
    // still on the layer.
    EXPECT_TRUE(overlayIsUp());

    // At 60 frames a second a tenth is 6 frames, so the overlay still stands after 4 and is gone
    // after 4 + 2.
    driver().advanceFrames(4);
    EXPECT_TRUE(overlayIsUp());
    driver().advanceFrames(2);
    EXPECT_FALSE(overlayIsUp());
    EXPECT_EQ(runningFade(), nullptr);
}

TEST_F(PauseOverlayTest, ResumePressedTwiceInATenthClearsTwiceAndRemovesOnce) {
    PauseScreen* overlay = openOverlay();
    tapOn(overlay->resumeButton);
    // Lands one frame after the first press, while the overlay is still there to take it.
    tapOn(overlay->resumeButton);
    EXPECT_EQ(countEffect("btn.mp3"), 2);
    // About 18 frames, well past the 6 that either press waits, so a second removal would have had
    // its turn as well.
    driver().advanceSeconds(0.3f);
    EXPECT_FALSE(overlayIsUp());
    EXPECT_FALSE(isPauseScreenOpen);
}

TEST_F(PauseOverlayTest, RetryStartsTheSameLevelAfreshThroughWhite) {
    WhichLevel = 1;
    PauseScreen* overlay = openOverlay();
    tapOn(overlay->retryButton);
    EXPECT_EQ(countEffect("btn.mp3"), 1);
    // The new play scene's set-up cleared the flag before the touch went on below.
    EXPECT_FALSE(isPauseScreenOpen);
    EXPECT_THAT(touchesBeneath(), ElementsAre(false));

    engine::TransitionFade* fade = runningFade();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_NE(layerOf<Game>(fade->getInScene()), nullptr);
    // The incoming layer has the same type, so only its address tells a fresh play scene from the
    // old one.
    EXPECT_NE(layerOf<Game>(fade->getInScene()), game());
    EXPECT_EQ(WhichLevel, 1);
    // The alpha is copied from the recorded fill itself, as it changes during the fade; only red,
    // green and blue are really compared.
    EXPECT_EQ(fills().back(), (engine::Color4B{255, 255, 255, fills().back().a}));
}

TEST_F(PauseOverlayTest, MenuOpensTheLevelSelectionAndLeavesTheFlagSet) {
    PauseScreen* overlay = openOverlay();
    tapOn(overlay->menuButton);
    // Unlike retry, this way out builds no play scene that would clear the flag.
    EXPECT_TRUE(isPauseScreenOpen);
    EXPECT_THAT(touchesBeneath(), ElementsAre(true));
    EXPECT_EQ(director().getTextureCache()->getTextureForKey("bg_paus.png"), nullptr);

    engine::TransitionFade* fade = runningFade();
    ASSERT_NE(fade, nullptr);
    EXPECT_NE(layerOf<LevelScreen>(fade->getInScene()), nullptr);
    EXPECT_FALSE(director().getEventDispatcher()->isEnabled());

    // Input is off for the rest of the fade: resume can no longer be pressed.
    tapOn(overlay->resumeButton);
    // A working resume would have cleared the flag and added a second click; the one counted is
    // the menu button's.
    EXPECT_TRUE(isPauseScreenOpen);
    EXPECT_EQ(countEffect("btn.mp3"), 1);
}

struct SwitchCase {
    const char* name;
    // Points at the shared value itself, so it stays valid over a restart and reads what the tap
    // has just changed.
    bool* flag;
    engine::AudioEventKind volumeKind;
    const char* onImage;
    const char* offImage;
};

TEST_F(PauseOverlayTest, TheSwitchesClickThenFlipTheirFlagVolumeAndImage) {
    const SwitchCase cases[] = {
        {"sound", &isSoundOn, engine::AudioEventKind::SetEffectsVolume, "btn_sound_on.png",
         "btn_sound_off.png"},
        {"music", &isMusicOn, engine::AudioEventKind::SetBackgroundMusicVolume, "btn_music_on.png",
         "btn_music_off.png"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the default switches and an empty audio record, so the music case does not
        // start from what the sound case left.
        restart();
        PauseScreen* overlay = openOverlay();
        engine::Sprite* button =
            std::string(c.name) == "sound" ? overlay->soundButton : overlay->musicButton;

        tapOn(button);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(imageOf(button), c.offImage);
        // The click starts before the volume changes, so it is heard at the old volume.
        const auto& events = audio().events();
        // Stops the test here if there are fewer than two events, since size() - 2 is unsigned and
        // would wrap round to a huge index.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2].file, "btn.mp3");
        EXPECT_EQ(events.back().kind, c.volumeKind);
        EXPECT_FLOAT_EQ(events.back().volume, 0.0f);

        tapOn(button);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(imageOf(button), c.onImage);
        EXPECT_EQ(audio().events().back().kind, c.volumeKind);
        EXPECT_FLOAT_EQ(audio().events().back().volume, 1.0f);
        EXPECT_TRUE(isPauseScreenOpen);
        // Two taps, two entries, both with the flag set: a switch neither closes the overlay nor
        // keeps the touch to itself.
        EXPECT_THAT(touchesBeneath(), ElementsAre(true, true));
    }
}

} // namespace
