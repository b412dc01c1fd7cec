/*
 * Raises the two events that frame a game and keeps the shared flags in step, setting them first
 * so that subscribers read the new state.
 */
#include "core/match_events.h"

#include "core/battle_flow.h"
#include "core/config.h"

namespace Kordo {

void FireGameBegins() {
    if (!OnGameBegin.HasSubscribers()) return;
    gameRunning = true;
    OnGameBegin.Raise(config->player1Character, config->player2Character, config->selectedStage);
}

void FireGameEnds(CharacterArg winner, CharacterArg loser) {
    SetTimeScale(config->gameSpeed);
    gameRunning = false;
    newRoundCasted = false;
    // A draw has a null winner, so this is false while player 1 has a character.
    player1WonLastBattle = winner == config->player1Character;
    OnGameEnds.Raise(winner, loser);
}

}  // namespace Kordo
