/// What the fight benchmarks share. A process can launch the game only once.
#pragma once

#include <benchmark/benchmark.h>

#include "sim/fight/stepped_fight.h"

/// Oriwen against Ilmara, the costliest pairing in the sync test. Launched at the first call, and left to the end of
/// the process.
inline SteppedFight& SharedFight() {
    static SteppedFight& fight = *new SteppedFight({.p1 = 6, .p2 = 9});
    return fight;
}

/// Reports how many iterations fit into one 60 Hz step, which is how the targets are stated.
inline void ReportStepShare(benchmark::State& state, int target) {
    state.SetLabel("target: perStep at least " + std::to_string(target));
    constexpr double StepsPerSecond = 60;
    state.counters["perStep"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / StepsPerSecond, benchmark::Counter::kIsRate);
}
