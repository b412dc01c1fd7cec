/// The cost of a simulated frame and of a rollback.
#include <benchmark/benchmark.h>

#include "core/battle_flow.h"
#include "netcode/flux_capacitor.h"
#include "netcode/rollback/rollback_mgr.h"
#include "netcode/rollback/spawn_snapshot.h"
#include "shared_fight.h"
#include "sim/loop_access.h"

namespace {

constexpr int LongestRecording = 1800;
/// The announcement, in which nobody can act.
constexpr int UnmeasuredFrames = 150;
constexpr int RollbackDepth = 8;

/// The inputs of a busy round, short of its end.
const std::vector<InputPair>& BusyRound() {
    // Recorded at the first call only, which restarts the shared fight and leaves it at the
    // recording's end.
    static const std::vector<InputPair> recording = [] {
        SteppedFight& fight = SharedFight();
        SteppedFight::Restart();
        ScriptedPair scripts(1);
        std::vector<InputPair> inputs;
        for (int frame = 0; frame < LongestRecording && !Kordo::IsGameEnd; ++frame) {
            SteppedFight::Apply(frame, inputs.emplace_back(scripts.Next()));
            fight.Settle(frame);
        }
        // Drops the last input, which may have ended the round, so that a replay stops short of
        // the end.
        inputs.pop_back();
        return inputs;
    }();
    return recording;
}

void PlayFrames(int first, int count) {
    for (int frame = first; frame < first + count; ++frame) SteppedFight::Apply(frame, BusyRound()[frame]);
}

int StartRound(bool usesRollback) {
    // Has to come first: a first recording from within PlayFrames would play the whole round in
    // the middle of this setup.
    BusyRound();
    FluxCapacitorTestAccess::IsUseRollback() = usesRollback;
    SteppedFight::Restart();
    PlayFrames(0, UnmeasuredFrames);
    SharedFight().Settle(UnmeasuredFrames - 1);
    return UnmeasuredFrames;
}

void Frame(benchmark::State& state) {
    int frame = StartRound(false);
    for ([[maybe_unused]] const auto iteration : state) {
        PlayFrames(frame, 1);
        if (++frame < std::ssize(BusyRound())) continue;
        state.PauseTiming();
        frame = StartRound(false);
        state.ResumeTiming();
    }
    ReportStepShare(state, 250);
}

/// One step of a peer that mispredicts every time: it restores, plays one frame for good and seven as a prediction.
void Rollback8(benchmark::State& state) {
    RollbackMgr& rollback = RollbackMgr::Ins();
    int frame = StartRound(true);
    // Each iteration begins by restoring, so a base has to exist before the first.
    rollback.DoAction(RollbackMgr::SaveBase);
    for ([[maybe_unused]] const auto iteration : state) {
        rollback.DoAction(RollbackMgr::RestoreBase);
        PlayFrames(frame, 1);
        // The base moves on one frame an iteration: with `frame` at 150 it is saved after 150, 151
        // to 157 are predicted, and the next iteration restores it and plays 151 again.
        rollback.DoAction(RollbackMgr::SaveBase);
        PlayFrames(frame + 1, RollbackDepth - 1);
        rollback.DoAction(RollbackMgr::SaveAhead);
        RetireOneSpawnedObject(true);
        // The next step plays up to `frame + 7`, which must be an index in the recording: with
        // 1799 inputs the last step starts at 1791.
        if (++frame + RollbackDepth <= std::ssize(BusyRound())) continue;
        state.PauseTiming();
        frame = StartRound(true);
        rollback.DoAction(RollbackMgr::SaveBase);
        state.ResumeTiming();
    }
    ReportStepShare(state, 16);
}

}  // namespace

BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rollback8)->Unit(benchmark::kMicrosecond);
