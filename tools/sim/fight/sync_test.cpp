/*
 * Plays one scripted fight twice and compares the state dumps after each frame. A child process
 * plays it straight and writes its dumps into a pipe, while the parent plays and undoes wrong
 * frames before a right one, then reads the child's dump for the same frame. Both take their right
 * inputs from scripts with the same seed, so that, drawing aside, the undone frames are what sets
 * the runs apart. The first difference ends the loop and makes the command fail.
 */
#include "sim/fight/sync_test.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/battle_flow.h"
#include "core/match_events.h"
#include "moves/move_info.h"
#include "netcode/flux_capacitor.h"
#include "netcode/rollback/rollback_mgr.h"
#include "netcode/rollback/spawn_snapshot.h"
#include "netcode/state_dump.h"
#include "platform/base/value_checks.h"
#include "sim/child_process.h"
#include "sim/commands.h"
#include "sim/text_pipe.h"

namespace {

constexpr int FramesBetweenRefills = 600;
/// A day of play at sixty frames a second.
constexpr int MostFrames = 60 * 60 * 60 * 24;
/// Two seconds of wrong frames: more than any connection that still plays would ask to undo.
constexpr int DeepestRollback = 120;
/// Small, for a software rasteriser.
constexpr int DrawnWidth = 320;
constexpr int DrawnHeight = 180;

// Both runs play their right frames through here, so the refills fall on the same frames (0, 600,
// 1200) and each frame takes exactly one pair from the scripts.
void PlayRightFrame(std::int64_t frame, ScriptedPair& scripts) {
    if (frame % FramesBetweenRefills == 0) SteppedFight::FillGauges();
    SteppedFight::Apply(frame, scripts.Next());
}

bool PlayStraight(const SyncTestOptions& options, TextPipe& dumps) {
    BattleOptions headless = options.battle;
    headless.driver.drawn = false;
    // The checked run reports what is wrong with the options.
    SteppedFight fight(headless, false);
    ScriptedPair scripts(options.battle.driver.seed);
    for (int frame = 0; frame < options.frames; ++frame) {
        PlayRightFrame(frame, scripts);
        // The dump is taken before Settle, as in the checked run; moving one of the two would
        // compare different moments of a frame.
        if (!dumps.Write(StateDump::Take())) return false;
        fight.Settle(frame);
    }
    return true;
}

/// As in a real match, one side's input is usually right, so that the same spawns recur.
void PlayWrongFramesAndUndo(std::int64_t firstFrame, int count, ScriptedPair right, ScriptedPair& wrong,
                            int rightSide) {
    FluxCapacitor& loop = *Kordo::fluxCapacitor;
    RollbackMgr::Ins().DoAction(RollbackMgr::SaveBase);
    loop.IsFake = true;
    loop.IsFakeGameEnd = false;
    for (int played = 0; played < count && !loop.IsFakeGameEnd; ++played) {
        InputPair inputs = wrong.Next();
        // `right` is a copy, so reading ahead here leaves the caller's script at the frame still
        // to be played. `wrong` is a reference and moves on, which gives the next rollback fresh
        // inputs. With -1 for `rightSide`, both sides stay wrong.
        if (rightSide >= 0) inputs[rightSide] = right.Next()[rightSide];
        SteppedFight::Apply(firstFrame + played, inputs);
    }
    loop.IsFake = false;
    RollbackMgr::Ins().DoAction(RollbackMgr::RestoreBase);
}

void CountActivity(const Tracked& owner, SyncTestResult& result) {
    Kordo::OnMove.Subscribe(&owner, [&result](Kordo::MoveArg move, Kordo::CharacterArg) {
        // Wrong frames run through the same fight, so without the IsFake check undone moves would
        // count as played.
        if (move && !Kordo::fluxCapacitor->IsFake) result.moves.insert(move->moveName);
    });
    Kordo::OnHit.Subscribe(&owner, [&result](const HitBox*, Kordo::MoveArg, Kordo::CharacterArg) {
        if (!Kordo::fluxCapacitor->IsFake) ++result.hits;
    });
}

}  // namespace

SyncTestResult RunSyncTest(const SyncTestOptions& options) {
    TextPipe dumps;
    // The child starts before the parent launches its game, since a process has one driver in its
    // life. The parent then closes its own writing end; while that stayed open, a read after the
    // child's end would wait instead of finding the end of the pipe.
    const ChildProcess straightRun([&] { return PlayStraight(options, dumps); });
    dumps.CloseWritingEnd();

    SteppedFight fight(options.battle);
    FluxCapacitor& loop = *Kordo::fluxCapacitor;
    const std::uint64_t seed = options.battle.driver.seed;
    ScriptedPair right(seed);
    ScriptedPair wrong(~seed);
    Random random(seed);
    SyncTestResult result;
    const Tracked listener;
    CountActivity(listener, result);

    for (int frame = 0; frame < options.frames && !result.difference; ++frame) {
        // Online, rollback lasts from a round's cast to its end.
        loop.IsUseRollback = !Kordo::IsGameEnd;
        if (loop.IsUseRollback) {
            // The upper bounds are exclusive: a depth of 8 gives 1 to 8 wrong frames, and
            // Range(-1, 2) gives -1, 0 or 1 for the side whose input is right.
            const int count = random.Range(1, options.depth + 1);
            PlayWrongFramesAndUndo(frame, count, right, wrong, random.Range(-1, 2));
            if (options.afterRestore) options.afterRestore();
            ++result.rollbacks;
        }
        PlayRightFrame(frame, right);
        RetireOneSpawnedObject(false);

        const std::optional<std::string> expected = dumps.Read();
        const std::optional<std::string> difference =
            expected ? StateDump::FirstDifference(*expected, StateDump::Take()) : "the straight run has ended";
        if (difference) result.difference = fmt::format("frame {}: {}", frame, *difference);
        fight.Settle(frame);
    }
    return result;
}

SimAction SyncTestCommand(CLI::App& command) {
    // Parsing fills these options after this function has returned, so the action shares ownership
    // of them.
    const auto options = std::make_shared<SyncTestOptions>();
    options->battle.Declare(command);
    options->battle.driver.width = DrawnWidth;
    options->battle.driver.height = DrawnHeight;
    command.add_option("--frames", options->frames, "How many frames to play")->check(WholeNumber(1, MostFrames));
    command.add_option("--depth", options->depth, "The most wrong frames in a row")
        ->check(WholeNumber(1, DeepestRollback));
    command.add_flag("--drawn", options->battle.driver.drawn, "Draws the checked run; the straight one stays headless");
    return [options] {
        const SyncTestResult result = RunSyncTest(*options);
        if (result.difference) {
            fmt::print(stderr, "The runs differ at {}\n", *result.difference);
            return EXIT_FAILURE;
        }
        const nlohmann::ordered_json line = {{"frames", options->frames},
                                             {"rollbacks", result.rollbacks},
                                             {"hits", result.hits},
                                             {"moves", result.moves}};
        fmt::print("{}\n", line.dump());
        return EXIT_SUCCESS;
    };
}
