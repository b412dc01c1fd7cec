/// A player who presses everything at random, from the launch on.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/game_driver.h"

struct MonkeyReport {
    /// The steps spent in each place that it came to.
    std::map<std::string, int> places;
    /// Each arrival in a place, after the step in which it happened; the first is the launch.
    std::vector<std::pair<int, std::string>> path;
    /// The steps that were taken.
    int steps = 0;
    /// The place that it could not leave; empty when there was none.
    std::string trap;
};

MonkeyReport RunMonkey(const DriverOptions& options, int steps);
