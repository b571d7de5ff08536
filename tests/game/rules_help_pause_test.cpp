// The one-time help pages and the pause of the play scene.

#include "rules_fixture.h"

#include "play/levels/LevelRecords.h"

#include "screens/PauseScreen.h"

#include "engine/physics/PhysicsWorld.h"

namespace rulestest {
namespace {

using engine::Vec2;

class HelpPages : public RulesTest {};

TEST_F(HelpPages, PageShowsOnTheFirstVisitOnlyAndATouchOnItDoesNothingElse) {
    Game* game = startLevel(8);
    ASSERT_NE(game->helpImage, nullptr);
    EXPECT_EQ(imageOf(game->helpImage), "htp_image_g_1.png");
    EXPECT_EQ(game->helpImage->getPosition(), (Vec2{512.0f, 384.0f}));
    EXPECT_EQ(game->helpBackground->getPosition(), (Vec2{512.0f, 384.0f}));
    EXPECT_EQ(game->helpImage->getLocalZOrder(), 500);
    EXPECT_TRUE(store().getBoolForKey("help1"));

    // Outside the page's image nothing happens, not even on the pause button.
    tapOn(game->pauseButton);
    EXPECT_FALSE(isPauseScreenOpen);
    EXPECT_TRUE(game->helpShown);

    // The ball lies under the page: the touch takes the page away and shoots nothing.
    tapOn(game->ball);
    EXPECT_FALSE(game->helpShown);
    EXPECT_FALSE(game->ballShot);
    EXPECT_FALSE(game->helpImage->isVisible());
    EXPECT_EQ(game->helpImage->getPosition(), (Vec2{5999999.0f, 999999.0f}));
    EXPECT_EQ(game->helpBackground->getPosition(), (Vec2{5999999.0f, 999999.0f}));
    tapOn(game->ball);
    EXPECT_TRUE(game->ballShot);

    // The next attempt has only the parked background.
    game = startLevel(8);
    EXPECT_EQ(game->helpImage, nullptr);
    EXPECT_FALSE(game->helpShown);
    ASSERT_NE(game->helpBackground, nullptr);
    EXPECT_EQ(game->helpBackground->getPosition(), (Vec2{9999512.0f, 384.0f}));

    game = startLevel(9);
    EXPECT_EQ(game->helpBackground, nullptr);
}

TEST_F(HelpPages, EachPageHasItsOwnKey) {
    const struct {
        int level;
        const char* key;
        const char* image;
    } pages[] = {{8, "help1", "htp_image_g_1.png"},  {41, "help2", "htp_image_g_2.png"},
                 {46, "help6", "htp_image_g_6.png"}, {56, "help3", "htp_image_g_3.png"},
                 {66, "help4", "htp_image_g_4.png"}, {76, "help5", "htp_image_g_5.png"},
                 {96, "help7", "htp_image_g_7.png"}};
    for (const auto& page : pages) {
        const Game* game = startLevel(page.level);
        ASSERT_NE(game->helpImage, nullptr) << page.level;
        EXPECT_EQ(imageOf(game->helpImage), page.image);
        EXPECT_TRUE(store().getBoolForKey(page.key)) << page.level;
    }
    EXPECT_EQ(store().entries().size(), 7u);
}

class Pause : public RulesTest {
protected:
    engine::PhysicsWorld* world(Game* game) { return game->getScene()->getPhysicsWorld(); }
    static PauseScreen* overlayOf(Game* game) {
        for (engine::Node* child : game->getChildren()) {
            if (auto* overlay = dynamic_cast<PauseScreen*>(child)) {
                return overlay;
            }
        }
        return nullptr;
    }
};

TEST_F(Pause, FreezesThePlayAreaButNotThePlayLayer) {
    Game* game = startLevel(1);
    tapOn(game->ball);
    runFrames(10);
    tapOn(game->pauseButton);
    ASSERT_TRUE(isPauseScreenOpen);
    EXPECT_EQ(timesPlayed("btn.mp3"), 1);
    EXPECT_FLOAT_EQ(world(game)->getSpeed(), 0.0f);
    EXPECT_TRUE(game->getScene()->isPaused());
    EXPECT_FALSE(game->isPaused());
    EXPECT_TRUE(game->ball->isPaused());
    ASSERT_NE(overlayOf(game), nullptr);
    EXPECT_EQ(overlayOf(game)->getLocalZOrder(), 10000);
    EXPECT_FALSE(overlayOf(game)->isPaused());

    const Vec2 stoppedAt = game->ball->getPosition();
    const int frames = game->frameCount;
    const Vec2 velocity = velocityOf(game);
    runFrames(30);
    EXPECT_EQ(game->ball->getPosition(), stoppedAt);
    EXPECT_EQ(game->frameCount, frames);
    // Touches reach the layer and are ignored: no second pause, no turn.
    tapOn(game->pauseButton);
    tapOn(game->players[0]);
    EXPECT_EQ(game->players[0]->getRotation(), 315.0f);
    EXPECT_EQ(timesPlayed("btn.mp3"), 1);

    // The overlay's resume clears the flag; the next frame's poll thaws everything.
    isPauseScreenOpen = false;
    runFrames(1);
    EXPECT_FLOAT_EQ(world(game)->getSpeed(), 1.0f);
    EXPECT_FALSE(game->getScene()->isPaused());
    EXPECT_FALSE(game->ball->isPaused());
    EXPECT_FALSE(game->isScheduled("updateModeForPauseScreen"));
    EXPECT_EQ(velocityOf(game), velocity);
    EXPECT_GT(game->ball->getPositionY(), stoppedAt.y);
}

// The toggle's lock, requested just before the pause, runs out during it: the layer's timers
// are not paused.
TEST_F(Pause, PendingTimerFiresDuringThePause) {
    LevelLayout layout = level001;
    layout.gate = GatePlacement{.gate = {700, 300}, .toggleSwitch = layout.ball};
    Game* game = startLayout(1, layout);
    runFrames(1);
    ASSERT_TRUE(game->toggleLock);
    tapOn(game->pauseButton);
    ASSERT_TRUE(isPauseScreenOpen);
    runFrames(31);
    EXPECT_FALSE(game->toggleLock);
    EXPECT_EQ(timesPlayed("toggle_button.mp3"), 1); // the rules do nothing while paused
}

// The overlay does not swallow: the touch that presses resume goes on to the play layer with
// the flag already clear, and shoots the resting ball lying under the button.
TEST_F(Pause, ResumeTapReachesThePlayLayerAndShootsOnceThawed) {
    LevelLayout layout = level001;
    layout.ball = {581.5f, 398.0f}; // under the overlay's resume button
    layout.players = {};
    Game* game = startLayout(1, layout);
    runFrames(1);
    tapOn(game->pauseButton);
    PauseScreen* overlay = overlayOf(game);
    ASSERT_NE(overlay, nullptr);
    const Vec2 restingAt = game->ball->getPosition();

    tapOn(overlay->resumeButton);
    EXPECT_FALSE(isPauseScreenOpen);
    EXPECT_TRUE(game->ballShot);
    EXPECT_EQ(velocityOf(game), game->velocityUp);
    // The same frame's poll thawed the world before its physics step: one frame of flight.
    EXPECT_FLOAT_EQ(world(game)->getSpeed(), 1.0f);
    EXPECT_NEAR(game->ball->getPositionY() - restingAt.y, 400.0f / 60.0f, 0.01f);
    runFrames(6); // 0.1 s
    EXPECT_EQ(overlayOf(game), nullptr);
}

} // namespace
} // namespace rulestest
