#include <CLI/CLI.hpp>

#include "sim/commands.h"

namespace {

constexpr struct {
    const char* name;
    const char* summary;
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Runs Kordo on a virtual clock with scripted devices.", "kordo-sim");
    program.require_subcommand(1);
    std::map<std::string, SimAction> actions;
    for (const auto& command : Commands) {
        actions[command.name] = command.declare(*program.add_subcommand(command.name, command.summary));
    }
    CLI11_PARSE(program, argc, argv);
    return actions[program.get_subcommands().front()->get_name()]();
}
