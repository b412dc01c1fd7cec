/*
 * Runs an online match as a set of processes and turns their reports into a verdict.
 * PlayOnlineMatch starts the server, then the relay that points at it, then one child per
 * participant, and reads a testimony from each child's pipe before comparing them. OnlineCommand
 * declares the options, checks the ones that depend on each other, and prints the verdict as a
 * line of JSON. The exit code is a success only if no frame differed and none of the comparison
 * counts is zero.
 */
#include "sim/online/online_match.h"

#include <CLI/CLI.hpp>
#include <list>
#include <nlohmann/json.hpp>

#include "online/network_mgr.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/value_checks.h"
#include "sim/commands.h"
#include "sim/online/participant.h"
#include "sim/server_process.h"
#include "sim/text_pipe.h"

namespace {

constexpr int LastChampion = 9;
/// Bounds that no test of a network needs to go past, so that a slip of a finger cannot stall a run for hours.
constexpr int LongestDelayMilliseconds = 10'000;
constexpr double LongestStallSeconds = 600;
constexpr double HighestRate = 1000;
constexpr double LongestRoundSeconds = 9999;
constexpr int MostBattles = 100;

// The loop has no exit, so the relay's process runs until it is ended from outside.
bool PumpForEver(LossyRelay& relay) {
    while (true) relay.Pump();
}

void DeclareOptions(CLI::App& command, OnlineMatchOptions& options) {
    // Bounds --spectators and --late one at a time. Their sum is checked when the command runs,
    // once both are known.
    const ValueCheck spectatorCount = WholeNumber(0, NetworkMgr::MaxPlayerCount - NetworkMgr::FighterCount);
    options.battle.Declare(command);
    // The boss is in no selection grid.
    for (const char* side : {"--p1", "--p2"}) command.get_option(side)->check(WholeNumber(0, LastChampion));
    // The battle's own declaration brings these two along, but here the stage comes from the
    // selection screen and each participant's launch clears the data folder.
    command.remove_option(command.get_option("--stage"));
    command.remove_option(command.get_option("--data-dir"));
    command.add_option("--delay", options.network.delay, "Milliseconds from one peer to another")
        ->check(WholeNumber(0, LongestDelayMilliseconds));
    command.add_option("--jitter", options.network.jitter, "By how many milliseconds that varies either way")
        ->check(WholeNumber(0, LongestDelayMilliseconds));
    command.add_option("--loss", options.network.loss, "Percent of the packets that are lost")->check(Number(0, 100));
    command.add_option("--spectators", options.spectators, "Spectators from the start")->check(spectatorCount);
    command.add_option("--late", options.lateSpectators, "Spectators who join in mid-round")->check(spectatorCount);
    command.add_option("--stall", options.stall, "Seconds for which the second fighter stands still once")
        ->check(Number(0, LongestStallSeconds));
    command.add_option("--rates", options.rates, "The participants' drawing rates, in turn")
        ->check(Number(0, HighestRate, true));
    command.add_option("--rounds", options.rounds, "Best of this many")->check(OneOf({"1", "3", "5", "7"}));
    command.add_option("--timer", options.timer, "Seconds per round")->check(Number(0, LongestRoundSeconds, true));
    command.add_option("--battles", options.battles, "The first battle and its rematches")
        ->check(WholeNumber(1, MostBattles));
    command.add_option("--dumps", options.dumpFolder, "Writes every participant's dump of every frame there")
        ->check(ExistingFolder());
}

}  // namespace

std::optional<Verdict> PlayOnlineMatch(const OnlineMatchOptions& options) {
    // OnlineCommand has refused such a number already; this covers callers who fill in the options
    // themselves.
    if (options.Participants() > NetworkMgr::MaxPlayerCount) {
        Log::Error("A room holds {} participants", NetworkMgr::MaxPlayerCount);
        return std::nullopt;
    }
    // The server has to be started before the game or any thread. Locals are destroyed in reverse
    // order, so the participants go first, then the relay's process, and the server last.
    const ServerProcess server;
    if (server.Port() == 0) return std::nullopt;
    // The front socket is bound here, before the child exists, so that this process can read the
    // port while the child does the pumping.
    LossyRelay relay(server.Port(), options.network, options.battle.driver.seed);
    const ChildProcess relaying([&] { return PumpForEver(relay); });

    // Logins go straight to the server, and the rooms of the first region through the relay.
    ParticipantPlace place{0,
                           {server.Setting(), fmt::format("server.regions.asia=127.0.0.1:{}", relay.Port())},
                           server.dataFolder.path + "/round"};
    // A list leaves its elements where they are as it grows, so the references to earlier reports
    // stay valid.
    std::list<TextPipe> reports;
    std::list<ChildProcess> participants;
    // The place is shared by the loop and changed only in its index. Each child works with the
    // index as it was when that child started.
    for (; place.index < options.Participants(); ++place.index) {
        TextPipe& report = reports.emplace_back();
        participants.emplace_back([&] {
            Participate(options, place, report);
            return false;
        });
        // A pipe ends for its reader only when no process holds the writing end. Closing it before
        // the next child starts also keeps later children from inheriting it, so a participant who
        // fails cannot leave the reader waiting.
        report.CloseWritingEnd();
    }

    std::vector<Testimony> testimonies;
    for (TextPipe& report : reports) {
        const std::optional<std::string> text = report.Read();
        // One missing report fails the whole match, since the others cannot be compared with it.
        if (!text) return std::nullopt;
        testimonies.push_back(Testimony::FromText(*text));
    }
    return Compare(testimonies);
}

SimAction OnlineCommand(CLI::App& command) {
    // The parser keeps references to these fields and fills them in after this function has
    // returned, so the action shares ownership of them.
    const auto options = std::make_shared<OnlineMatchOptions>();
    DeclareOptions(command, *options);
    return [options] {
        const int roomForLate = NetworkMgr::MaxPlayerCount - NetworkMgr::FighterCount - options->spectators;
        if (options->lateSpectators > roomForLate) {
            return RefuseCommandLine("kordo-sim", OptionProblem("--late", std::to_string(options->lateSpectators),
                                                                fmt::format("at most {} beside --spectators {}",
                                                                            roomForLate, options->spectators)));
        }
        const std::optional<Verdict> verdict = PlayOnlineMatch(*options);
        if (!verdict) return EXIT_FAILURE;
        for (const std::string& complaint : verdict->complaints) Log::Error("{}", complaint);
        const nlohmann::ordered_json line = {{"frames", verdict->frames},
                                             {"rollbacks", verdict->rollbacks},
                                             {"mismatches", verdict->mismatches},
                                             {"framesCompared", verdict->framesCompared}};
        fmt::print("{}\n", line.dump());
        // A zero count means that a comparison covered no frame, and an absence of mismatches
        // would then prove nothing.
        const bool sawAll = std::count(verdict->framesCompared.begin(), verdict->framesCompared.end(), 0) == 0;
        return verdict->mismatches == 0 && sawAll ? EXIT_SUCCESS : EXIT_FAILURE;
    };
}
