/// The readers of the messages that act on the screens of a match: the fighters' choices of character and stage, what
/// each chooses after a battle, and the stage info that takes a spectator along to the next battle.
#pragma once

#include "netcode/protocol/wire.h"

namespace SendRevMessage {

/// Installs every reader below into the dispatch.
void InstallMatchReaders();

void _RevCharacterSelect(WireReader& reader);
void _RevStageDirect(WireReader& reader);
void _RevStageSelect(WireReader& reader);
void _RevAfterBattleSelect(WireReader& reader);
void _RevStageInfo(WireReader& reader);

}  // namespace SendRevMessage
