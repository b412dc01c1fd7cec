/// The reader of each kind of message. By the time one runs, the sender has been checked for its role. It reads every
/// field before it changes anything, so a malformed or out-of-range message has no effect at all.
#pragma once

#include "netcode/protocol/network_message.h"

namespace SendRevMessage {

inline constexpr int MaxTotalRounds = 7;

// The room (room_readers.cpp)
void _RevPingTest(WireReader& reader);
void _RevPingTestResult(WireReader& reader);
void _RevChkVersion(WireReader& reader);
void _RevRoundOption(WireReader& reader);
void _RevActorList(WireReader& reader);
void _RevActorHost(WireReader& reader);
void _RevPlayerInfo(WireReader& reader);
void _RevReady(WireReader& reader);
void _RevKick(WireReader& reader);
void _RevMoveToLastIndex(WireReader& reader);

// The match (match_readers.cpp)
void _RevMsg(WireReader& reader);
void _RevInputMsg(WireReader& reader, NetworkMessageType aKind);
void _RevInputCount(WireReader& reader);
void _RevCharacterSelect(WireReader& reader);
void _RevStageDirect(WireReader& reader);
void _RevStageSelect(WireReader& reader);
void _RevSkipIntro(WireReader& reader);
void _RevWinLoseState(WireReader& reader);
void _RevPlayerWinNum(WireReader& reader);
void _RevAfterBattleSelect(WireReader& reader);

// Spectators (spectator_readers.cpp)
void _RevGetStageInfo(WireReader& reader);
void _RevStageInfoStart(WireReader& reader);
void _RevRoundWon(WireReader& reader);
void _RevStageInfo(WireReader& reader);
void _RevNowNetPlayerState(WireReader& reader);
void _RevInputAllMsg(WireReader& reader);
void _RevRepeatBattle(WireReader& reader);

/// A fighter's choice; -1 in any field is none.
struct CharacterChoice {
    int character = -1;
    int color = -1;
    int stance = -1;
};

/// These fail the reader for what the configuration lacks.
CharacterChoice ReadCharacterChoice(WireReader& reader);
int ReadStageIndex(WireReader& reader);
void StoreCharacterChoice(int slot, const CharacterChoice& choice);

}  // namespace SendRevMessage
