/*
 * Holds what several commands share: the options that fill a `DriverOptions`, and a test of a
 * folder by really writing in it. The parser writes through references, so the struct must outlive
 * the parse.
 */
#include "sim/commands.h"

#include <stdlib.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/setting_checks.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/value_checks.h"
#include "sim/game_driver.h"

void AddDriverOptions(CLI::App& command, DriverOptions& options) {
    // The dereference relies on the check below, which runs before this callback and stops other
    // names.
    const auto setProfile = [&options](const std::string& name) { options.profile = *ParseProfile(name); };
    command.add_option_function<std::string>("--profile", setProfile, "The kind of machine to behave as")
        ->check(OneOf({"desktop", "touch", "console"}));
    command.add_option("--seed", options.seed, "Seeds everything that is random")->check(UnsignedNumber64());
    command.add_option("--set", options.settings, "Overrides a deployment setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(SettingProblem);
    command.add_option("--data-dir", options.dataFolder, "The data folder; by default a fresh one")
        ->check(FolderPath());
}

std::string WritableFolderProblem(std::string_view option, const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string trial = folder + "/.trial-XXXXXX";
    // `mkstemp` puts a unique name into `trial` itself, so no existing file is touched and
    // `unlink` gets the real path.
    const int file = error ? -1 : mkstemp(trial.data());
    if (file < 0) return OptionProblem(option, folder, "a folder where files can be written");
    close(file);
    unlink(trial.c_str());
    return "";
}
