// Screens drawn by the SDL front end on the offscreen video driver and saved as screenshots,
// checked for plain faults: nothing drawn, one flat colour, the same picture for different
// screens, the ball missing from where the play scene put it.

#include "mended_frame.h"

#include "stage/ScriptTaps.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SdlRenderer.h"
#include "play/Game.h"
#include "shell/SharedValues.h"
#include "shot_fixture.h"

#if __has_include("screens/testSplash.h")
#include "screens/testSplash.h"
#define KB_HAVE_SPLASH 1
#endif
#if __has_include("screens/GameOver.h")
#include "screens/GameOver.h"
#define KB_HAVE_RESULT_SCREEN 1
#endif
#include "engine/director/TransitionFade.h"
#include "platform/headless/HeadlessScript.h"
#include "screens/GameOverPopUp.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using fixture::difference;
using fixture::expectPlainlyDrawn;
using fixture::Rgb;
using fixture::Shot;

class SdlScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Never a window on the developer's desktop, never a sound out of the speakers.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        dir_ = fs::temp_directory_path() /
               ("kb-sdl-screens-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "data");

        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR);
        files->setWritablePath((dir_ / "data").string());
        director->setFileSystem(std::move(files));
        auto* view = engine::GLView::createWithRect("kickbounce", {0, 0, 1024, 768});
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
        director->setOpenGLView(view);
        director->setAnimationInterval(1.0f / 60.0f);
        frontEnd_ = platform::SdlFrontEnd::open(*view, {}, director->getLog());
        ASSERT_NE(frontEnd_, nullptr);
        frontEnd_->installServices(*director);
        // What start-up leaves for a landscape frame.
        isIphone = true;
        I5Width = 168.0f;
    }
    void TearDown() override {
        frontEnd_.reset();
        engine::Director::destroyInstance();
        isIphone = false;
        I5Width = 0.0f;
        WhichLevel = 0;
        if (std::getenv("KB_KEEP_SHOTS") == nullptr) {
            fs::remove_all(dir_);
        }
    }

    // Runs `scene` for `frames` frames and saves the last one.
    fs::path shoot(engine::Scene* scene, int frames, const std::string& name) {
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(scene);
        for (int i = 1; i < frames; ++i) {
            director->mainLoop();
        }
        fs::path file = dir_ / (name + ".png");
        frontEnd_->renderer()->requestScreenshot(file.string());
        director->mainLoop();
        return file;
    }

    int keptPartsDifferingFromWhole() const {
        return platformtest::mendedBytesDifferingFromWhole(*frontEnd_->renderer());
    }

    // Runs `frames` frames, tapping where `taps` says (design points by frame), and holds every
    // fourth frame and the last to what drawing it whole shows.
    void expectKeptPartsRight(const std::string& what, int frames,
                              const std::map<long, engine::Vec2>& taps = {}) {
        SCOPED_TRACE(what);
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = director->getOpenGLView();
        double redrawn = 0.0;
        for (int frame = 0; frame < frames; ++frame) {
            if (const auto tap = taps.find(frame); tap != taps.end()) {
                const engine::Vec2 at{tap->second.x, 768.0f - tap->second.y};
                view->handleTouchBegan(0, at);
                view->handleTouchEnded(0, at);
            }
            director->mainLoop();
            redrawn += frontEnd_->renderer()->getRedrawnShare();
            if (frame % 4 == 3 || frame == frames - 1) {
                ASSERT_EQ(keptPartsDifferingFromWhole(), 0) << "frame " << frame;
            }
        }
        // Most of each frame was kept, not drawn again.
        EXPECT_LT(redrawn / frames, 0.5);
    }

    fs::path dir_;
    std::unique_ptr<platform::SdlFrontEnd> frontEnd_;
};

using support::scriptTaps;

TEST_F(SdlScreensTest, PlaySceneOfLevelEightShowsTheBallWhereItsRecordPutsIt) {
    // The level's help page has been seen before, so the layout is in full view.
    engine::Director::getInstance()->getKeyValueStore().setBoolForKey("help1", true);
    WhichLevel = 8;
    engine::Scene* scene = Game::createScene();
    ASSERT_NE(scene, nullptr);
    auto* game = dynamic_cast<Game*>(scene->getChildren().front());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->ball, nullptr);
    const fs::path file = shoot(scene, 30, "level8");
    const Shot shot(file);
    expectPlainlyDrawn(shot);

    // The ball's centre on the screen, against the centre of its own image.
    const engine::Vec2 centre = game->ball->convertToWorldSpace(
        {game->ball->getContentSize().width / 2, game->ball->getContentSize().height / 2});
    const int x = static_cast<int>(centre.x);
    const int y = 768 - static_cast<int>(centre.y);
    ASSERT_TRUE(x > 4 && x < 1020 && y > 4 && y < 764) << "ball off-screen at " << x << "," << y;
    const engine::Texture* image = game->ball->getTexture();
    ASSERT_NE(image, nullptr);
    const auto& texels = image->getPixels();
    const std::size_t middle =
        (static_cast<std::size_t>(image->getPixelsHigh() / 2) * image->getPixelsWide() +
         image->getPixelsWide() / 2) *
        4;
    const Rgb drawn = shot.meanAround(x, y, 2);
    EXPECT_NEAR(drawn.r, texels[middle], 40);
    EXPECT_NEAR(drawn.g, texels[middle + 1], 40);
    EXPECT_NEAR(drawn.b, texels[middle + 2], 40);

    // A little below the ball the picture is something else, so the check above means it.
    const Rgb below = shot.meanAround(x, y + 60, 2);
    EXPECT_GT(std::abs(below.r - drawn.r) + std::abs(below.g - drawn.g) +
                  std::abs(below.b - drawn.b),
              60);
}

TEST_F(SdlScreensTest, SplashIsDrawnAndDiffersFromThePlayScene) {
#ifndef KB_HAVE_SPLASH
    GTEST_SKIP() << "the splash is not built yet";
#else
    engine::Director::getInstance()->getKeyValueStore().setBoolForKey("help1", true);
    const Shot splash(shoot(testSplash::createScene(), 10, "splash"));
    expectPlainlyDrawn(splash);
    WhichLevel = 8;
    const Shot play(shoot(Game::createScene(), 30, "play"));
    EXPECT_GT(difference(splash, play), 0.3);
#endif
}

TEST_F(SdlScreensTest, WinScreenIsDrawnAndDiffersFromThePlayScene) {
#ifndef KB_HAVE_RESULT_SCREEN
    GTEST_SKIP() << "the result screens are not built yet";
#else
    engine::Director::getInstance()->getKeyValueStore().setBoolForKey("help1", true);
    WhichLevel = 8;
    const Shot play(shoot(Game::createScene(), 30, "play"));
    const Shot won(shoot(GameOver::createScene(3), 90, "won"));
    expectPlainlyDrawn(won);
    EXPECT_GT(difference(play, won), 0.1);
#endif
}

// Only the parts of a frame that changed are drawn again; on every screen, through the fades
// between them, and on a level with gears, a magnet and a key played to its end, the output
// must be what drawing each frame whole would show.
TEST_F(SdlScreensTest, FramesMendedFromEarlierOnesShowWhatWholeFramesShow) {
    engine::Director* director = engine::Director::getInstance();
    director->getKeyValueStore().setBoolForKey("help1", true);
#ifdef KB_HAVE_SPLASH
    director->runWithScene(testSplash::createScene());
    expectKeptPartsRight("splash", 40);
#endif
    director->replaceScene(engine::TransitionFade::create(0.5f, MainScreen::createScene()));
    expectKeptPartsRight("title", 90);
    director->replaceScene(LevelScreen::createScene());
    expectKeptPartsRight("level selection", 60);
    WhichLevel = 92;
    director->replaceScene(Game::createScene());
    expectKeptPartsRight("level 92 played", 400,
                         scriptTaps(KB_LEVELS_DIR "/level092_three_stars.txt"));
#ifdef KB_HAVE_RESULT_SCREEN
    director->replaceScene(engine::TransitionFade::create(0.5f, GameOver::createScene(3)));
    expectKeptPartsRight("won", 90);
#endif
    director->replaceScene(GameOverPopUp::createScene(0));
    expectKeptPartsRight("lost", 60);
}

} // namespace
