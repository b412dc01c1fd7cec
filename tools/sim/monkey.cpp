#include <CLI/CLI.hpp>

#include "sim/commands.h"
#include "sim/game_driver.h"

SimAction MonkeyCommand(CLI::App& command) {
    const auto options = std::make_shared<DriverOptions>();
    AddDriverOptions(command, *options);
    return [options] {
        GameDriver(*options).RunSeconds(10);
        return EXIT_SUCCESS;
    };
}
