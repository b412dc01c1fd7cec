/// Runs an inference system's evaluations, on the calling thread or on a worker. Until Done, only Done and Wait may be
/// used.
#pragma once

#include <atomic>
#include <thread>

#include "platform/fuzzy/inference_system.h"

class InferenceSystemThread {
public:
    using Outputs = std::vector<std::string_view>;

    InferenceSystemThread(InferenceSystem system, float defaultValue)
        : inferenceEngine(std::move(system)), defaultValue(defaultValue) {}

    /// The rating of an output on which no rule fires.
    float DefaultValue() const { return defaultValue; }
    bool Done() const { return done; }
    /// Nothing before the first evaluation.
    const std::optional<InferenceSystem::Ratings>& Output() const { return output; }

    /// Variables never change, so these may be read at any time.
    const LinguisticVariable* GetInputVariable(std::string_view name) const {
        return inferenceEngine.GetInputVariable(name);
    }
    void SetInput(std::string_view name, float value) { inferenceEngine.SetInput(name, value); }
    void SetInputs(std::span<const std::pair<std::string_view, float>> values);

    void SyncCalculateOutputs(Outputs outputs);
    void AsyncCalculateOutputs(Outputs outputs);
    /// Until the worker is done. Destruction waits too.
    void Wait();

private:
    void Begin(Outputs outputs);
    void Evaluate();

    InferenceSystem inferenceEngine;
    const float defaultValue;
    Outputs requestedOutputs;
    std::optional<InferenceSystem::Ratings> output;
    /// Written last, so whoever sees it set also sees the output.
    std::atomic<bool> done = true;
    std::jthread worker;
};
