/*
 * Keeps at most one evaluation running: Begin joins the last worker before it touches the shared
 * fields, and Evaluate stores the output before it raises `done`.
 */
#include "fighters/ai/inference_system_thread.h"

void InferenceSystemThread::SetInputs(std::span<const std::pair<std::string_view, float>> values) {
    for (const auto& [name, value] : values) SetInput(name, value);
}

void InferenceSystemThread::SyncCalculateOutputs(Outputs outputs) {
    Begin(std::move(outputs));
    Evaluate();
}

void InferenceSystemThread::AsyncCalculateOutputs(Outputs outputs) {
    Begin(std::move(outputs));
    worker = std::jthread([this] { Evaluate(); });
}

void InferenceSystemThread::Wait() {
    if (worker.joinable()) worker.join();
}

void InferenceSystemThread::Begin(Outputs outputs) {
    Wait();
    done = false;
    output.reset();
    // These are views, so the names' text has to outlive the evaluation.
    requestedOutputs = std::move(outputs);
}

void InferenceSystemThread::Evaluate() {
    output = inferenceEngine.Evaluate(requestedOutputs, defaultValue);
    done = true;
}
