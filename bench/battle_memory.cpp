/// The memory of a headless game over fifty battles, each reached through the menus and fought by the computer.

#include <unistd.h>

#include <fstream>

#include "child_figures.h"
#include "core/battle_flow.h"
#include "screens/battle/leaving.h"
#include "sim/player.h"

namespace {

constexpr int Battles = 50;
/// By then it has seen every fighter and stage, whose assets stay for the process.
constexpr int FirstBattles = 5;
constexpr int Stages = 5;
constexpr double SecondsEach = 20;

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The figures beside their targets; empty when a battle could not be played.
std::string PlayBattles() {
    GameDriver game({.settings = {"debug.start=menu"}});
    Player player(game);
    if (!player.ReachMainMenu()) return "";
    Player::EarnAllFighters();
    double early = 0;
    for (int battle = 0; battle < Battles; ++battle) {
        const int stage = battle % Stages;
        if (!player.StartVersus(FightMode::CVC, 2 * stage, 2 * stage + 1, stage)) return "";
        game.RunSeconds(SecondsEach);
        Kordo::LeaveBattleForMainMenu();
        if (!player.Reach(Player::MainMenu)) return "";
        if (battle + 1 == FirstBattles) early = ResidentMegabytes();
    }
    const double late = ResidentMegabytes();
    return fmt::format("{:.0f} MB (target: under 150), {:+.1f}% since the fifth battle (target: within 5)", late,
                       (late / early - 1) * 100);
}

void Memory(benchmark::State& state) { LabelWithChildFigures(state, PlayBattles, "the battles could not be played"); }

}  // namespace

BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);
