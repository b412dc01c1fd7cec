/*
 * Records a fight between two scripted fighters, or replays a recording and so writes a position
 * log. Both commands work in the folder given by --data-dir and share `DeclareBattleInFolder` and
 * `Report`, which prints the path of the resulting file on success. Replays run one after another
 * in a single launched battle, and the first that fails ends the series.
 */
#include <CLI/CLI.hpp>

#include "core/battle_flow.h"
#include "netcode/flux_capacitor.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/files.h"
#include "platform/base/value_checks.h"
#include "platform/scene/time.h"
#include "sim/commands.h"
#include "sim/fight/stepped_fight.h"

namespace {

constexpr double LongestRoundSeconds = 1200;
/// A replay holds at the end of its recording within a few steps.
constexpr double ReplayMarginSeconds = 10;
/// Each replay goes one frame per step faster than the one before.
constexpr int MostReplays = 60;

std::shared_ptr<BattleOptions> DeclareBattleInFolder(CLI::App& command) {
    auto options = std::make_shared<BattleOptions>();
    options->Declare(command);
    // `Declare` must come first, as looking up an option that does not exist yet throws.
    command.get_option("--data-dir")->required()->description("The folder of the recording");
    return options;
}

/// A recording lasts as long as it is, at the speed of this replay.
bool PlayToEnd(GameDriver& driver, const FluxCapacitor& loop) {
    // Player 1's stored inputs give the length, so the replay must be loaded by now. With a step
    // of 1/60 second, 3600 frames at speed 2 get 30 + 10 = 40 seconds. The `max` keeps a speed of
    // 0 from dividing by zero.
    const double frames = static_cast<double>(loop.GetPlayerManager().player1.inputBuffer.Count());
    const double seconds = frames * Time::FixedStep() / std::max(1, loop.GetRecSpeed()) + ReplayMarginSeconds;
    if (driver.RunUntil([&] { return !loop.IsReplaying(); }, seconds)) return true;
    Log::Error("The replay of {} frames had not ended after {:.0f} seconds", frames, seconds);
    return false;
}

int Report(bool succeeded, const GameDriver& driver, std::string_view file) {
    if (succeeded) fmt::print("{}/{}\n", driver.DataFolder(), file);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Only a folder with a recording that reads whole is replayed: nothing is made in one that has none, or a bad one.
std::string RecordingProblem(const std::string& folder) {
    // Runs as an option check, before the game is launched. An empty text means that the folder is
    // accepted; the two buffers serve only to try the reading.
    const std::string recording = folder + "/" + GRecInputFrame::RecordingFile;
    if (!Files::Exists(recording)) return Expected(folder, "a folder with a recording");
    FluxPlayerInputBuffer first;
    FluxPlayerInputBuffer second;
    const std::string problem = GRecInputFrame::ReadRecording(recording, first, second);
    return problem.empty() ? "" : Expected(recording, problem);
}

}  // namespace

SimAction RecordCommand(CLI::App& command) {
    const std::shared_ptr<BattleOptions> options = DeclareBattleInFolder(command);
    return [options] {
        // Tested before the launch, so that an unusable folder is refused without playing a whole
        // fight first.
        const std::string problem = WritableFolderProblem("--data-dir", options->driver.dataFolder);
        if (!problem.empty()) return RefuseCommandLine("kordo-sim", problem);
        GameDriver driver(options->Launch());
        if (!RunToFirstRound(driver, *options)) return EXIT_FAILURE;
        for (const int player : {1, 2}) ScriptedController::Install(player, Random::FreshSeed());
        FluxCapacitor& loop = *Kordo::fluxCapacitor;
        loop.StartRecording();
        loop.DoClearRecInputFrame();
        // The outcome is not looked at: a fight that reaches the time limit is still handed to
        // `DoRec`, and that call decides success.
        driver.RunUntil([] { return Kordo::IsGameEnd; }, LongestRoundSeconds);
        return Report(loop.DoRec(), driver, GRecInputFrame::RecordingFile);
    };
}

SimAction ReplayCommand(CLI::App& command) {
    const std::shared_ptr<BattleOptions> options = DeclareBattleInFolder(command);
    const auto times = std::make_shared<int>(1);
    command.add_option("--times", *times, "How often to replay, each time one frame per step faster")
        ->check(WholeNumber(1, MostReplays));
    command.get_option("--data-dir")->check(RecordingProblem);
    return [options, times] {
        GameDriver driver(options->Launch({"debug.rounds=999"}));
        bool succeeded = RunToFirstRound(driver, *options);
        // A battle that did not start skips the loop altogether, and `Report` then gives failure
        // without a path.
        for (int replay = 0; replay < *times && succeeded; ++replay) {
            FluxCapacitor& loop = *Kordo::fluxCapacitor;
            succeeded = loop.DoReRec() && PlayToEnd(driver, loop);
        }
        return Report(succeeded, driver, GRecInputFrame::PositionLogFile);
    };
}
