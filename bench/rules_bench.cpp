// One frame of play with the ball in flight: the per-frame rules, every running action, the
// physics step with its contacts and the trail. It must stay far below the 16 ms of a frame.

#include "bench_support.h"

#include "play/Game.h"
#include "shell/SharedValues.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/headless/HeadlessDriver.h"

#include <benchmark/benchmark.h>

namespace {

// The bench stage with one level's attempt on it.
class FlightStage {
public:
    // A fresh attempt at the level with the ball just shot.
    void shootLevel(int level) {
        WhichLevel = level;
        engine::Scene* scene = Game::createScene();
        game_ = dynamic_cast<Game*>(scene->getChildren().front());
        stage_.show(scene);
        driver().tap(game_->convertToWorldSpace(game_->ball->getPosition()));
        driver().advanceFrames(1);
    }

    // The attempt has ended once its layer is no longer the one on show.
    bool inFlight() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running != nullptr && !running->getChildren().empty() &&
               running->getChildren().front() == game_ && game_->ballShot && !game_->ballLost;
    }

    platform::HeadlessDriver& driver() { return stage_.driver(); }

private:
    bench::BenchStage stage_{"kb-rules-bench"};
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
