// Headless runs of the built game that draw their frames offscreen and save screenshots from
// script lines, checked for plain faults.
#include "game_run_fixture.h"
#include "shot_fixture.h"
#include "zip_fixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using fixture::GameRun;
using fixture::Rgb;
using fixture::Shot;
using nlohmann::json;
using ::testing::HasSubstr;

class RenderedRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Even where the developer's shell names a visible driver.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    fs::path path(const std::string& name) const { return scratch.path() / name; }

    GameRun run(const std::string& script, const std::string& options = "") const {
        const fs::path file = path("script.txt");
        std::ofstream(file) << script;
        return fixture::runGame(KB_KICKBOUNCE_PROGRAM, "--headless " + options + " --script '" +
                                                           file.string() + "' --data-dir '" +
                                                           path("D").string() + "'");
    }

    fixture::TempDir scratch;
};

// The default window: the screens are laid out for 16:9.
constexpr int kFrameWidth = 1366;
constexpr int kFrameHeight = 768;

// The play scene's ball: the one drawn above the pieces, on the layer squeezed by 0.75 about
// the centre of the 1024-wide design space, which the frame stretches to its own width.
bool ballOnScreen(const json& nodes, int& x, int& y) {
    for (const json& node : nodes) {
        if (node.value("image", "") == "ball.png" && node["zOrder"] == 20) {
            const float layerX = node["position"][0];
            const float layerY = node["position"][1];
            const float designX = 512.0f + 0.75f * (layerX - 512.0f);
            x = static_cast<int>(designX * kFrameWidth / 1024.0f);
            y = kFrameHeight - static_cast<int>(layerY);
            return true;
        }
    }
    return false;
}

TEST_F(RenderedRun, SplashAndLevelEightScreenshotsShowTheirScreens) {
    const GameRun splashRun = run("10 screenshot " + path("splash.png").string() +
                                      "\n+0 screenshot " + path("same-frame.png").string() + "\n",
                                  "--render");
    ASSERT_EQ(splashRun.status, 0) << splashRun.report.dump(1);
    EXPECT_EQ(splashRun.report["layer"], "testSplash");
    const Shot splash(path("splash.png"));
    fixture::expectPlainlyDrawn(splash, kFrameWidth, kFrameHeight);
    // Two lines for one frame get the same picture.
    const Shot sameFrame(path("same-frame.png"));
    ASSERT_TRUE(sameFrame.loaded());
    EXPECT_EQ(fixture::difference(splash, sameFrame), 0.0);

    // A tap on the level's help page, below the ball, puts the page away.
    const GameRun levelRun =
        run("40 tap 512 250\n+30 screenshot " + path("level8.png").string() + "\n",
            "--render --level 8 --dump-nodes");
    ASSERT_EQ(levelRun.status, 0) << levelRun.report["errors"];
    EXPECT_EQ(levelRun.report["layer"], "Game");
    EXPECT_EQ(levelRun.report["WhichLevel"], 8);
    const Shot level(path("level8.png"));
    fixture::expectPlainlyDrawn(level, kFrameWidth, kFrameHeight);
    EXPECT_GT(fixture::difference(splash, level), 0.3);

    int x = 0;
    int y = 0;
    ASSERT_TRUE(ballOnScreen(levelRun.report["nodes"], x, y));
    ASSERT_TRUE(x > 30 && x < kFrameWidth - 30 && y > 30 && y < kFrameHeight - 68)
        << "ball at " << x << "," << y;
    const Shot ballImage(fs::path(KB_ASSETS_DIR) / "ball.png");
    ASSERT_TRUE(ballImage.loaded());
    const Rgb ballCentre = ballImage.at(ballImage.width() / 2, ballImage.height() / 2);
    const Rgb drawn = level.meanAround(x, y, 2);
    EXPECT_LT(fixture::distance(drawn, ballCentre), 90) << "no ball where the level put it";
    // The field a little below the ball looks different, so the check above means something.
    EXPECT_GT(fixture::distance(level.meanAround(x, y + 60, 2), drawn), 60);
}

TEST_F(RenderedRun, ScreenshotsThatCannotBeTakenAreReportedErrors) {
    const struct {
        const char* name;
        std::string script;
        std::string options;
        const char* error;
    } cases[] = {
        {"without --render", "5 screenshot " + path("a.png").string() + "\n", "",
         "line 1: a screenshot needs a run with --render"},
        {"into a missing directory",
         "# first\n3 screenshot " + path("no/such/dir/a.png").string() + "\n", "--render",
         "line 2: screenshot "},
        {"of a frame not drawn, in the background",
         "2 background\n+3 screenshot " + path("a.png").string() + "\n+1 foreground\n", "--render",
         "the frame was not drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun result = run(c.script, c.options);
        EXPECT_EQ(result.status, 1);
        ASSERT_TRUE(result.report.is_object());
        ASSERT_EQ(result.report["errors"].size(), 1u) << result.report["errors"];
        EXPECT_THAT(result.report["errors"][0].get<std::string>(), HasSubstr(c.error));
        EXPECT_FALSE(fs::exists(path("a.png")));
    }
    // A run that cannot take its screenshots says so before it plays a frame.
    EXPECT_EQ(run("5 screenshot " + path("a.png").string() + "\n").report["frames"], 0);
}

// A drawn run has a window, and the game's frame is the landscape box inside it; a run
// without one takes the size given as its frame, so a portrait size still gives the portrait
// design.
TEST_F(RenderedRun, APortraitWindowShowsTheLandscapeFrameWhileARunWithoutOneIsPortrait) {
    const GameRun portrait = run("", "--window 768x1024");
    ASSERT_EQ(portrait.status, 0) << portrait.report.dump(1);
    EXPECT_EQ(portrait.report["view"]["frame"], json::parse("[768, 1024]"));
    EXPECT_EQ(portrait.report["view"]["design"], json::parse("[768, 1024]"));

    const GameRun drawn =
        run("2 screenshot " + path("portrait.png").string() + "\n", "--render --window 768x1024");
    ASSERT_EQ(drawn.status, 0) << drawn.report.dump(1);
    EXPECT_EQ(drawn.report["view"]["frame"], json::parse("[768, 432]"));
    EXPECT_EQ(drawn.report["view"]["design"], json::parse("[1024, 768]"));
    const Shot shot(path("portrait.png"));
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 768);
    EXPECT_EQ(shot.height(), 1024);
    // Black above and below the box of 768 x 432 in the middle, the splash inside it.
    EXPECT_EQ(fixture::distance(shot.at(384, 100), {}), 0);
    EXPECT_EQ(fixture::distance(shot.at(384, 1000), {}), 0);
    EXPECT_GT(fixture::distance(shot.meanAround(384, 512, 2), {}), 60);
}

} // namespace
