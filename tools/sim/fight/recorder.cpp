#include <CLI/CLI.hpp>

#include "core/battle_flow.h"
#include "netcode/flux_capacitor.h"
#include "sim/commands.h"
#include "sim/fight/stepped_fight.h"

namespace {

constexpr double LongestRoundSeconds = 1200;

std::shared_ptr<BattleOptions> DeclareBattleInFolder(CLI::App& command) {
    auto options = std::make_shared<BattleOptions>();
    options->Declare(command);
    command.get_option("--data-dir")->required()->description("The folder of the recording");
    return options;
}

int Report(bool succeeded, const GameDriver& driver, std::string_view file) {
    if (succeeded) fmt::print("{}/{}\n", driver.DataFolder(), file);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

SimAction RecordCommand(CLI::App& command) {
    const std::shared_ptr<BattleOptions> options = DeclareBattleInFolder(command);
    return [options] {
        GameDriver driver(options->Launch());
        if (!RunToFirstRound(driver)) return EXIT_FAILURE;
        for (const int player : {1, 2}) ScriptedController::Install(player, Random::FreshSeed());
        FluxCapacitor& loop = *Kordo::fluxCapacitor;
        loop.IsHasRecord = true;
        loop.DoClearRecInputFrame();
        driver.RunUntil([] { return Kordo::IsGameEnd; }, LongestRoundSeconds);
        return Report(loop.DoRec(), driver, GRecInputFrame::RecordingFile);
    };
}

SimAction ReplayCommand(CLI::App& command) {
    const std::shared_ptr<BattleOptions> options = DeclareBattleInFolder(command);
    const auto times = std::make_shared<int>(1);
    command.add_option("--times", *times, "How often to replay, each time one frame per step faster")
        ->check(CLI::PositiveNumber);
    return [options, times] {
        GameDriver driver(options->Launch({"debug.rounds=999"}));
        bool succeeded = RunToFirstRound(driver);
        for (int replay = 0; replay < *times && succeeded; ++replay) {
            FluxCapacitor& loop = *Kordo::fluxCapacitor;
            succeeded = loop.DoReRec() && driver.RunUntil([&] { return !loop.IsPlayRecording; }, LongestRoundSeconds);
        }
        return Report(succeeded, driver, GRecInputFrame::PositionLogFile);
    };
}
