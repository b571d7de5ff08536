// The solver on levels of each range: every record of levels 2 to 40 is to be solved within 5 s
// on one core, and of levels 42 to 75 within 10 s. Each level is solved once per repetition.

#include "LevelRun.h"
#include "Solver.h"

#include "play/levels/LevelLayout.h"

#include <benchmark/benchmark.h>

namespace {

leveltools::LevelStage& stage() {
    static leveltools::LevelStage shared(KB_ASSETS_DIR);
    return shared;
}

void BM_SolveLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const LevelLayout* layout = findLevelLayout(level);
    if (layout == nullptr) {
        state.SkipWithError("the level has no record");
        return;
    }
    int runs = 0;
    bool solved = true;
    for (auto _ : state) {
        leveltools::SolveRequest request;
        request.level = level;
        request.layout = layout;
        const leveltools::SolveResult result = leveltools::solve(stage(), request);
        runs = result.runs;
        solved = solved && result.solution.has_value();
    }
    state.counters["attempts_played"] = runs;
    state.counters["solved"] = solved ? 1 : 0;
}
// The hardest of levels 2 to 40 by the table, and levels of the gear range.
BENCHMARK(BM_SolveLevel)
    ->Arg(22)
    ->Arg(33)
    ->Arg(40)
    ->Arg(47)
    ->Arg(60)
    ->Arg(75)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
