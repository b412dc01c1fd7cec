/// The recipe "MoveList": a fighter's moves, by name, become one asset each and the move sets that list them.
///
///     recipe: MoveList
///     stances: {Stance1: {basicMoves: ...}}   # a MoveSetData each, without its attack list
///     moves:
///       Fireball: {group: Special, stances: [Stance1], ...}   # a MoveInfo; without `stances` it is in all
///
/// A stance's attack list holds its moves in written order, but for those of the group `Cinematic`. In a link's
/// `linkableMoves`, "@Special" stands for every move of that group that has buttons.
#pragma once

#include "bake/recipe.h"

namespace bake {

void BakeMoveList(Job& job);

}  // namespace bake
