/// One full evaluation of a shipped rule asset, with the measuring before it.
#include "core/battle_flow.h"
#include "fighters/ai/ai_info.h"
#include "fighters/ai/measurements.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "shared_fight.h"

namespace {

void Decision(benchmark::State& state) {
    // Launches the game, which the lookups below need.
    SharedFight();
    const ControlsScript& self = *Kordo::GetControlsScript(1);
    // Built once, outside the timed loop, so that only taking the measurements, setting the inputs
    // and evaluating are timed.
    InferenceSystem system = self.myInfo->aiInstructionsSet.front().aiInfo->GenerateInferenceSystem().value();
    const std::vector<std::string_view> outputs = AllOutputs();
    Measurements measurements;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const auto& [name, value] : measurements.Take(self, *self.opControlsScript, 1))
            system.SetInput(name, value);
        benchmark::DoNotOptimize(system.Evaluate(outputs, 0));
    }
    // At 100 evaluations in a 60 Hz step, one may take up to about 167 microseconds, a hundredth
    // of 16.7 ms.
    ReportStepShare(state, 100);
}

}  // namespace

BENCHMARK(Decision)->Unit(benchmark::kMicrosecond);
