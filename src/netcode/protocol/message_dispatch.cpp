#include "netcode/flux_capacitor.h"
#include "netcode/protocol/message_readers.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/network_mgr.h"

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
    void (*read)(WireReader&);
};

constexpr Route Routes[] = {
    {Kind::RevSendMsg, Role::Fighter, _RevMsg},
    {Kind::PingTest, Role::Participant, _RevPingTest},
    {Kind::PingTestResult, Role::Fighter, _RevPingTestResult},
    {Kind::InputCount, Role::Fighter, _RevInputCount},
    {Kind::RoundOption, Role::Greeter, _RevRoundOption},
    {Kind::CharacterSelect, Role::Fighter, _RevCharacterSelect},
    {Kind::PlayerInfo, Role::Anyone, _RevPlayerInfo},
    {Kind::Ready, Role::Fighter, _RevReady},
    {Kind::Kick, Role::Host, _RevKick},
    {Kind::StageSelect, Role::FirstActor, _RevStageSelect},
    {Kind::AfterBattleSelect, Role::Fighter, _RevAfterBattleSelect},
    {Kind::StageDirect, Role::FirstActor, _RevStageDirect},
    {Kind::SkipIntro, Role::Fighter, _RevSkipIntro},
    {Kind::ChkVersion, Role::Greeter, _RevChkVersion},
    {Kind::WinLoseState, Role::Fighter, _RevWinLoseState},
    {Kind::ActorList, Role::Greeter, _RevActorList},
    {Kind::NowNetPlayerState, Role::FirstActor, _RevNowNetPlayerState},
    {Kind::StageInfo, Role::FirstActor, _RevStageInfo},
    {Kind::InputAll, Role::Fighter, _RevInputAllMsg},
    {Kind::RepeatBattle, Role::Fighter, _RevRepeatBattle},
    {Kind::GetStageInfo, Role::Spectator, _RevGetStageInfo},
    {Kind::MoveToLastIndex, Role::Fighter, _RevMoveToLastIndex},
    {Kind::PlayerWinNum, Role::FirstActor, _RevPlayerWinNum},
    {Kind::RoundWon, Role::FirstActor, _RevRoundWon},
    {Kind::ActorHost, Role::FirstActor, _RevActorHost},
    {Kind::StageInfoStart, Role::FirstActor, _RevStageInfoStart},
};

bool SenderHas(Role role) {
    const NetworkMgr& room = NetworkMgr::Ins();
    // Before the first actor list, the indexes only tell who joined later.
    const int index = room.IsInitActorList ? SendPlayerNum : -1;
    switch (role) {
        case Role::Anyone: return true;
        case Role::Participant: return index >= 0;
        case Role::Fighter: return NetworkMgr::IsFighterSlot(index);
        case Role::Spectator: return index >= NetworkMgr::FighterCount;
        case Role::Host: return index >= 0 && SendActorID == room.ActorHostID;
        case Role::FirstActor: return index == 0;
        case Role::Greeter: return room.IsInitActorList ? index == 0 : SendPlayerNum < 0;
    }
    return false;
}

}  // namespace

void RevMsg(std::span<const std::uint8_t> serializedNetworkMessage) {
    SendActorID = Kordo::fluxCapacitor->SendActorID;
    SendPlayerNum = Kordo::fluxCapacitor->SendPlayerNum;
    WireReader reader(serializedNetworkMessage);
    const auto kind = static_cast<Kind>(reader.U8());
    if (IsInputRecord(kind)) {
        if (SenderHas(Role::Fighter)) _RevInputMsg(reader, kind);
        return;
    }
    for (const Route& route : Routes) {
        if (route.kind == kind && SenderHas(route.role)) return route.read(reader);
    }
}

}  // namespace SendRevMessage
