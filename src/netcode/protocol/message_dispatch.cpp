#include <array>
#include <string_view>

#include "core/seams/online_status.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/message_readers.h"
#include "netcode/protocol/send_rev_message.h"
#include "netcode/room_link.h"
#include "platform/base/log.h"

namespace SendRevMessage {
namespace {

using Kind = NetworkMessageType;

/// Who may send a kind.
enum class Role {
    Anyone,
    Participant,
    Fighter,
    Spectator,
    Host,
    FirstActor,
    /// The first actor; or, for a joiner who doesn't know the room's order yet, whoever greets it.
    Greeter,
};

struct Route {
    Kind kind;
    Role role;
    /// Null where the reader is installed from above.
    MessageReader read;
};

constexpr Route Routes[] = {
    {Kind::RevSendMsg, Role::Fighter, _RevMsg},
    {Kind::PingTest, Role::Participant, _RevPingTest},
    {Kind::PingTestResult, Role::Fighter, nullptr},
    {Kind::InputCount, Role::Fighter, _RevInputCount},
    {Kind::RoundOption, Role::Greeter, nullptr},
    {Kind::CharacterSelect, Role::Fighter, nullptr},
    {Kind::PlayerInfo, Role::Anyone, nullptr},
    {Kind::Ready, Role::Fighter, nullptr},
    {Kind::Kick, Role::Host, nullptr},
    {Kind::StageSelect, Role::FirstActor, nullptr},
    {Kind::AfterBattleSelect, Role::Fighter, nullptr},
    {Kind::StageDirect, Role::FirstActor, nullptr},
    {Kind::SkipIntro, Role::Fighter, _RevSkipIntro},
    {Kind::ChkVersion, Role::Greeter, nullptr},
    {Kind::WinLoseState, Role::Fighter, _RevWinLoseState},
    {Kind::ActorList, Role::Greeter, nullptr},
    {Kind::NowNetPlayerState, Role::FirstActor, nullptr},
    {Kind::StageInfo, Role::FirstActor, nullptr},
    {Kind::InputAll, Role::Fighter, _RevInputAllMsg},
    {Kind::RepeatBattle, Role::Fighter, nullptr},
    {Kind::GetStageInfo, Role::Spectator, nullptr},
    {Kind::MoveToLastIndex, Role::Fighter, nullptr},
    {Kind::PlayerWinNum, Role::FirstActor, nullptr},
    {Kind::RoundWon, Role::FirstActor, nullptr},
    {Kind::ActorHost, Role::FirstActor, nullptr},
    {Kind::StageInfoStart, Role::FirstActor, nullptr},
};

/// By kind, the readers that live above the frame loop.
std::array<MessageReader, 256> installedReaders{};

bool SenderHas(Role role) {
    const RoomLink& room = Kordo::Room();
    // Before the first actor list, the indexes only tell who joined later.
    const int index = room.IsInitActorList() ? SendPlayerNum : -1;
    switch (role) {
        case Role::Anyone: return true;
        case Role::Participant: return index >= 0;
        case Role::Fighter: return OnlineStatus::IsFighterSlot(index);
        case Role::Spectator: return index >= OnlineStatus::FighterCount;
        case Role::Host: return index >= 0 && SendActorID == room.ActorHostID();
        case Role::FirstActor: return index == 0;
        case Role::Greeter: return room.IsInitActorList() ? index == 0 : SendPlayerNum < 0;
    }
    return false;
}

const Route* RouteOf(Kind kind) {
    for (const Route& route : Routes) {
        if (route.kind == kind) return &route;
    }
    return nullptr;
}

/// A kind that nobody reads is a fault of ours or of the sender's build: said once per kind, since it may recur on
/// every frame.
void DropUnread(Kind kind, std::string_view why) {
    Log::WarningOnce("A game message of kind {} {}; it is dropped.", static_cast<int>(kind), why);
}

MessageReader ReaderOf(const Route& route) {
    return route.read ? route.read : installedReaders[static_cast<std::uint8_t>(route.kind)];
}

}  // namespace

void InstallReader(NetworkMessageType kind, MessageReader reader) {
    installedReaders[static_cast<std::uint8_t>(kind)] = reader;
}

void RevMsg(std::span<const std::uint8_t> serializedNetworkMessage) {
    SendActorID = Kordo::fluxCapacitor->SendActorID;
    SendPlayerNum = Kordo::fluxCapacitor->SendPlayerNum;
    WireReader reader(serializedNetworkMessage);
    const auto kind = static_cast<Kind>(reader.U8());
    if (IsInputRecord(kind)) {
        if (SenderHas(Role::Fighter)) _RevInputMsg(reader, kind);
        return;
    }
    const Route* route = RouteOf(kind);
    if (!route) return DropUnread(kind, "has no route");
    if (!SenderHas(route->role)) return;
    if (const MessageReader read = ReaderOf(*route)) return read(reader);
    DropUnread(kind, "has no reader installed");
}

}  // namespace SendRevMessage
