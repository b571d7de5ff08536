// The play scene must be built well inside one frame (about 150 nodes and 30 bodies), and one
// frame of a built level must leave the rules most of their 16 ms.

#include "bench_support.h"

#include "play/Game.h"
#include "shell/SharedValues.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildPlayScene(benchmark::State& state) {
    bench::BenchStage stage("kb-play-bench");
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
    bench::BenchStage stage("kb-play-bench");
    WhichLevel = 150;
    engine::Director* director = engine::Director::getInstance();
    const auto startAttempt = [&] {
        engine::Scene* scene = Game::createScene();
        stage.show(scene);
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
