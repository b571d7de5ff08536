// The play scene must be built well inside one frame (about 150 nodes and 30 bodies), and one
// frame of a built level must leave the rules most of their 16 ms.

#include "play/Game.h"
#include "shell/SharedValues.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The headless director as start-up leaves it on a wide landscape frame.
class PlayStage {
public:
    PlayStage() {
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        director->setFileSystem(std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR));
        driver_ = std::make_unique<platform::HeadlessDriver>();
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
        director->setAudio(std::make_unique<engine::RecordingAudioEngine>());
        isIphone = true;
        I5Width = 168.0f;
    }
    ~PlayStage() {
        driver_.reset();
        engine::Director::destroyInstance();
    }
    PlayStage(const PlayStage&) = delete;
    PlayStage& operator=(const PlayStage&) = delete;

    platform::HeadlessDriver& driver() { return *driver_; }

private:
    std::unique_ptr<platform::HeadlessDriver> driver_;
};

void BM_BuildPlayScene(benchmark::State& state) {
    PlayStage stage;
    WhichLevel = static_cast<int>(state.range(0));
    engine::AutoreleasePool& pool = engine::Director::getInstance()->getAutoreleasePool();
    // The first build loads the images; every attempt after it finds them in the cache.
    Game::createScene();
    pool.clear();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game::createScene());
        state.PauseTiming();
        pool.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPlayScene)->Arg(1)->Arg(150)->Unit(benchmark::kMicrosecond);

// The level's swinging gear reaches the resting ball within seconds and the lose pop-up
// follows, so a new attempt starts whenever the play scene has gone.
void BM_FrameOfLevel150(benchmark::State& state) {
    PlayStage stage;
    WhichLevel = 150;
    engine::Director* director = engine::Director::getInstance();
    const auto startAttempt = [&] {
        engine::Scene* scene = Game::createScene();
        if (director->getRunningScene() == nullptr) {
            director->runWithScene(scene);
        } else {
            director->replaceScene(scene);
        }
        stage.driver().advanceFrames(2);
        return scene;
    };
    engine::Scene* attempt = startAttempt();
    for (auto _ : state) {
        if (director->getRunningScene() != attempt) {
            state.PauseTiming();
            attempt = startAttempt();
            state.ResumeTiming();
        }
        stage.driver().advanceFrames(1);
    }
}
BENCHMARK(BM_FrameOfLevel150)->Unit(benchmark::kMicrosecond);

} // namespace
