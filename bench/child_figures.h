/// For the benchmarks that launch a game of their own. A process can launch the game only once, and has to start its
/// children before it does, so these come before the benchmarks that share one. They run in file order.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/base/files.h"
#include "platform/base/temp_folder.h"
#include "sim/child_process.h"

/// Runs `figures` once in a process of its own, and labels the benchmark with what it gave. Empty figures fail it.
inline void LabelWithChildFigures(benchmark::State& state, const std::function<std::string()>& figures,
                                  const char* failure) {
    const TempFolder folder;
    const std::string report = folder.path + "/report";
    for ([[maybe_unused]] const auto iteration : state)
        RunInChild([&report, &figures] { return Files::Replace(report, figures()); });
    const std::string text = Files::Read(report).value_or("");
    if (text.empty()) return state.SkipWithError(failure);
    state.SetLabel(text);
}
