/*
 * Turns the command line into one simulator run. Each entry of the table adds its options to a
 * subcommand of its own and returns the action to run later. Once parsing has filled those
 * options, the action of the chosen subcommand runs, and its result is the exit code.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "platform/base/command_line_mistakes.h"
#include "platform/base/value_checks.h"
#include "sim/commands.h"

namespace {

constexpr struct {
    const char* name;
    const char* summary;
    // Called for every command at each start, whichever is chosen, so it should do no more than
    // declare options; the work belongs in the action that it returns.
    SimAction (*declare)(CLI::App&);
} Commands[] = {
    {"tour", "Write a picture of every screen, fighter and stage", TourCommand},

    {"match", "Play computer against computer to the end, and print the result", MatchCommand},
    {"synctest", "Check that undoing wrong frames leaves a fight exactly as it was", SyncTestCommand},
    {"online", "Play an online match between processes through a lossy relay, and compare what all saw", OnlineCommand},
    {"record", "Play a scripted round and write its inputs into the data folder", RecordCommand},
    {"replay", "Replay the data folder's recording and log the positions of every frame", ReplayCommand},

    {"monkey", "Press random keys, buttons and places from the launch on", MonkeyCommand},
    {"attack", "Attack a server on this machine while honest players play, and print how they fared", AttackCommand},
};

/// The first word must be a command, unless it asks for the help.
std::string CommandProblem(int argc, char** argv) {
    // With no argument the word is empty, matches no command and is refused like a misspelt one.
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "-h" || first == "--help") return "";
    if (std::any_of(std::begin(Commands), std::end(Commands),
                    [&](const auto& command) { return first == command.name; }))
        return "";
    std::vector<std::string> names;
    for (const auto& command : Commands) names.emplace_back(command.name);
    return Expected(first, fmt::format("a command: {}", fmt::join(names, ", ")));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Runs Kordo on a virtual clock with scripted devices.", "kordo-sim");
    program.require_subcommand(1);
    TellMistakesInOneLine(program, "kordo-sim");
    std::map<std::string, SimAction> actions;
    for (const auto& command : Commands) {
        actions[command.name] = command.declare(*program.add_subcommand(command.name, command.summary));
    }
    // This comes before the parser, so that a wrong first word is answered with the list of
    // commands.
    if (const std::string problem = CommandProblem(argc, argv); !problem.empty()) {
        return RefuseCommandLine("kordo-sim", problem);
    }
    // The macro returns from main on a mistake or a request for help.
    CLI11_PARSE(program, argc, argv);
    // Exactly one subcommand is required, so after a successful parse there is a front one.
    return actions[program.get_subcommands().front()->get_name()]();
}
