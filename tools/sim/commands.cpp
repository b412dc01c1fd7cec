#include "sim/commands.h"

#include <CLI/CLI.hpp>

#include "app/setting_checks.h"
#include "platform/base/value_checks.h"
#include "sim/game_driver.h"

void AddDriverOptions(CLI::App& command, DriverOptions& options) {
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
