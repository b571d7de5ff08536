/*
 * Steps the director frame by frame through the headless driver and checks when scenes enter,
 * leave and are freed, how a fade draws and blocks input, and what stopping or pausing the loop
 * holds back. Scenes write to a log shared by the whole test, so the order of its lines shows the
 * order of events. A scene change is asked for first and takes effect as the driver advances, so
 * each check follows an advanceFrames call.
 */
#include "core_fixture.h"

#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;
using coretest::CoreTest;

namespace {

// Notes its stage entries and exits and its death in a shared log.
class StageScene : public Scene {
public:
    static StageScene* create(std::string name, std::vector<std::string>& log) {
        auto* scene = new StageScene(std::move(name), log);
        scene->init();
        // Gives up the reference from new, so that the scene dies once the director lets go of it;
        // the "freed" lines in the log depend on this.
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        log_.push_back(name_ + " enter");
    }
    void onExit() override {
        Scene::onExit();
        log_.push_back(name_ + " exit");
    }
    ~StageScene() override { log_.push_back(name_ + " freed"); }

    // A layer that claims every touch and notes it.
    void listenForTouches() {
        Layer* layer = Layer::create();
        addChild(layer);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            log_.push_back(name_ + " touched");
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, layer);
    }

private:
    StageScene(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}
    std::string name_;
    // Written to even from the destructor, so the log has to outlive the scene.
    std::vector<std::string>& log_;
};

// The log outlives the director, which still sees its last scene leave the stage.
class StageTest : public CoreTest {
protected:
    // Must be a fixture member: TearDown destroys the director, and the scene still on stage logs
    // its exit then. A log local to the test body would already be gone.
    std::vector<std::string> log;
};

} // namespace

TEST_F(StageTest, ReplacingASceneReleasesTheOldOne) {
    runScene(StageScene::create("first", log));
    // The old scene must exit and be freed before the new one enters, so the two never share the
    // stage in a plain replacement.
    director().replaceScene(StageScene::create("second", log));
    driver().advanceFrames(1);
    EXPECT_THAT(log,
                ::testing::ElementsAre("first enter", "first exit", "first freed", "second enter"));
}

TEST_F(StageTest, AFadeEntersTheNewSceneAtItsStartAndGatesInputUntilItsEnd) {
    StageScene* first = StageScene::create("first", log);
    first->listenForTouches();
    runScene(first);
    StageScene* second = StageScene::create("second", log);
    second->listenForTouches();
    // Drops "first enter", so the checks below see only what the fade causes.
    log.clear();

    // Screens switch input off before a fade and the next set-up switches it on again.
    director().getEventDispatcher()->setEnabled(true);
    director().replaceScene(TransitionFade::create(0.5f, second, colors::white));
    driver().advanceFrames(1);
    EXPECT_THAT(log, ::testing::ElementsAre("second enter"));
    EXPECT_FALSE(director().getEventDispatcher()->isEnabled());
    EXPECT_TRUE(first->isRunning()) << "the outgoing scene leaves only when the fade ends";
    EXPECT_NE(director().getRunningScene(), second);

    driver().tap({10.0f, 10.0f});
    // With the frame above this makes 30 frames but only 29 steps of the fade, as the first merely
    // starts it; half a second needs 30 steps.
    driver().advanceFrames(29);
    EXPECT_THAT(log, ::testing::ElementsAre("second enter")) << "no touch during the fade";
    EXPECT_FALSE(director().getEventDispatcher()->isEnabled());

    driver().advanceFrames(1); // the fade's 30th step of 1/60 s after the frame it started in
    // The tap made during the fade does not turn up here either: it was dropped, not kept for
    // later.
    EXPECT_THAT(log, ::testing::ElementsAre("second enter", "first exit", "first freed"));
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(director().getEventDispatcher()->isEnabled());

    driver().tap({10.0f, 10.0f});
    driver().advanceFrames(1);
    EXPECT_EQ(log.back(), "second touched");
}

TEST_F(CoreTest, AFadeDrawsTheOldSceneUnderARisingCoverThenTheNewOneUnderAFallingOne) {
    std::vector<std::string> drawn;
    director().setRenderer(std::make_unique<coretest::RecordingRenderer>(drawn));
    // Both scenes are empty, so whatever reaches the draw log comes from the fade's cover.
    runScene(Scene::create());
    director().replaceScene(TransitionFade::create(0.5f, Scene::create(), colors::black));
    std::vector<int> cover;
    for (int frame = 0; frame < 32; ++frame) {
        drawn.clear();
        driver().advanceFrames(1);
        // "fill " is five characters long, and the rest is the cover's alpha. A frame that drew
        // nothing is noted as -1, which no alpha can be.
        cover.push_back(drawn.empty() ? -1 : std::stoi(drawn.back().substr(5)));
    }
    EXPECT_EQ(cover.front(), 0);
    // Frame 0 starts the fade and 15 steps of 1/60 s make 0.25 s, half of its length.
    EXPECT_EQ(cover[15], 255) << "fully covered at the midpoint";
    EXPECT_GT(cover[29], 0);
    EXPECT_EQ(cover[30], -1) << "the new scene alone once the fade is over";
    EXPECT_TRUE(std::is_sorted(cover.begin(), cover.begin() + 16));
    // Read backwards, skipping the two uncovered frames 31 and 30 and stopping at 15, the alphas
    // of frames 29 to 15 must rise; so forwards they fall from the midpoint on.
    EXPECT_TRUE(std::is_sorted(cover.rbegin() + 2, cover.rend() - 15));
}

TEST_F(CoreTest, AStoppedFrameLoopRunsNothingUntilStartedAgain) {
    Scene* scene = runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    int frames = 0;
    layer->schedule([&](float) { ++frames; }, "tick");
    director().stopAnimation();
    driver().advanceFrames(10);
    EXPECT_EQ(frames, 0);
    director().startAnimation();
    driver().advanceFrames(2);
    // Two frames, two calls: the ten frames that passed while stopped are not made up for.
    EXPECT_EQ(frames, 2);
}

TEST_F(StageTest, APausedDirectorStillDeliversTouchesButRunsNoCallbacks) {
    StageScene* scene = StageScene::create("scene", log);
    scene->listenForTouches();
    runScene(scene);
    int frames = 0;
    scene->schedule([&](float) { ++frames; }, "tick");
    director().pause();
    // Touches must arrive while paused, or a pause screen could not be tapped to resume.
    driver().tap({1.0f, 1.0f});
    driver().advanceFrames(3);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(log.back(), "scene touched");
    director().resume();
    driver().advanceFrames(1);
    EXPECT_EQ(frames, 1);
}

TEST_F(CoreTest, BeforeADesignResolutionTheWindowIsTheFrame) {
    // The fixture has already set a design size on its director, so a new one is needed to see the
    // state before that.
    Director::destroyInstance();
    Director* fresh = Director::getInstance();
    fresh->setOpenGLView(GLView::createWithRect("kickbounce", {0.0f, 0.0f, 800.0f, 1280.0f}));
    EXPECT_EQ(fresh->getWinSize(), Size(800.0f, 1280.0f));
    fresh->getOpenGLView()->setDesignResolutionSize(768.0f, 1024.0f, ResolutionPolicy::ExactFit);
    EXPECT_EQ(fresh->getWinSize(), Size(768.0f, 1024.0f));
    EXPECT_EQ(fresh->getVisibleSize(), Size(768.0f, 1024.0f));
    // The design size replaces the window size that is reported, but the frame itself keeps its
    // own.
    EXPECT_EQ(fresh->getOpenGLView()->getFrameSize(), Size(800.0f, 1280.0f));
}
