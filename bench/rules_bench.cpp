// One frame of play with the ball in flight: the per-frame rules, every running action, the
// physics step with its contacts and the trail. It must stay far below the 16 ms of a frame.

#include "play/Game.h"
#include "shell/SharedValues.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/headless/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The headless director on a wide landscape frame, with a store of its own.
class FlightStage {
public:
    FlightStage() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kb-rules-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch directory");
        }
        scratch_ = pattern;
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR);
        files->setWritablePath(scratch_.string());
        director->setFileSystem(std::move(files));
        driver_ = std::make_unique<platform::HeadlessDriver>();
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
        director->setAudio(std::make_unique<engine::RecordingAudioEngine>());
        isIphone = true;
        I5Width = 168.0f;
    }
    ~FlightStage() {
        driver_.reset();
        engine::Director::destroyInstance();
        std::error_code error;
        std::filesystem::remove_all(scratch_, error);
    }
    FlightStage(const FlightStage&) = delete;
    FlightStage& operator=(const FlightStage&) = delete;

    // A fresh attempt at the level with the ball just shot.
    void shootLevel(int level) {
        WhichLevel = level;
        engine::Scene* scene = Game::createScene();
        game_ = dynamic_cast<Game*>(scene->getChildren().front());
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene() == nullptr) {
            director->runWithScene(scene);
        } else {
            director->replaceScene(scene);
        }
        driver_->advanceFrames(2);
        driver_->tap(game_->convertToWorldSpace(game_->ball->getPosition()));
        driver_->advanceFrames(1);
    }

    // The attempt has ended once its layer is no longer the one on show.
    bool inFlight() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running != nullptr && !running->getChildren().empty() &&
               running->getChildren().front() == game_ && game_->ballShot && !game_->ballLost;
    }

    platform::HeadlessDriver& driver() { return *driver_; }

private:
    std::filesystem::path scratch_;
    std::unique_ptr<platform::HeadlessDriver> driver_;
    Game* game_ = nullptr;
};

void BM_FrameInFlightLevel150(benchmark::State& state) {
    FlightStage stage;
    stage.shootLevel(150);
    for (auto _ : state) {
        if (!stage.inFlight()) {
            state.PauseTiming();
            stage.shootLevel(150);
            state.ResumeTiming();
        }
        stage.driver().advanceFrames(1);
    }
}
BENCHMARK(BM_FrameInFlightLevel150)->Unit(benchmark::kMicrosecond);

} // namespace
