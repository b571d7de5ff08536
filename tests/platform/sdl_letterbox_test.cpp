// The game in windows of other shapes than the one its screens are laid out for, driven
// through the SDL front end on the offscreen video driver: the same picture in a box of the
// landscape shape with black bars around it, at every size and after every resize, and clicks
// that land where the buttons are drawn.
#include "engine/base/DebugLog.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/headless/HeadlessReport.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SdlRenderer.h"
#include "screens/MainScreen.h"
#include "shell/GameApplication.h"
#include "shell/SharedValues.h"
#include "shot_fixture.h"

#include "stage/ScratchDirectory.h"
#include "stage/SharedValuesReset.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using fixture::Shot;
using platform::PixelBox;

TEST(Letterbox, KeepsTheShapeAndCentresTheBox) {
    const struct {
        int width, height;
        PixelBox box;
    } cases[] = {
        {1366, 768, {0, 0, 1366, 768}},   // the shape itself: no bars
        {2732, 1536, {0, 0, 2732, 1536}}, // twice the size
        {1366, 500, {238, 0, 889, 500}},  // wider: bars left and right
        {1024, 768, {0, 96, 1024, 576}},  // 4:3: bars above and below
        {800, 1280, {0, 415, 800, 450}},  // portrait: a landscape box in the middle
        {1, 1, {0, 0, 1, 1}},             // never nothing at all
        {4000, 2, {1998, 0, 4, 2}},       // a strip
        {0, -5, {0, 0, 1, 1}},            // a window not there yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(platform::letterbox(c.width, c.height, platform::kLandscapeFrame), c.box);
    }
}

struct WindowSize {
    int width;
    int height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

const WindowSize kSizes[] = {{1366, 768}, {1366, 500}, {1024, 768}, {800, 1280}};

// The title screen has settled by then: Play has arrived and only bobs.
constexpr int kSettledFrame = 80;

// The game as the desktop starts it in a window: start-up, then the title screen.
class LetterboxedGame {
public:
    LetterboxedGame(WindowSize size, const fs::path& writable) {
        engine::Director::destroyInstance();
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        director->getRandom().setSeed(7);
        auto files = std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR);
        files->setWritablePath(writable.string());
        director->setFileSystem(std::move(files));
        view_ = engine::GLView::createWithRect(
            "kickbounce", {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
        director->setOpenGLView(view_);
        frontEnd_ =
            platform::SdlFrontEnd::open(*view_, {}, director->getLog(), platform::kLandscapeFrame);
        if (frontEnd_ == nullptr) {
            return;
        }
        frontEnd_->installRenderer(*director);
        application_.applicationDidFinishLaunching();
        director->replaceScene(MainScreen::createScene());
    }
    ~LetterboxedGame() {
        frontEnd_.reset();
        engine::Director::destroyInstance();
        support::resetSharedValues();
    }
    LetterboxedGame(const LetterboxedGame&) = delete;
    LetterboxedGame& operator=(const LetterboxedGame&) = delete;

    bool opened() const { return frontEnd_ != nullptr; }
    const engine::GLView& view() const { return *view_; }
    PixelBox box() const { return frontEnd_->frameBox(); }
    int frame() const { return frame_; }

    void runTo(int frame) {
        while (frame_ < frame) {
            ASSERT_TRUE(frontEnd_->runFrame(*engine::Director::getInstance(), {}));
            ++frame_;
        }
    }
    void shoot(const fs::path& file) {
        frontEnd_->renderer()->requestScreenshot(file.string());
        runTo(frame_ + 1);
    }
    void resize(WindowSize size) {
        SDL_SetWindowSize(frontEnd_->window(), size.width, size.height);
    }

    // A press and release of the left button at a point of the window, as SDL reports them.
    void click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(frontEnd_->window());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
    }

    // Where Play's middle is drawn in the window, from where the title screen placed it.
    SDL_Point playInWindow() const {
        const auto* title = dynamic_cast<const MainScreen*>(platform::sceneLayer(runningScene()));
        const engine::Sprite* play = title != nullptr ? title->playButton : nullptr;
        if (play == nullptr) {
            return {-1, -1};
        }
        const engine::Size content = play->getContentSize();
        const engine::Vec2 design =
            play->convertToWorldSpace({content.width / 2.0f, content.height / 2.0f});
        const PixelBox frame = box();
        const engine::Size designSize = view_->getDesignResolutionSize();
        return {frame.x + static_cast<int>(design.x * frame.width / designSize.width),
                frame.y + static_cast<int>((designSize.height - design.y) * frame.height /
                                           designSize.height)};
    }

    std::string screen() const { return platform::layerClassName(runningScene()); }
    // Frames until the screen's layer is of class `name`; false when it never became one.
    bool runUntilScreen(const std::string& name, int frames) {
        for (int i = 0; i < frames && screen() != name; ++i) {
            runTo(frame_ + 1);
        }
        return screen() == name;
    }

private:
    static const engine::Scene* runningScene() {
        return engine::Director::getInstance()->getRunningScene();
    }

    engine::GLView* view_ = nullptr;
    std::unique_ptr<platform::SdlFrontEnd> frontEnd_;
    GameApplication application_;
    int frame_ = 0;
};

// The share of sample points inside `box` of `shot` whose colour differs clearly from the
// same point of `whole`, a picture of the frame alone. Scaling alone leaves about 0.05 (thin
// lines and dots), a picture stretched to the window about 0.5.
double differenceInBox(const Shot& shot, const PixelBox& box, const Shot& whole) {
    int differing = 0;
    int samples = 0;
    for (int row = 1; row < 40; ++row) {
        for (int column = 1; column < 60; ++column) {
            const double u = column / 60.0;
            const double v = row / 40.0;
            const fixture::Rgb drawn = shot.meanAround(box.x + static_cast<int>(u * box.width),
                                                       box.y + static_cast<int>(v * box.height), 1);
            const fixture::Rgb expected = whole.meanAround(static_cast<int>(u * whole.width()),
                                                           static_cast<int>(v * whole.height()), 1);
            differing += fixture::distance(drawn, expected) > 60;
            ++samples;
        }
    }
    return static_cast<double>(differing) / samples;
}

// Pixels outside the box that are not black.
int litPixelsOutside(const Shot& shot, const PixelBox& box) {
    int lit = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            if (!box.contains(x, y) && fixture::distance(shot.at(x, y), {}) != 0) {
                ++lit;
            }
        }
    }
    return lit;
}

class LetterboxedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Never a window on the developer's desktop.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        fs::create_directories(scratch_ / "data");
    }
    fs::path shotFile(const std::string& name) const {
        const char* keep = std::getenv("KB_KEEP_SHOTS");
        return keep != nullptr ? fs::path(keep) / (name + ".png") : scratch_ / (name + ".png");
    }

    // The title screen at the settled frame in the window's own shape: the picture the others
    // are held to.
    void shootReference(const std::vector<int>& frames) {
        LetterboxedGame game(kSizes[0], scratch_ / "data");
        ASSERT_TRUE(game.opened());
        for (const int frame : frames) {
            game.runTo(frame - 1);
            game.shoot(shotFile("reference-" + std::to_string(frame)));
        }
    }

    ScratchDirectory scratch_{"kb-letterbox"};
};

TEST_F(LetterboxedWindow, EverySizeShowsTheSamePictureWithBarsAndPlayAnswersWhereItIsDrawn) {
    shootReference({kSettledFrame});
    const Shot reference(shotFile("reference-" + std::to_string(kSettledFrame)));
    ASSERT_TRUE(reference.loaded());
    fixture::expectPlainlyDrawn(reference, 1366, 768);

    for (const WindowSize& size : kSizes) {
        SCOPED_TRACE(size.name());
        LetterboxedGame game(size, scratch_ / "data");
        ASSERT_TRUE(game.opened());
        // Start-up saw the landscape box, whatever the window's shape.
        EXPECT_EQ(game.view().getDesignResolutionSize(), (engine::Size{1024.0f, 768.0f}));
        EXPECT_FLOAT_EQ(I5Width, 168.0f);
        const PixelBox box = game.box();
        EXPECT_EQ(box, platform::letterbox(size.width, size.height, platform::kLandscapeFrame));
        EXPECT_EQ(game.view().getFrameSize(),
                  (engine::Size{static_cast<float>(box.width), static_cast<float>(box.height)}));

        game.runTo(kSettledFrame - 1);
        game.shoot(shotFile("title-" + size.name()));
        const Shot shot(shotFile("title-" + size.name()));
        ASSERT_TRUE(shot.loaded());
        EXPECT_EQ(shot.width(), size.width);
        EXPECT_EQ(shot.height(), size.height);
        EXPECT_LT(differenceInBox(shot, box, reference), 0.12);
        EXPECT_EQ(litPixelsOutside(shot, box), 0);

        const SDL_Point play = game.playInWindow();
        ASSERT_TRUE(box.contains(play.x, play.y)) << play.x << "," << play.y;
        // Play is drawn there, as at the same place of the window's own shape.
        const int inReferenceX = (play.x - box.x) * reference.width() / box.width;
        const int inReferenceY = (play.y - box.y) * reference.height() / box.height;
        EXPECT_LT(fixture::distance(shot.meanAround(play.x, play.y, 1),
                                    reference.meanAround(inReferenceX, inReferenceY, 1)),
                  60);
        if (box.y > 0 || box.x > 0) {
            // A press on a bar touches nothing, not even what lies at its edge.
            game.click(box.x > 0 ? box.x / 2 : play.x, box.y > 0 ? box.y / 2 : play.y);
            game.runTo(game.frame() + 40);
            EXPECT_EQ(game.screen(), "MainScreen");
        }
        game.click(play.x, play.y);
        EXPECT_TRUE(game.runUntilScreen("LevelScreen", 120)) << "still on " << game.screen();
    }
}

TEST_F(LetterboxedWindow, AResizedWindowKeepsThePictureAndItsClicks) {
    // One window through every size; each picture is held to the window's own shape at the
    // same frame of the game, which runs the same whatever the window.
    std::vector<int> frames;
    for (std::size_t i = 0; i <= std::size(kSizes); ++i) {
        frames.push_back(kSettledFrame + 10 * static_cast<int>(i));
    }
    shootReference(frames);

    LetterboxedGame game(kSizes[0], scratch_ / "data");
    ASSERT_TRUE(game.opened());
    std::vector<WindowSize> sizes(std::begin(kSizes) + 1, std::end(kSizes));
    sizes.push_back(kSizes[0]);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const WindowSize size = sizes[i];
        SCOPED_TRACE("resized to " + size.name());
        const int frame = frames[i + 1];
        game.runTo(frame - 5);
        game.resize(size);
        game.runTo(frame - 1);
        const PixelBox box = game.box();
        EXPECT_EQ(box, platform::letterbox(size.width, size.height, platform::kLandscapeFrame));
        game.shoot(shotFile("resized-" + size.name()));
        const Shot shot(shotFile("resized-" + size.name()));
        const Shot reference(shotFile("reference-" + std::to_string(frame)));
        ASSERT_TRUE(shot.loaded());
        ASSERT_TRUE(reference.loaded());
        EXPECT_EQ(shot.width(), size.width);
        EXPECT_EQ(shot.height(), size.height);
        EXPECT_LT(differenceInBox(shot, box, reference), 0.12);
        EXPECT_EQ(litPixelsOutside(shot, box), 0);
    }
    // The start-up's landscape design stays through every resize.
    EXPECT_EQ(game.view().getDesignResolutionSize(), (engine::Size{1024.0f, 768.0f}));

    game.resize(kSizes[3]);
    game.runTo(game.frame() + 2);
    const SDL_Point play = game.playInWindow();
    game.click(play.x, play.y);
    EXPECT_TRUE(game.runUntilScreen("LevelScreen", 120)) << "still on " << game.screen();
}

} // namespace
