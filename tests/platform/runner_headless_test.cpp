#include "platform/headless/HeadlessRunner.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/base/MessageBox.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/files/FileSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/label/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/PluginKit.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/DirectorMessageBox.h"
#include "platform/host/DesktopHost.h"
#include "platform/kit/DesktopPluginKit.h"
#include "zip_fixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

long directorFrame() {
    return static_cast<long>(engine::Director::getInstance()->getTotalFrames());
}

// The first screen of the stand-in game: notes where and in which frame touches end.
class FirstLayer : public engine::Layer {
public:
    static FirstLayer* create() {
        auto* layer = new FirstLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool init() override {
        engine::Layer::init();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
            taps.push_back({directorFrame(), touch->getLocation()});
        };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    struct Tap {
        long frame;
        engine::Vec2 point;
    };
    std::vector<Tap> taps;
};

class SecondLayer : public engine::Layer {
public:
    static SecondLayer* create() {
        auto* layer = new SecondLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

// Shows FirstLayer, and 0.5 s after it starts running swaps it for SecondLayer with a sound.
class StandInGame : public engine::Application {
public:
    // Uses the services one after another so that the report has known entries; the values are
    // repeated in ReportHoldsWhatTheGameDid. Sound started here is recorded for frame 0.
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = engine::Scene::create();
        first = FirstLayer::create();
        scene->addChild(first);
        first->addChild(engine::Sprite::create("dot.png"), 3);
        engine::Label* label = engine::Label::createWithTTF("hi", "DejaVuSans.ttf", 20.0f);
        label->setPosition(5.0f, 6.0f);
        label->setTag(44);
        first->addChild(label, 4);
        // The timer fires in frame 31: 0.5 s is 30 frames of 1/60 s, plus one, just as the 3/60 s
        // unzip timer below fires in frame 4. The sound is played in the same callback as the
        // swap, so its frame stands for the swap's.
        first->scheduleOnce(
            [](float) {
                engine::Director* d = engine::Director::getInstance();
                d->getAudio().playEffect("swap.mp3");
                engine::Scene* next = engine::Scene::create();
                next->addChild(SecondLayer::create());
                d->replaceScene(next);
            },
            0.5f, "swap");
        director->runWithScene(scene);
        director->getAudio().playBackgroundMusic("music.mp3", true);
        director->getKeyValueStore().setIntegerForKey("Launches", 1);
        director->getMessageBox().show("hello", "title");
        engine::PluginKit::current().analytics().setScreen("Stand-in : First", "Stand-in : First");
        engine::PluginKit::current().gameServices().submitScore("ldb1", 12);
        return true;
    }
    void applicationDidEnterBackground() override {
        engine::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        engine::Director::getInstance()->startAnimation();
    }

    // Null until launch and not owned. The scene keeps the layer, so the tests read this pointer
    // only in runs that end before the swap.
    FirstLayer* first = nullptr;
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
    // The director comes first because the host and the kit are given its log. Its writable path
    // is set before the kit asks for the store's database, and both services are current before
    // the game is made.
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_TEST_DATA_DIR);
        files->setWritablePath((dir_.path() / "data").string());
        director->setFileSystem(std::move(files));
        // Twice the design size on both axes, so a tap passed on without conversion would show: a
        // design width of 100 covers 200 pixels.
        director->setOpenGLView(engine::GLView::createWithRect("test", {0, 0, 2048, 1536}));
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
        host_ = std::make_unique<platform::DesktopHost>(
            director->getLog(), messages_,
            platform::DesktopHost::Options{dir_.path() / "cache", dir_.path() / "shipped", {}});
        kit_ = std::make_unique<platform::DesktopPluginKit>(
            director->getLog(), messages_, dir_.path() / "data",
            director->getKeyValueStore().database());
        engine::HostBridge::setCurrent(&host_->bridge());
        engine::PluginKit::setCurrent(kit_.get());
        game = std::make_unique<StandInGame>();
    }
    // Pending host work is waited for first, while the objects it may report to still exist. The
    // current pointers are cleared before the host and kit behind them are destroyed. The director
    // goes last, because both were given its log and the kit its store's database.
    void TearDown() override {
        host_->waitForPendingWork();
        game.reset();
        // A hook left over from before a restart() would otherwise run again in the next launch.
        afterLaunch = nullptr;
        engine::HostBridge::setCurrent(nullptr);
        engine::PluginKit::setCurrent(nullptr);
        kit_.reset();
        host_.reset();
        engine::Director::destroyInstance();
    }

    // The services go in before the launch, or the music started there would be missing from the
    // report. afterLaunch runs once the first layer exists but before any frame, so a test can add
    // its own timers. The runner is a local and ends with this call, while the scene lives on
    // until TearDown.
    json run(platform::HeadlessRun what, const std::string& script = {}) {
        const platform::ParsedScript parsed = platform::parseScript(script);
        EXPECT_EQ(parsed.error, "");
        what.script = parsed.commands;
        platform::HeadlessRunner runner(std::move(what), *host_, *kit_);
        runner.installServices();
        game->applicationDidFinishLaunching();
        if (afterLaunch) {
            afterLaunch();
        }
        return runner.run(*game);
    }
    static platform::HeadlessRun frames(long count) {
        platform::HeadlessRun what;
        what.frames = count;
        return what;
    }
    // The frame of the stand-in's swap sound, on the runner's clock.
    static long swapFrame(const json& report) {
        for (const json& event : report["audio"]) {
            // The default lets events without a file pass by instead of throwing. If the sound
            // never played the result is -1, which no frame number can be.
            if (event.value("file", "") == "swap.mp3") {
                return event["frame"];
            }
        }
        return -1;
    }

    // Replaces the director, services and game in the middle of a test. dir_ and messages_ are
    // members and stay, so files written by the first run are still there for the second.
    void restart() {
        TearDown();
        SetUp();
    }
    platform::DesktopHost& host() { return *host_; }
    fs::path shots() const { return dir_.path(); }

    std::unique_ptr<StandInGame> game;
    std::function<void()> afterLaunch;

private:
    fixture::TempDir dir_;
    platform::DirectorMessageBox messages_;
    std::unique_ptr<platform::DesktopHost> host_;
    std::unique_ptr<platform::DesktopPluginKit> kit_;
};

// The second line runs in frame 3 + 2 = 5 and the third, with +0, in the same frame; both taps
// arrive, in script order. Ten frames end well before the swap, so the first layer's taps can
// still be read.
TEST_F(HeadlessRunnerTest, TapPositionsAndFramesAsTheGameSeesThem) {
    // The view is 2048 x 1536 pixels over the 1024 x 768 design: taps are given in design units.
    const json report = run(frames(10), "3 tap 100 200\n+2 tap 10 20\n+0 tap 1 1\n");
    const std::vector<FirstLayer::Tap>& taps = game->first->taps;
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps[0].frame, 3);
    EXPECT_NEAR(taps[0].point.x, 100.0f, 1e-3f);
    EXPECT_NEAR(taps[0].point.y, 200.0f, 1e-3f);
    EXPECT_EQ(taps[1].frame, 5);
    EXPECT_NEAR(taps[1].point.x, 10.0f, 1e-3f);
    EXPECT_EQ(taps[2].frame, 5);
    EXPECT_EQ(report["layer"], "FirstLayer");
}

// With the swap in frame 31, +3 means 34. No frame count is given, so the script's last line
// decides where the run ends. The check on swapped stops the test if swapFrame found no sound.
TEST_F(HeadlessRunnerTest, AwaitCountsLaterLinesFromTheFrameItWasSeen) {
    const json report = run({}, "await SecondLayer\n+3 background\n");
    const long swapped = swapFrame(report);
    ASSERT_GT(swapped, 0);
    EXPECT_EQ(report["layer"], "SecondLayer");
    // The background line ran before frame swapped + 3, and the run ends one frame later.
    EXPECT_EQ(report["frames"], swapped + 3);
    EXPECT_EQ(report["errors"], json::array());
}

// The background lasts 40 frames, from 5 to 45, and moves the swap from frame 31 to 71, well
// inside the second run's 120 frames.
TEST_F(HeadlessRunnerTest, BackgroundHoldsTheGamesTimersForAsLongAsItLasts) {
    const long normal = swapFrame(run(frames(60)));
    EXPECT_EQ(normal, 31); // the first frame at or after 0.5 s on the stage
    restart();
    const long delayed = swapFrame(run(frames(120), "5 background\n+40 foreground\n"));
    EXPECT_EQ(delayed, normal + 40);
}

// Without a limit this script would keep the run going for good. The runner gives up after
// kAwaitLimit frames, with one more allowed here, and names the missing layer.
TEST_F(HeadlessRunnerTest, AwaitThatNeverComesEndsTheRunWithAnError) {
    const json report = run({}, "await NoSuchLayer\n");
    ASSERT_EQ(report["errors"].size(), 1u);
    EXPECT_THAT(report["errors"][0].get<std::string>(), ::testing::HasSubstr("NoSuchLayer"));
    EXPECT_LE(report["frames"].get<long>(), platform::HeadlessRunner::kAwaitLimit + 1);
}

TEST_F(HeadlessRunnerTest, FrameThatHasAlreadyRunIsAnError) {
    const json report = run({}, "await SecondLayer\n5 tap 1 1\n");
    ASSERT_EQ(report["errors"].size(), 1u);
    EXPECT_THAT(report["errors"][0].get<std::string>(), ::testing::HasSubstr("line 2"));
}

TEST_F(HeadlessRunnerTest, ReportHoldsWhatTheGameDid) {
    platform::HeadlessRun what = frames(2);
    what.dumpNodes = true;
    what.addGameValues = [](json& report) { report["WhichLevel"] = 7; };
    const json report = run(what);
    EXPECT_EQ(report["frames"], 2);
    EXPECT_EQ(report["layer"], "FirstLayer");
    EXPECT_EQ(report["WhichLevel"], 7);
    EXPECT_EQ(report["store"], (json{{"Launches", 1}}));
    ASSERT_GE(report["audio"].size(), 1u);
    EXPECT_EQ(report["audio"][0], (json{{"frame", 0},
                                        {"event", "playBackgroundMusic"},
                                        {"file", "music.mp3"},
                                        {"loop", true}}));
    EXPECT_EQ(report["messages"], (json::array({{{"message", "hello"}, {"title", "title"}}})));
    EXPECT_EQ(report["screens"], (json::array({"Stand-in : First"})));
    EXPECT_EQ(report["leaderboards"], (json::array({{{"leaderboard", "ldb1"}, {"score", 12}}})));
    EXPECT_EQ(report["resourceCache"]["unpacked"], false);

    // The list holds the running layer's children, not the layer itself; the sprite with z-order 3
    // comes before the label with 4.
    ASSERT_EQ(report["nodes"].size(), 2u);
    const json& sprite = report["nodes"][0];
    EXPECT_EQ(sprite["class"], "Sprite");
    EXPECT_EQ(sprite["image"], "dot.png");
    EXPECT_EQ(sprite["zOrder"], 3);
    const json& label = report["nodes"][1];
    EXPECT_EQ(label["class"], "Label");
    EXPECT_EQ(label["text"], "hi");
    EXPECT_EQ(label["position"], (json::array({5.0, 6.0})));
    EXPECT_EQ(label["tag"], 44);
    EXPECT_EQ(label["visible"], true);
    EXPECT_EQ(label["opacity"], 255);
    EXPECT_EQ(label["rotation"], 0.0);
    EXPECT_EQ(label["scaleX"], 1.0);
    EXPECT_EQ(label["scaleY"], 1.0);
}

// An unpack asked for in frame 4 has reported back before frame 5 begins, however long it takes.
TEST_F(HeadlessRunnerTest, FrameClockWaitsForTheHostsUnpack) {
    // Starts at -1 so that an answer that never comes cannot pass for a frame. Being atomic, it
    // may also be set from another thread.
    std::atomic<long> answeredAfter{-1};
    host().bridge().setNativeCallback("nativeUnzipCallBack",
                                      [&](bool) { answeredAfter = directorFrame(); });
    afterLaunch = [this] {
        game->first->scheduleOnce(
            [](float) {
                engine::HostBridge::current().callStaticVoidMethod(
                    "unzipResources", "(Ljava/lang/String;)V", std::string("key"));
            },
            3.0f / 60.0f, "unzip");
    };
    run(frames(8));
    EXPECT_EQ(answeredAfter.load(), 4);
}

// Covers the three outcomes of asking for a level: no startLevel gives an error, an empty string
// from it means success, and other text becomes the error after the prefix "--level 3: ".
TEST_F(HeadlessRunnerTest, LevelWithoutAPlaySceneIsReported) {
    platform::HeadlessRun what = frames(1);
    what.level = 3;
    const json report = run(what);
    ASSERT_EQ(report["errors"].size(), 1u);
    EXPECT_THAT(report["errors"][0].get<std::string>(), ::testing::HasSubstr("no play scene"));

    bool started = false;
    restart();
    what.startLevel = [&](int level) {
        // True only if the level number came through unchanged and the call was made before the
        // first frame was played.
        started = level == 3 && directorFrame() == 0;
        return std::string();
    };
    EXPECT_EQ(run(what)["errors"], json::array());
    EXPECT_TRUE(started);

    restart();
    what.startLevel = [](int) { return std::string("the resources could not be unpacked"); };
    const json failed = run(what);
    ASSERT_EQ(failed["errors"].size(), 1u);
    EXPECT_EQ(failed["errors"][0], "--level 3: the resources could not be unpacked");
}

// A drawing that writes, as its screenshot, the frame the director has just drawn.
struct FakeDrawing {
    int framesPrepared = 0;
    std::string requested;
    // Empty means that saving works; other text is returned as the reason it failed, and no file
    // is written.
    std::string failure;

    platform::HeadlessDrawing drawing() {
        // The callbacks hold this object's address, so it has to outlive the run. Only one file
        // name is remembered: a second request before the write would replace the first.
        return {[this] { ++framesPrepared; }, [this](const std::string& file) { requested = file; },
                [this]() -> std::string {
                    if (failure.empty()) {
                        std::ofstream(requested) << "frame " << directorFrame();
                    }
                    return failure;
                }};
    }
};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines name frames 3, 3 + 0 = 3 and 3 + 2 = 5. Each file holds the director's frame number at
// the time of writing, which shows when the picture was taken.
TEST_F(HeadlessRunnerTest, ScreenshotLinesCaptureTheFrameTheyName) {
    FakeDrawing fake;
    platform::HeadlessRun what = frames(8);
    what.drawing = fake.drawing();
    const fs::path a = shots() / "a.png";
    const fs::path b = shots() / "b.png";
    const fs::path c = shots() / "c.png";
    const json report = run(what, "3 screenshot " + a.string() + "\n+0 screenshot " + b.string() +
                                      "\n+2 screenshot " + c.string() + "\n");
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(contentOf(a), "frame 3");
    EXPECT_EQ(contentOf(b), "frame 3"); // one drawing for both lines of frame 3
    EXPECT_EQ(contentOf(c), "frame 5");
    // Drawing is prepared for each of the 8 frames, not just the two with screenshots.
    EXPECT_EQ(fake.framesPrepared, 8);
}

TEST_F(HeadlessRunnerTest, ScreenshotErrorsNameTheirLines) {
    FakeDrawing fake;
    fake.failure = "disk full";
    platform::HeadlessRun what = frames(4);
    what.drawing = fake.drawing();
    const json report = run(what, "2 screenshot x.png\n");
    EXPECT_EQ(report["errors"], (json::array({"line 1: screenshot x.png: disk full"})));

    // Without a drawing the run refuses the line before its first frame.
    restart();
    const json undrawn = run({}, "# comment\n2 tap 1 1\n9 screenshot y.png\n");
    EXPECT_EQ(undrawn["errors"], (json::array({"line 3: a screenshot needs a run with --render"})));
    EXPECT_EQ(undrawn["frames"], 0);
}

} // namespace
