/*
 * Plays one match between two computer players and prints its outcome as one line of JSON.
 * `MatchCommand` only declares options; the action it returns calls `PlayMatch`, which launches
 * the game, installs the opponents once the first round runs, and counts through events until
 * there is a winner. A match without a result prints no line and gives a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/match_events.h"
#include "fighters/character_info.h"
#include "netcode/flux_capacitor.h"
#include "netcode/state_dump.h"
#include "platform/base/value_checks.h"
#include "sim/commands.h"
#include "sim/fight/levelled_opponent.h"
#include "sim/fight/stepped_fight.h"

namespace {

/// Fighters who never hurt each other would draw for ever.
constexpr double LongestMatchSeconds = 1800;

struct MatchOptions {
    BattleOptions battle;
    std::array<std::string, 2> levels{"Normal", "Normal"};
};

// A `winner` of 0 means that the match is still open, and `PlayMatch` waits for it to change.
struct MatchResult {
    int winner = 0;
    int rounds = 0;
    int frames = 0;
    std::uint64_t hash = 0;
};

std::optional<MatchResult> PlayMatch(const MatchOptions& options) {
    // Both sides start as computer players because `Install` replaces an existing one.
    GameDriver driver(options.battle.Launch({"debug.p1Cpu=true", "debug.p2Cpu=true"}));
    if (!RunToFirstRound(driver, options.battle)) return std::nullopt;

    for (const int player : {1, 2})
        LevelledOpponent::Install(player, *EnumFromName<AIDifficultyLevel>(options.levels[player - 1]));

    MatchResult result;
    const Tracked listener;
    Kordo::fluxCapacitor->OnFightFrame.Subscribe(&listener, [&](std::int64_t) { ++result.frames; });
    Kordo::OnRoundBegins.Subscribe(&listener, [&](int) { ++result.rounds; });
    Kordo::OnGameEnds.Subscribe(&listener, [&](Kordo::CharacterArg winner, Kordo::CharacterArg) {
        result.winner = winner->playerNum;
        // Hashed inside the event, so the value belongs to the moment the game ends and not to a
        // later frame.
        result.hash = StateDump::Hash();
    });
    if (driver.RunUntil([&] { return result.winner != 0; }, LongestMatchSeconds)) return result;
    Log::Error("The match had no winner after {} seconds", LongestMatchSeconds);
    return std::nullopt;
}

}  // namespace

SimAction MatchCommand(CLI::App& command) {
    // Shared, because the parser fills it and the action reads it after this function has
    // returned.
    const auto options = std::make_shared<MatchOptions>();
    options->battle.Declare(command);
    std::vector<std::string> levels;
    for (const AIDifficultyLevel level : EnumValues<AIDifficultyLevel>()) levels.emplace_back(Name(level));
    command.add_option("--level1", options->levels[0], "Player 1's difficulty")->check(OneOf(levels));
    command.add_option("--level2", options->levels[1], "Player 2's difficulty")->check(OneOf(levels));
    return [options] {
        const std::optional<MatchResult> result = PlayMatch(*options);
        if (!result) return EXIT_FAILURE;
        // The keys print in this order. The hash is text of 16 hex digits, since many JSON readers
        // round large integers: 255 becomes "00000000000000ff".
        const nlohmann::ordered_json line = {{"winner", result->winner},
                                             {"rounds", result->rounds},
                                             {"frames", result->frames},
                                             {"hash", fmt::format("{:016x}", result->hash)}};
        fmt::print("{}\n", line.dump());
        return EXIT_SUCCESS;
    };
}
