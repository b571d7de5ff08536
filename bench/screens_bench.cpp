// The level selection builds all 150 buttons with their labels and 900 stars at once (about
// 1,200 nodes) and must be ready well inside the fade that brings it in; once built, a frame of
// it must cost next to nothing.

#include "bench_support.h"

#include "screens/LevelScreen.h"
#include "screens/ScreenExit.h"

#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// Arg 1: as the title screen leaves it, with the texture and font caches emptied and the
// images it had decoded ahead for the level selection; arg 0: with the images and the font
// already loaded.
void BM_BuildLevelSelection(benchmark::State& state) {
    bench::BenchStage stage("kb-screens-bench");
    const bool cold = state.range(0) != 0;
    engine::Director* director = engine::Director::getInstance();
    engine::AutoreleasePool& pool = director->getAutoreleasePool();
    LevelScreen::createScene();
    pool.clear();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            EmptyTextureCache();
            LevelScreen::decodeImagesAhead();
            director->getTextureCache()->waitForDecodesAhead();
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
    bench::BenchStage stage("kb-screens-bench");
    stage.show(LevelScreen::createScene());
    for (auto _ : state) {
        stage.driver().advanceFrames(1);
    }
}
BENCHMARK(BM_FrameOfLevelSelection)->Unit(benchmark::kMicrosecond);

} // namespace
