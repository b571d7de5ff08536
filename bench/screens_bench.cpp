// The level selection builds all 150 buttons with their labels and 900 stars at once (about
// 1,200 nodes) and must be ready well inside the fade that brings it in; once built, a frame of
// it must cost next to nothing.

#include "screens/LevelScreen.h"
#include "screens/ScreenExit.h"
#include "shell/SharedValues.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The headless director as start-up leaves it, with the progress store on disk as in the game.
class MenuStage {
public:
    MenuStage()
        : scratch_(std::filesystem::temp_directory_path() /
                   ("kb-screens-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(scratch_);
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR);
        files->setWritablePath(scratch_.string() + "/");
        director->setFileSystem(std::move(files));
        driver_ = std::make_unique<platform::HeadlessDriver>();
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
        director->setAudio(std::make_unique<engine::RecordingAudioEngine>());
        isIphone = true;
        I5Width = 168.0f;
        LevelCount = 0;
    }
    ~MenuStage() {
        driver_.reset();
        engine::Director::destroyInstance();
        std::filesystem::remove_all(scratch_);
    }
    MenuStage(const MenuStage&) = delete;
    MenuStage& operator=(const MenuStage&) = delete;

    platform::HeadlessDriver& driver() { return *driver_; }

private:
    std::filesystem::path scratch_;
    std::unique_ptr<platform::HeadlessDriver> driver_;
};

// Arg 1: as the title screen leaves it, with the texture and font caches emptied; arg 0: with
// the images and the font already loaded.
void BM_BuildLevelSelection(benchmark::State& state) {
    MenuStage stage;
    const bool cold = state.range(0) != 0;
    engine::AutoreleasePool& pool = engine::Director::getInstance()->getAutoreleasePool();
    LevelScreen::createScene();
    pool.clear();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            EmptyTextureCache();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(LevelScreen::createScene());
        state.PauseTiming();
        pool.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLevelSelection)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FrameOfLevelSelection(benchmark::State& state) {
    MenuStage stage;
    engine::Director::getInstance()->runWithScene(LevelScreen::createScene());
    stage.driver().advanceFrames(2);
    for (auto _ : state) {
        stage.driver().advanceFrames(1);
    }
}
BENCHMARK(BM_FrameOfLevelSelection)->Unit(benchmark::kMicrosecond);

} // namespace
