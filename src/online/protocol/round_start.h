/// How the running round began, as the first fighter tells it to the spectators and a spectator takes it over. A round
/// begins from these few values only, since a spectator may not have seen the earlier rounds at all.
#pragma once

namespace OnlineRound {

/// On the first fighter: records those values in the room state and sends them to the spectators.
void TellSpectators();
/// On a spectator: gives the fighters the values that were sent.
void AdoptFightersStart();

}  // namespace OnlineRound
