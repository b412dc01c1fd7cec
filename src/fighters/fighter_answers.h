/// Gives the folders below the fighters their answers about the two fighters.
#pragma once

namespace Kordo {

/// Called once, when the game registers its types.
void InstallFighterAnswers();

}  // namespace Kordo
