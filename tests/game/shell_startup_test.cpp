#include "shell/GameApplication.h"
#include "shell/StartEntry.h"

#include "engine/app/Application.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/storage/KeyValueStore.h"
#include "screens/testSplash.h"
#include "shell/SharedValues.h"
#include "shell_fixture.h"
#include "shell_host_fixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// A director with a view of the given frame and no design resolution, as the host leaves it
// before the launch hook; the store lives in a scratch directory that outlives relaunches.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetSharedValues(); }
    void TearDown() override {
        engine::Director::destroyInstance();
        support::resetSharedValues();
    }

    // Starts from a new director, so a second call within a test acts as a relaunch: engine state
    // is gone, while the files under the scratch path remain. Passing nullopt leaves the director
    // without a view.
    void prepare(std::optional<engine::Size> frame = engine::Size{1024.0f, 768.0f}) {
        engine::Director::destroyInstance();
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_TEST_DATA_DIR);
        // The writable path has to be set before the move below, after which `files` is empty.
        files->setWritablePath(scratch_.path().string());
        director->setFileSystem(std::move(files));
        if (frame) {
            director->setOpenGLView(
                engine::GLView::createWithRect("test", {0.0f, 0.0f, frame->width, frame->height}));
        }
    }
    bool launch(std::optional<engine::Size> frame = engine::Size{1024.0f, 768.0f}) {
        prepare(frame);
        return application_.applicationDidFinishLaunching();
    }

    // Looks the director up anew at each call. A reference kept from before a launch() would
    // dangle, because prepare() destroys the old director, and its store and audio engine are
    // reached through it.
    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::KeyValueStore& store() { return director().getKeyValueStore(); }
    engine::RecordingAudioEngine& audio() {
        // The cast to a reference throws std::bad_cast if the director holds another kind of audio
        // engine, so a wrong set-up ends the test here.
        return dynamic_cast<engine::RecordingAudioEngine&>(director().getAudio());
    }
    // Ends in a slash to match the form in which the file system reports its search paths.
    std::string writable() const { return scratch_.path().string() + "/"; }

    shelltest::TestHost host;
    shelltest::TestKit kit;

private:
    ScratchDirectory scratch_{"kb-game"};
    GameApplication application_;
};

TEST_F(StartupTest, FrameDecidesTheDesignAndTheWideScreenValues) {
    const struct {
        float width, height;
        float designWidth, designHeight;
        float i5Width, i5Height;
    } cases[] = {
        {1024, 768, 1024, 768, 168, 0}, {2048, 1536, 1024, 768, 168, 0},
        {1366, 768, 1024, 768, 168, 0}, {801, 800, 1024, 768, 168, 0},
        {768, 1024, 768, 1024, 0, 122}, {700, 700, 768, 1024, 0, 122},
        {600, 1000, 768, 1024, 0, 122},
    };
    for (const auto& c : cases) {
        support::resetSharedValues();
        ASSERT_TRUE(launch(engine::Size{c.width, c.height}));
        const engine::GLView* view = director().getOpenGLView();
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(view->getDesignResolutionSize(), (engine::Size{c.designWidth, c.designHeight}));
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
        EXPECT_EQ(director().getWinSize(), (engine::Size{c.designWidth, c.designHeight}));
        EXPECT_FLOAT_EQ(I5Width, c.i5Width);
        EXPECT_FLOAT_EQ(I5Height, c.i5Height);
        EXPECT_TRUE(isIphone);
    }
}

TEST_F(StartupTest, FirstLaunchStoresTheDefaultsAndLaterLaunchesKeepThem) {
    ASSERT_TRUE(launch());
    EXPECT_FLOAT_EQ(store().getFloatForKey("ScaleRatio"), 1.0f);
    EXPECT_TRUE(store().getBoolForKey("IasAppLoadeFirstTime"));
    EXPECT_EQ(store().entries().size(), 3u);
    // The entry itself is examined, with its type, so that a coin count of 0 is known to have been
    // stored and is not just the result of a lookup that found nothing.
    ASSERT_EQ(store().entries()[2].key, "TotaleCoins");
    EXPECT_EQ(store().entries()[2].type, engine::KeyValueStore::ValueType::Integer);
    EXPECT_EQ(store().getIntegerForKey("TotaleCoins"), 0);

    // Both values are moved off their defaults to tell the two apart at the relaunch: the ratio is
    // written again at each launch and returns to 1, while the coins are written once and stay at
    // 40.
    store().setIntegerForKey("TotaleCoins", 40);
    store().setFloatForKey("ScaleRatio", 0.25f);
    ASSERT_TRUE(launch());
    EXPECT_FLOAT_EQ(store().getFloatForKey("ScaleRatio"), 1.0f);
    EXPECT_TRUE(store().getBoolForKey("IasAppLoadeFirstTime"));
    EXPECT_EQ(store().getIntegerForKey("TotaleCoins"), 40);
}

TEST_F(StartupTest, KitIsSetUpFirstInItsOrder) {
    ASSERT_TRUE(launch());
    // ElementsAre compares the whole list, so a missing, repeated, extra or swapped call fails.
    EXPECT_THAT(kit.calls, ElementsAre("review init ''", "analytics init", "property kickbounce=''",
                                       "services init"));
}

TEST_F(StartupTest, MusicStartsAtEveryLaunchWhateverTheSwitchSaid) {
    // Set after SetUp() has reset the globals and before the launch, which therefore runs with the
    // switch off.
    isMusicOn = false;
    ASSERT_TRUE(launch());
    const auto music = audio().eventsOfKind(engine::AudioEventKind::PlayBackgroundMusic);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].file, "bg.mp3");
    EXPECT_TRUE(music[0].loop);
}

TEST_F(StartupTest, SearchPathsPutTheHostsCacheFirst) {
    // The path is offered without a final slash; the first two entries below show that the launch
    // adds it.
    host.offerCachePath("/c/kb");
    ASSERT_TRUE(launch());
    const auto paths = director().getFileSystem().getSearchPaths();
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths[0], "/c/kb/");
    EXPECT_EQ(paths[1], "/c/kb/Resources/");
    EXPECT_EQ(paths[2], writable() + "Resources/");
    // The fixture's own data directory stays in the list but comes last, so a file found under the
    // cache or writable path wins over it.
    EXPECT_EQ(paths.back(), std::string(KB_TEST_DATA_DIR) + "/");
    EXPECT_THAT(director().getLog().lines(), Contains("fullFileName1 = /c/kb/"));
}

TEST_F(StartupTest, HostWithoutCachePathStillLaunches) {
    ASSERT_TRUE(launch());
    const auto paths = director().getFileSystem().getSearchPaths();
    ASSERT_GE(paths.size(), 3u);
    // The cache part is empty here, which leaves the bare suffix: "/c/kb" gives
    // "/c/kb/Resources/", and nothing gives "/Resources/".
    EXPECT_EQ(paths[1], "/Resources/");
    EXPECT_EQ(paths[2], writable() + "Resources/");
    // One frame is needed before getRunningScene() returns the splash's scene.
    platform::HeadlessDriver(engine::Size{}).advanceFrames(1);
    EXPECT_NE(dynamic_cast<testSplash*>(director().getRunningScene()->getChildren().front()),
              nullptr);
}

TEST_F(StartupTest, SplashRunsFirstAtSixtyFramesASecond) {
    ASSERT_TRUE(launch());
    EXPECT_FLOAT_EQ(director().getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_EQ(director().getRunningScene(), nullptr); // it takes the stage in the first frame
    director().mainLoop(1.0f / 60.0f);
    ASSERT_NE(director().getRunningScene(), nullptr);
    ASSERT_EQ(director().getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<testSplash*>(director().getRunningScene()->getChildren().front()),
              nullptr);
}

TEST_F(StartupTest, EngineWithoutAViewGetsOneTitledWithTheGamesName) {
    ASSERT_TRUE(launch(std::nullopt));
    // prepare() set no view, so this one was made by the launch itself.
    ASSERT_NE(director().getOpenGLView(), nullptr);
    EXPECT_EQ(director().getOpenGLView()->getViewName(), "kickbounce");
    EXPECT_EQ(director().getWinSize(), (engine::Size{1024.0f, 768.0f}));
}

// The background stops the frame loop, so a pending timer waits for as long as it lasts.
TEST_F(StartupTest, BackgroundDelaysThePendingUnpackRequest) {
    int framesUntilAsked = 0;
    bool asked = false;
    // Records the request and gives no answer, so nothing later in the start-up interferes with
    // the count.
    host.offerUnzip([&](const std::string&) { asked = true; });
    ASSERT_TRUE(launch());
    // A second application object will do, since its background and foreground hooks act on the
    // shared director.
    GameApplication application;
    platform::HeadlessDriver driver(engine::Size{});
    const auto advance = [&](int frames) {
        // Stops right after the frame that made the request, and that frame is counted.
        for (int i = 0; i < frames && !asked; ++i) {
            driver.advanceFrames(1);
            ++framesUntilAsked;
        }
    };
    advance(30);
    application.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    // These 60 frames pass on the driver's side while the director stands still, so the splash's
    // timer gains nothing from them.
    advance(60);
    application.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    advance(200);
    ASSERT_TRUE(asked);
    // One frame to take the stage, 1.5 s x 60 = 90 for the timer and 60 lost in the background:
    // 151.
    EXPECT_EQ(framesUntilAsked, 1 + 90 + 60);
}

TEST_F(StartupTest, SurfaceAttributesAreHandedToTheEngine) {
    // Each starting value differs from the one expected below, so an attribute the hook failed to
    // set would show.
    engine::Application::setGLContextAttrs({1, 1, 1, 1, 1, 1, 4});
    GameApplication().initGLContextAttrs();
    const engine::GLContextAttrs attributes = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attributes.redBits, 8);
    EXPECT_EQ(attributes.greenBits, 8);
    EXPECT_EQ(attributes.blueBits, 8);
    EXPECT_EQ(attributes.alphaBits, 8);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
    EXPECT_EQ(attributes.multisamplingCount, 0);
}

TEST_F(StartupTest, StartEntryMakesOneApplicationAndRegistersTheCallbacks) {
    // No launch here: the start entry alone has to create the application and register the
    // callbacks.
    prepare();
    gameStartEntry();
    GameApplication* first = gameApplication();
    ASSERT_NE(first, nullptr);
    gameStartEntry();
    GameApplication* second = gameApplication();
    ASSERT_NE(second, nullptr);
    // Whether the second call kept or replaced the first object is left open. The engine's current
    // instance must be the one gameApplication() returns, and `first` is not used again.
    EXPECT_EQ(engine::Application::getInstance(), second);

    // The host answers from a thread of its own.
    std::thread([&] {
        // True means that a callback of this name was found registered.
        EXPECT_TRUE(host.bridge.callNativeCallback("nativeUnzipCallBack", true));
    }).join();
    // The join above guarantees that the callback has finished before the flag is read.
    EXPECT_EQ(zipFlag.load(), 1);
    EXPECT_TRUE(host.bridge.callNativeCallback("nativeImageDownloaded", true));
    const auto shown =
        dynamic_cast<engine::RecordingMessageBox&>(director().getMessageBox()).shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Image Downloaded...");

    // Has to clear both the game's pointer and the engine's, or one would outlive the object.
    gameShutdown();
    EXPECT_EQ(gameApplication(), nullptr);
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

} // namespace
