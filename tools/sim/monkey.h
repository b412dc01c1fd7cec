/// A player who presses everything at random, from the launch on.
#pragma once

#include <functional>
#include <map>
#include <optional>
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

/// While it lives, a crash of any kind, a stack overflow too, prints one line on the standard error with the step it
/// came in and the command that repeats the run to it; then what was there before it, such as a sanitizer's report,
/// goes on as it would have.
class FaultWatch {
public:
    FaultWatch(const DriverOptions& options, const std::string& startCopy);
    ~FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;

    /// The step under way, counted from 0.
    static void SetStep(int step);

private:
    void UseHandlerStack();
    std::vector<char> handlerStack;
};

/// The same options and number of steps give the same path, from the same data folder and with no server answering.
/// `startCopy` is where the data folder is kept as it was at the start, for the line that a crash prints.
MonkeyReport RunMonkey(const DriverOptions& options, int steps, int longestStay = LongestStay,
                       const OnArrival& onArrival = {}, const std::string& startCopy = {});

/// The command that repeats a run of that many steps. A run in a data folder of its own is repeated from
/// `startCopy`, the folder as it was at the start, since the run itself changes the folder.
std::string MonkeyCommandLine(const DriverOptions& options, int steps, const std::string& startCopy = {});

/// Copies the data folder, as it is before a run, to the first free one of "FOLDER.start", "FOLDER.start2" ... beside
/// it, and gives that. Nothing when it cannot.
std::optional<std::string> KeepStartOf(const std::string& folder);
/// Copies what `from` holds into `to`, which is there already.
bool CopyFolder(const std::string& from, const std::string& to);
