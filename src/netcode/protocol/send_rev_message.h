/// Builds, sends and reads the messages between the participants of a room. The messages that carry the room's own
/// state are built beside that state, by the room. The sending is in protocol/message_sending.cpp, the reading in
/// protocol/message_dispatch.cpp.
#pragma once

#include <optional>

#include "netcode/protocol/network_message.h"

/// Where a message goes, besides one actor's id.
namespace SendTarget {
inline constexpr int All = -1;
inline constexpr int OtherFighter = -2;
inline constexpr int Spectators = -3;
inline constexpr int Fighters = -4;
}  // namespace SendTarget

namespace SendRevMessage {

/// A received message with a longer text or image is dropped, so a sender cuts the one and omits the other.
inline constexpr std::size_t MaxTextSize = 128;
inline constexpr std::size_t MaxImageSize = std::size_t{64} * 1024;

/// The message being built.
inline WireWriter Writer;
/// This fighter's input records since the round was cast, for spectators who join later.
inline WireWriter InputWriter;
/// The sender of the message being read, and its index in the room; -1 for a stranger.
inline int SendActorID = 0;
inline int SendPlayerNum = 0;
/// Game times of the last ping and the last input-count report.
inline float FPingTime = 0;
inline float FSendInputCountTime = 0;

// Building and sending. Nothing is sent outside a room.

/// Cut to the size that receivers accept, between two characters.
std::string_view Fitted(std::string_view text);

WireWriter& NewSend(NetworkMessageType aKind);
void DoSend(int ActorID = SendTarget::All);
void DoSend(std::span<const int> aTargetActors);
void DoSendRemotePlayer();
void NewInputSend(NetworkMessageType aKind = NetworkMessageType::InputAll);
/// Only a fighter keeps its records.
void InputWriteAdd(std::span<const std::uint8_t> record);
void DoInputSend(int ActorID);

// Input and pacing

/// Sends the first input of the list.
bool ChkSendInputBuffer(const std::vector<FrameInput>& inputs);
/// Reads the payload of an input record whose kind has been read.
NetworkButtonPress GetMsgButton(WireReader& reader, NetworkMessageType aKind);
/// Reports the local lead, at most once a second.
void ChkSendInputCount();
void DoPingTest();

// The room

void ChkVersion(int ActorID);
/// An empty image means none.
void SendPlayerInfo(int ActorID, std::string_view aSteamID, const Bytes& aImgData);
void SendReady();
void SendKick();

// The match

void SendStageDirect(int aSel);
void SendSkipIntro();
void SendWinLoseState();
void SendAfterBattleSelect(int ActorID, int aSelect);
void SendRepeatBattle(int ActorID);
void SendNowNetPlayerState(int ActorID);

// Spectators

void SendGetStageInfo(int ActorID);
void SendStageInfoStart(int ActorID);

/// Reads and applies one message from the sender that the frame loop names. One that is malformed, out of range or
/// not that sender's to send is dropped whole.
void RevMsg(std::span<const std::uint8_t> serializedNetworkMessage);

}  // namespace SendRevMessage
