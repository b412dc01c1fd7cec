/// The start of an online round. Intros and whatever follows a KO run unsynchronised, and a spectator may not have seen
/// the earlier rounds at all, so a round begins from the few values that can be sent and from nothing else.
#pragma once

namespace OnlineRound {

/// Before a battle's first step, when its state is the same everywhere.
void RememberBattleStart();
/// On the first fighter: records those values in the room state and sends them to the spectators.
void TellSpectators();
/// On a spectator: gives the fighters the values that were sent.
void AdoptFightersStart();
/// Casts the round, with all else in the fight as it was at the battle's start.
void Cast();

}  // namespace OnlineRound
