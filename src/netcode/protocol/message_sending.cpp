#include <algorithm>

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/base/application.h"
#include "platform/base/lists.h"
#include "platform/math/math.h"
#include "platform/scene/time.h"

namespace SendRevMessage {
namespace {

using Kind = NetworkMessageType;

constexpr float InputCountInterval = 1;
constexpr int NoImage = -1;

NetworkMgr& Room() { return NetworkMgr::Ins(); }

std::span<const int> Fighters() {
    return std::span(Room().ActorList).first(std::min(Room().PlayerCount(), NetworkMgr::FighterCount));
}

/// Cut to the size that receivers accept, between two characters.
std::string_view Fitted(std::string_view text) {
    constexpr int ContinuationMask = 0xc0;
    constexpr int Continuation = 0x80;
    if (text.size() <= MaxTextSize) return text;
    std::size_t size = MaxTextSize;
    while (size > 0 && (text[size] & ContinuationMask) == Continuation) --size;
    return text.substr(0, size);
}

void Deliver(const Bytes& bytes, std::span<const int> actors) {
    if (!actors.empty() && Kordo::isConnecting()) Kordo::multiplayerAPI()->SendNetworkMessageTo(actors, bytes);
}

void Deliver(const Bytes& bytes, int target) {
    if (!Kordo::isConnecting()) return;
    const std::vector<int>& actors = Room().ActorList;
    switch (target) {
        case SendTarget::All: Kordo::multiplayerAPI()->SendNetworkMessageBytes(bytes); break;
        case SendTarget::OtherFighter:
            if (const int other = Room().PlayerNum == 0 ? 1 : 0; HasIndex(actors, other)) Deliver(bytes, actors[other]);
            break;
        case SendTarget::Spectators: Deliver(bytes, std::span(actors).subspan(Fighters().size())); break;
        case SendTarget::Fighters: Deliver(bytes, Fighters()); break;
        default: Deliver(bytes, std::array{target});
    }
}

void SendEmpty(Kind kind, int target) {
    NewSend(kind);
    DoSend(target);
}

void SendByte(Kind kind, int value, int target) {
    NewSend(kind).U8(value);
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
    const FluxCapacitor& loop = *Kordo::fluxCapacitor;
    if (std::max(loop.NowNetPlayerState, loop.MyNetPlayerState[0]) >= NetPlayerState::CastNewRound) {
        return player == 1 ? Room().P1RoundsWon : Room().P2RoundsWon;
    }
    const ControlsScript* fighter = Kordo::GetControlsScript(player);
    return fighter ? fighter->state.roundsWon : 0;
}

}  // namespace

WireWriter& NewSend(Kind aKind) {
    Writer.bytes.clear();
    return Writer.U8(static_cast<int>(aKind));
}

void DoSend(int ActorID) { Deliver(Writer.bytes, ActorID); }

void DoSend(std::span<const int> aTargetActors) { Deliver(Writer.bytes, aTargetActors); }

void DoSendRemotePlayer() { DoSend(SendTarget::OtherFighter); }

void NewInputSend(Kind aKind) {
    InputWriter.bytes.clear();
    InputWriter.U8(static_cast<int>(aKind));
}

void InputWriteAdd(std::span<const std::uint8_t> record) {
    if (Room().IsFighter()) InputWriter.Raw(record);
}

void DoInputSend(int ActorID) { Deliver(InputWriter.bytes, ActorID); }

bool ChkSendInputBuffer(const std::vector<FrameInput>& inputs) {
    if (inputs.empty()) return false;
    Writer.bytes.clear();
    WriteInputRecord(Writer, inputs.front().buttons);
    InputWriteAdd(Writer.bytes);
    DoSend();
    return true;
}

void ChkSendInputCount() {
    if (Math::Abs(Time::Now() - FSendInputCountTime) < InputCountInterval) return;
    FSendInputCountTime = Time::Now();
    SendByte(Kind::InputCount, static_cast<int>(Kordo::fluxCapacitor->LocalLead()), SendTarget::All);
}

void DoPingTest() {
    FPingTime = Time::Now();
    if (Room().PlayerCount() < NetworkMgr::FighterCount) return;
    std::vector<int> targets(Fighters().begin(), Fighters().end());
    std::erase(targets, Room().MyActorID());
    NewSend(Kind::PingTest).F32(FPingTime);
    DoSend(targets);
}

void ChkVersion(int ActorID) {
    NewSend(Kind::ChkVersion).String(Application::Version());
    DoSend(ActorID);
}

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

void SendPlayerInfo(int ActorID, std::string_view aSteamID, const Bytes& aImgData) {
    NewSend(Kind::PlayerInfo).String(Fitted(aSteamID));
    if (aImgData.empty() || aImgData.size() > MaxImageSize) {
        Writer.I32(NoImage);
    } else {
        Writer.I32(Count(aImgData)).Raw(aImgData);
    }
    DoSend(ActorID);
}

void SendReady() { SendEmpty(Kind::Ready, SendTarget::OtherFighter); }

void SendKick() { SendEmpty(Kind::Kick, SendTarget::All); }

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

void SendStageDirect(int aSel) { SendByte(Kind::StageDirect, aSel, SendTarget::All); }

void SendStageSelect(int aStageIndex, int aRandomSeed) {
    NetworkMgr& room = Room();
    room.SelectStageRandomSeed = aRandomSeed;
    room.SelectStageIndex = aStageIndex;
    room.P1CurrentGaugePoints = room.P2CurrentGaugePoints = 0;
    if (room.PlayerNum == 0) SendStageInfo(SendTarget::Spectators);
    NewSend(Kind::StageSelect).I32(aRandomSeed).U8(aStageIndex);
    DoSendRemotePlayer();
}

void SendSkipIntro() { SendEmpty(Kind::SkipIntro, SendTarget::OtherFighter); }

void SendWinLoseState() {
    if (!Room().IsFighter()) return;
    SendByte(Kind::WinLoseState, static_cast<int>(Kordo::fluxCapacitor->LocalWinLoseState), SendTarget::All);
}

void SendPlayerWinNum(int ActorID) {
    NewSend(Kind::PlayerWinNum).U8(Room().PlayerWinNum[0]).U8(Room().PlayerWinNum[1]);
    DoSend(ActorID);
}

void SendAfterBattleSelect(int ActorID, int aSelect) { SendByte(Kind::AfterBattleSelect, aSelect, ActorID); }

void SendRepeatBattle(int ActorID) {
    NewSend(Kind::RepeatBattle);
    if (Room().FightPlayerNum == 0) Writer.U8(Kordo::p1WinCounter).U8(Kordo::p2WinCounter);
    DoSend(ActorID);
}

void SendNowNetPlayerState(int ActorID) {
    SendByte(Kind::NowNetPlayerState, static_cast<int>(Kordo::fluxCapacitor->NowNetPlayerState), ActorID);
}

void SendGetStageInfo(int ActorID) {
    if (Room().PlayerNum >= NetworkMgr::FighterCount) SendEmpty(Kind::GetStageInfo, ActorID);
}

void SendStageInfoStart(int ActorID) { SendEmpty(Kind::StageInfoStart, ActorID); }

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
