/// The readers of the messages that act on the room and on the lobby that shows it, for the dispatch of the frame
/// loop. Each reads every field before it changes anything.
#pragma once

#include "netcode/protocol/wire.h"

namespace SendRevMessage {

inline constexpr int MaxTotalRounds = 7;

/// Installs every reader below into the dispatch.
void InstallRoomReaders();

// The room (room_readers.cpp)
void _RevPingTestResult(WireReader& reader);
void _RevChkVersion(WireReader& reader);
void _RevRoundOption(WireReader& reader);
void _RevActorList(WireReader& reader);
void _RevActorHost(WireReader& reader);
void _RevPlayerInfo(WireReader& reader);
void _RevReady(WireReader& reader);
void _RevKick(WireReader& reader);
void _RevMoveToLastIndex(WireReader& reader);
void _RevPlayerWinNum(WireReader& reader);

// Spectators (spectator_readers.cpp)
void _RevGetStageInfo(WireReader& reader);
void _RevStageInfoStart(WireReader& reader);
void _RevRoundWon(WireReader& reader);
void _RevNowNetPlayerState(WireReader& reader);
void _RevRepeatBattle(WireReader& reader);

}  // namespace SendRevMessage
