/// A player who presses everything at random, from the launch on.
#pragma once

#include <functional>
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

/// Ten minutes in one place count as being unable to leave it.
constexpr int LongestStay = 36000;

/// Called with each arrival as it happens.
using OnArrival = std::function<void(int step, const std::string& place)>;

/// The same options and number of steps give the same path, in a fresh data folder and with no server answering.
MonkeyReport RunMonkey(const DriverOptions& options, int steps, int longestStay = LongestStay,
                       const OnArrival& onArrival = {});

/// The command that repeats a run of that many steps.
std::string MonkeyCommandLine(const DriverOptions& options, int steps);
