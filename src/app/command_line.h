/// The game's command line.
#pragma once

#include <variant>

#include "app/launch.h"

/// How to launch, or else the exit status after the help, the version or one line about a mistake was printed.
std::variant<LaunchOptions, int> ReadCommandLine(int argc, const char* const* argv);
