/// A player who presses everything at random, from the launch on.
#pragma once

#include <map>
#include <string>

#include "sim/game_driver.h"

struct MonkeyReport {
    /// The steps spent in each place that it came to.
    std::map<std::string, int> places;
    /// The place that it could not leave; empty when there was none.
    std::string trap;
};

MonkeyReport RunMonkey(const DriverOptions& options, int steps);
