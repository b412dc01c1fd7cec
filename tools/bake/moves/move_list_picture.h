/// The recipe "MoveListPicture": the chart of a fighter's special moves, drawn from the moves themselves.
///
///     recipe: MoveListPicture
///     moves: characters/aldren/moves   # a MoveList
///     icons: screens/settings/icons    # Pictures, named after each ButtonPress and each mark below
///     font: /path/to/a/font.otf
///
/// Apart from the moves' names it is all icons, so that one picture serves every language. The marks are `Plus`,
/// `Hold`, `Air`, `Gauge`, `Rage`, `Raging`, `FollowUp` and the stances' names.
#pragma once

#include <string>
#include <vector>

#include "bake/recipe.h"

namespace bake {

/// One line of the chart.
struct ChartedMove {
    std::string title;
    /// Names of icons: what to press, and what the move needs.
    std::vector<std::string> inputs, marks;
    /// Supers and rage moves stand out.
    bool isSuper = false;
};

/// The moves of a MoveList that a player must be told of: specials, then supers, then throws and dashes.
std::vector<ChartedMove> ChartMoves(const Node& moveList);

void BakeMoveListPicture(Job& job);

}  // namespace bake
