/// An offline battle whose frames are applied by hand, for the sync test and the benchmarks.
#pragma once

#include <array>

#include "sim/fight/scripted_fighter.h"
#include "sim/game_driver.h"

namespace CLI {
class App;
}

/// Who fights, and where.
struct BattleOptions {
    DriverOptions driver;
    int p1 = 0;
    int p2 = 1;
    int stage = 1;

    /// Declares --p1, --p2, --stage and the driver's options.
    void Declare(CLI::App& command);
    /// The options that launch straight into this battle. Settings that the user gave come last, and so hold.
    DriverOptions Launch(std::vector<std::string> settings = {}) const;
};

/// Skips the intro. False when no round starts.
bool RunToFirstRound(GameDriver& driver);
/// The same for a driver launched into that battle, which is first checked against the roster: false for a fighter or
/// stage that it does not have, with one line in the log if `reportsBadOptions`.
bool RunToFirstRound(GameDriver& driver, const BattleOptions& battle, bool reportsBadOptions = true);

using InputPair = std::array<NetworkButtonPress, 2>;

/// Both sides' scripts.
class ScriptedPair {
public:
    explicit ScriptedPair(std::uint64_t seed)
        : scripts{ScriptedFighter(Random(seed).Next()), ScriptedFighter(~Random(seed).Next())} {}

    InputPair Next();

private:
    std::array<ScriptedFighter, 2> scripts;
};

class SteppedFight {
public:
    /// Launches a battle of endless rounds and stops the frame loop at the start of the first. Ends the process when
    /// it cannot. A second fight with the same options leaves the report of bad options to the first.
    explicit SteppedFight(const BattleOptions& options, bool reportsBadOptions = true);

    /// Casts the round afresh, with full gauges so that the fighters can afford every move.
    static void Restart();
    static void FillGauges();
    static void Apply(std::int64_t frame, const InputPair& inputs);
    /// Forgets the inputs before that frame's, and lets the scene finish a drawn frame.
    void Settle(std::int64_t frame);

private:
    GameDriver driver;
};
