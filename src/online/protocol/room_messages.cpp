#include "online/protocol/room_messages.h"

#include <algorithm>

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "platform/math/math.h"

namespace SendRevMessage {
namespace {

using Kind = NetworkMessageType;

NetworkMgr& Room() { return NetworkMgr::Ins(); }

void SendEmpty(Kind kind, int target) {
    NewSend(kind);
    DoSend(target);
}

void SendStageInfoWith(int target, const std::array<int, NetworkMgr::FighterCount>& stances) {
    const NetworkMgr& room = Room();
    NewSend(Kind::StageInfo).U8(Kordo::p1WinCounter).U8(Kordo::p2WinCounter);
    for (int slot = 0; slot < NetworkMgr::FighterCount; ++slot) {
        Writer.U8(room.PlayerCharacterIndex[slot]).U8(room.PlayerColorSelect[slot]);
        Writer.U8(stances[slot]).U8(room.PlayerWinNum[slot]);
    }
    Writer.I32(room.SelectStageRandomSeed).U8(room.SelectStageIndex);
    DoSend(target);
}

/// As of the round's cast, since a spectator plays the round from there and credits its end itself.
int RoundsWon(int player) {
    if (Kordo::fluxCapacitor->GetLeadingPhase() >= NetPlayerState::CastNewRound) {
        return player == 1 ? Room().P1RoundsWon : Room().P2RoundsWon;
    }
    const ControlsScript* fighter = Kordo::GetControlsScript(player);
    return fighter ? fighter->state.roundsWon : 0;
}

}  // namespace

void SendRoundOption(int ActorID) {
    const RoundOptions& options = Kordo::config->roundOptions;
    const auto rules = Room().roundRules.value_or(NetworkMgr::RoundRules{options.totalRounds, options.timer});
    NewSend(Kind::RoundOption).U8(rules.totalRounds).F32(rules.timer).U8(Room().RoomRule);
    DoSend(ActorID);
}

void SendActorList(int ActorID) {
    NewSend(Kind::ActorList).I32(Room().ActorHostID).String(Fitted(Room().HostName)).U8(Room().PlayerCount());
    for (const int actor : Room().ActorList) Writer.I32(actor);
    DoSend(ActorID);
}

void SendActorHost(int ActorID) {
    NewSend(Kind::ActorHost).I32(Room().ActorHostID).String(Fitted(Room().HostName));
    DoSend(ActorID);
}

bool SendMoveToLastIndex() {
    NetworkMgr& room = Room();
    if (room.PlayerCount() <= 1 || room.PlayerCount() == room.PlayerNum + 1) return false;
    if (room.PlayerNum == 0) {
        room.MoveToLastIndex(room.MyActorID());
    } else {
        SendEmpty(Kind::MoveToLastIndex, room.ActorList.front());
    }
    return true;
}

void SendCharacterSelect(int aHoverIndex, int aColorSelect, int aSelectStance) {
    NetworkMgr& room = Room();
    if (!NetworkMgr::IsFighterSlot(room.PlayerNum)) return;
    room.PlayerCharacterIndex[room.PlayerNum] = aHoverIndex;
    room.PlayerColorSelect[room.PlayerNum] = aColorSelect;
    room.PlayerSelectStance[room.PlayerNum] = aSelectStance;
    NewSend(Kind::CharacterSelect).U8(aHoverIndex).U8(aColorSelect).U8(aSelectStance);
    DoSendRemotePlayer();
}

void SendStageSelect(int aStageIndex, int aRandomSeed) {
    NetworkMgr& room = Room();
    room.SelectStageRandomSeed = aRandomSeed;
    room.SelectStageIndex = aStageIndex;
    room.P1CurrentGaugePoints = room.P2CurrentGaugePoints = 0;
    if (room.PlayerNum == 0) SendStageInfo(SendTarget::Spectators);
    NewSend(Kind::StageSelect).I32(aRandomSeed).U8(aStageIndex);
    DoSendRemotePlayer();
}

void SendPlayerWinNum(int ActorID) {
    NewSend(Kind::PlayerWinNum).U8(Room().PlayerWinNum[0]).U8(Room().PlayerWinNum[1]);
    DoSend(ActorID);
}

void SendStageInfo(int ActorID) { SendStageInfoWith(ActorID, Room().PlayerSelectStance); }

void SendRunningStageInfo(int ActorID) {
    SendStageInfoWith(ActorID, Room().RoundStance.value_or(Room().PlayerSelectStance));
}

void SendRoundWon(int ActorID) {
    const NetworkMgr& room = Room();
    NewSend(Kind::RoundWon).U8(room.PlayerWinNum[0]).U8(room.PlayerWinNum[1]);
    Writer.U8(RoundsWon(1)).U8(RoundsWon(2));
    Writer.U8(Math::ToInt(room.P1CurrentGaugePoints)).U8(Math::ToInt(room.P2CurrentGaugePoints));
    Writer.U8(room.currentRound);
    DoSend(ActorID);
}

}  // namespace SendRevMessage
