/// The commands of kordo-sim. Each declares its options on its own subcommand and gives what runs it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}
struct DriverOptions;

/// Gives the program's exit status.
using SimAction = std::function<int()>;

SimAction TourCommand(CLI::App& command);

SimAction MatchCommand(CLI::App& command);
SimAction SyncTestCommand(CLI::App& command);
SimAction OnlineCommand(CLI::App& command);
SimAction RecordCommand(CLI::App& command);
SimAction ReplayCommand(CLI::App& command);

SimAction MonkeyCommand(CLI::App& command);
SimAction AttackCommand(CLI::App& command);

/// Declares --profile, --seed, --set and --data-dir.
void AddDriverOptions(CLI::App& command, DriverOptions& options);

/// Makes the folder that a command is to write in, and tries a file there: empty when one can be written, otherwise
/// "OPTION: FOLDER: expected ...".
std::string WritableFolderProblem(std::string_view option, const std::string& folder);
