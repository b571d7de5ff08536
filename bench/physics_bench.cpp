/*
 * Times one frame of the shared sixty-body world per iteration, then reports its body and contact
 * counts as counters.
 */
#include "sixty_body_world.h"

#include <benchmark/benchmark.h>

namespace {

void PhysicsStepSixtyBodies(benchmark::State& state) {
    bench::SixtyBodyWorld level;
    for (auto _ : state) {
        level.frame();
    }
    state.counters["bodies"] = static_cast<double>(level.bodyCount());
    state.counters["contacts"] = static_cast<double>(level.contacts());
}
BENCHMARK(PhysicsStepSixtyBodies)->Unit(benchmark::kMicrosecond);

} // namespace
