/// The messages that carry the room's state: who is in it, its rules, and the fighters' choices and standing.
#pragma once

#include "netcode/protocol/send_rev_message.h"

namespace SendRevMessage {

// The room

void SendRoundOption(int ActorID);
void SendActorList(int ActorID);
void SendActorHost(int ActorID);
/// Gives up a fighter's slot. False for the only or the last participant.
bool SendMoveToLastIndex();

// The match

/// Also stores the choice in the room state.
void SendCharacterSelect(int aHoverIndex, int aColorSelect, int aSelectStance);
/// Also stores the choice in the room state.
void SendStageSelect(int aStageIndex, int aRandomSeed);
void SendPlayerWinNum(int ActorID);

// Spectators

void SendStageInfo(int ActorID);
/// The same message with the stances in which the running round began, in place of the chosen ones.
void SendRunningStageInfo(int ActorID);
void SendRoundWon(int ActorID);

}  // namespace SendRevMessage
