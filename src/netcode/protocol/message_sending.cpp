/*
 * Builds outgoing messages in one shared buffer and hands them to the room's multiplayer API.
 * NewSend clears Writer and writes the kind, the caller appends the fields, and DoSend works out
 * the receivers, so one message must be sent before the next is begun. A second buffer,
 * InputWriter, gathers input records over many frames. DoInputSend doesn't clear it, so the same
 * history can go to several late joiners; NewInputSend starts it afresh.
 */
#include <algorithm>

#include "core/battle_flow.h"
#include "core/seams/online_status.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "netcode/protocol/send_rev_message.h"
#include "netcode/room_link.h"
#include "platform/base/application.h"
#include "platform/base/lists.h"
#include "platform/math/math.h"
#include "platform/scene/time.h"

namespace SendRevMessage {
namespace {

using Kind = NetworkMessageType;

constexpr float InputCountInterval = 1;
constexpr int NoImage = -1;

RoomLink& Room() { return Kordo::Room(); }

// The fighters are the first actors of the room's list, fewer if the room isn't full. The span
// looks into that list, so it must not be kept across a change to it.
std::span<const int> Fighters() {
    const std::vector<int>& actors = Room().ActorList();
    return std::span(actors).first(std::min(actors.size(), std::size_t{OnlineStatus::FighterCount}));
}

void Deliver(const Bytes& bytes, std::span<const int> actors) {
    if (!actors.empty() && Room().isConnecting()) Room().multiplayerAPI()->SendNetworkMessageTo(actors, bytes);
}

void Deliver(const Bytes& bytes, int target) {
    if (!Room().isConnecting()) return;
    const std::vector<int>& actors = Room().ActorList();
    switch (target) {
        case SendTarget::All: Room().multiplayerAPI()->SendNetworkMessageBytes(bytes); break;
        case SendTarget::OtherFighter:
            // Player 0 sends to index 1, and everyone else, a spectator included, to index 0. With
            // a single actor in the room, index 1 doesn't exist and nothing is sent.
            if (const int other = Kordo::Online().PlayerNum() == 0 ? 1 : 0; HasIndex(actors, other)) {
                Deliver(bytes, actors[other]);
            }
            break;
        // Starting at the size of Fighters keeps the offset within the list: with one actor the
        // rest is empty, and nothing is sent.
        case SendTarget::Spectators: Deliver(bytes, std::span(actors).subspan(Fighters().size())); break;
        case SendTarget::Fighters: Deliver(bytes, Fighters()); break;
        // Any value that isn't a named target is taken as one actor's id. The temporary array
        // lives until the call returns, which is as long as the span needs it.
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

}  // namespace

std::string_view Fitted(std::string_view text) {
    constexpr int ContinuationMask = 0xc0;
    constexpr int Continuation = 0x80;
    if (text.size() <= MaxTextSize) return text;
    // In UTF-8 a byte of the form 10xxxxxx continues a character. The byte tested is the first one
    // left out, so the cut steps back to where a character starts: if one occupies bytes 127 to
    // 129, 127 bytes remain. The result is a view of the caller's text.
    std::size_t size = MaxTextSize;
    while (size > 0 && (text[size] & ContinuationMask) == Continuation) --size;
    return text.substr(0, size);
}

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
    if (Kordo::Online().IsFighter()) InputWriter.Raw(record);
}

void DoInputSend(int ActorID) { Deliver(InputWriter.bytes, ActorID); }

bool ChkSendInputBuffer(const std::vector<FrameInput>& inputs) {
    if (inputs.empty()) return false;
    // NewSend isn't used here because the first byte of the record is itself the message kind.
    Writer.bytes.clear();
    WriteInputRecord(Writer, inputs.front().buttons);
    InputWriteAdd(Writer.bytes);
    DoSend();
    return true;
}

void ChkSendInputCount() {
    // The absolute difference keeps reports going if the clock restarts: after a report at 100, a
    // time of 2 sends at once instead of waiting for 101.
    if (Math::Abs(Time::Now() - FSendInputCountTime) < InputCountInterval) return;
    FSendInputCountTime = Time::Now();
    SendByte(Kind::InputCount, static_cast<int>(Kordo::fluxCapacitor->LocalLead()), SendTarget::All);
}

void DoPingTest() {
    FPingTime = Time::Now();
    if (Count(Room().ActorList()) < OnlineStatus::FighterCount) return;
    // A copy, because the own id is taken out. A fighter thus pings only the other fighter, and a
    // spectator pings both.
    std::vector<int> targets(Fighters().begin(), Fighters().end());
    std::erase(targets, Room().MyActorID());
    NewSend(Kind::PingTest).F32(FPingTime);
    DoSend(targets);
}

void ChkVersion(int ActorID) {
    NewSend(Kind::ChkVersion).String(Application::Version());
    DoSend(ActorID);
}

void SendPlayerInfo(int ActorID, std::string_view aSteamID, const Bytes& aImgData) {
    NewSend(Kind::PlayerInfo).String(Fitted(aSteamID));
    // An oversized image is sent as size -1 with no bytes after it, just like an empty one, so the
    // name still arrives.
    if (aImgData.empty() || aImgData.size() > MaxImageSize) {
        Writer.I32(NoImage);
    } else {
        Writer.I32(Count(aImgData)).Raw(aImgData);
    }
    DoSend(ActorID);
}

void SendReady() { SendEmpty(Kind::Ready, SendTarget::OtherFighter); }

void SendKick() { SendEmpty(Kind::Kick, SendTarget::All); }

void SendStageDirect(int aSel) { SendByte(Kind::StageDirect, aSel, SendTarget::All); }

void SendSkipIntro() { SendEmpty(Kind::SkipIntro, SendTarget::OtherFighter); }

void SendWinLoseState() {
    if (!Kordo::Online().IsFighter()) return;
    SendByte(Kind::WinLoseState, static_cast<int>(Kordo::fluxCapacitor->GetLocalWinLoseState()), SendTarget::All);
}

void SendAfterBattleSelect(int ActorID, int aSelect) { SendByte(Kind::AfterBattleSelect, aSelect, ActorID); }

void SendRepeatBattle(int ActorID) {
    NewSend(Kind::RepeatBattle);
    // Only the first fighter reports the win counts, so the message has two more bytes from that
    // side than from any other.
    if (Room().FightPlayerNum() == 0) Writer.U8(Kordo::p1WinCounter).U8(Kordo::p2WinCounter);
    DoSend(ActorID);
}

void SendNowNetPlayerState(int ActorID) {
    SendByte(Kind::NowNetPlayerState, static_cast<int>(Kordo::fluxCapacitor->GetNowNetPlayerState()), ActorID);
}

void SendGetStageInfo(int ActorID) {
    // The dispatch accepts this request only from a spectator, so a fighter doesn't send it.
    if (Kordo::Online().PlayerNum() >= OnlineStatus::FighterCount) SendEmpty(Kind::GetStageInfo, ActorID);
}

void SendStageInfoStart(int ActorID) { SendEmpty(Kind::StageInfoStart, ActorID); }

}  // namespace SendRevMessage
