/*
 * Gives the netcode its view of the room without making it depend on lobby or screens.
 * GameRoomLink implements RoomLink by passing each call on to NetworkMgr, OnlineRound,
 * NetworkRoomManager or the Kordo functions, and keeps no state of its own. InstallOnlineLinks
 * hands over the single link and installs the match readers, so both have to be in place before
 * online play begins.
 */
#include "game/online/online_links.h"

#include "core/match_state.h"
#include "game/online/match_readers.h"
#include "netcode/room_link.h"
#include "online/disconnect_handling.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "online/protocol/round_start.h"
#include "screens/battle/versus_mode_after_battle_screen.h"

namespace {

/// Seconds for which the end of an abandoned match is shown.
constexpr float FightEndMessageTime = 3;

/// The room as the game holds it, and the screens that may be taking the player away from a match.
class GameRoomLink final : public RoomLink {
public:
    MultiplayerAPI* multiplayerAPI() const override { return Kordo::multiplayerAPI(); }
    bool isConnecting() const override { return Kordo::isConnecting(); }
    void SetIsChkConnect(bool isChecking) override { Kordo::IsChkConnect = isChecking; }

    // Refers to the room's own list, so it changes along with the room; copy it to keep a
    // snapshot.
    const std::vector<int>& ActorList() const override { return Room().ActorList; }
    int GetActorPlayerNum(int actorId) const override { return Room().GetActorPlayerNum(actorId); }
    int MyActorID() const override { return Room().MyActorID(); }
    int ActorHostID() const override { return Room().ActorHostID; }
    bool IsInitActorList() const override { return Room().IsInitActorList; }
    int FightPlayerNum() const override { return Room().FightPlayerNum; }
    bool IsSpectator() const override { return Room().IsSpectator(); }

    NetPlayerState MainNowNetPlayerState() const override { return Room().MainNowNetPlayerState; }
    void SetMainNowNetPlayerState(NetPlayerState state) override { Room().MainNowNetPlayerState = state; }
    void SetIsMute(bool isMute) override { Room().IsMute = isMute; }
    void ClearCharacterChoices() override { Room().ClearCharacterChoices(); }
    void TellSpectators() override { OnlineRound::TellSpectators(); }
    void AdoptFightersStart() override { OnlineRound::AdoptFightersStart(); }
    // All four tables have the same type, so a swapped pair would compile unnoticed. The order is
    // previous then current, player 1 before player 2.
    bool DoKeptRoomFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                               const InputTable& player2PreviousInputs,
                               const InputTable& player2CurrentInputs) override {
        return NetworkRoomManager::Ins().DoFixedUpdate(player1PreviousInputs, player1CurrentInputs,
                                                       player2PreviousInputs, player2CurrentInputs);
    }

    // Tells whether something else is already dealing with the end of the match. An open
    // after-battle screen answers through IsDelayDoGoToNetworkRoom alone; IsGameEnd counts only
    // when there is no such screen.
    bool IsNetworkGameAttended() const override {
        if (Kordo::isConnected() && Room().MainNowNetPlayerState != NetPlayerState::Room) return true;
        if (NetworkScreen::Ins && NetworkScreen::Ins->IsMessageMode()) return true;
        const VersusModeAfterBattleScreen* afterBattle = VersusModeAfterBattleScreen::Ins;
        return afterBattle ? afterBattle->IsDelayDoGoToNetworkRoom : Kordo::IsGameEnd;
    }
    // The state is set to the room first; the change of screen is handed to the message, which has
    // no button and shows for 3 seconds.
    void LeaveAbandonedNetworkGame() override {
        Kordo::DoSetToNetworkRoom();
        Kordo::ShowMessage(NetworkMsg::FightEnd, Kordo::DoGoToNetworkRoom, true, MessageMode::NoButton,
                           FightEndMessageTime);
    }
    void EnsureNetworkDisconnection() override { Kordo::EnsureNetworkDisconnection(); }
    void DisconnectOnline() override { Kordo::DisconnectOnline(); }
    void ShowMessage_NetworkDesconnection() override { Kordo::ShowMessage_NetworkDesconnection(); }
    void DoGoToNetworkRoomAction() override { Kordo::DoGoToNetworkRoomAction(); }

private:
    // Looked up on every call, so the link never holds on to an outdated manager.
    static NetworkMgr& Room() { return NetworkMgr::Ins(); }
};

// Constant initialisation makes the link usable before any dynamic initialiser has run, and static
// storage lets it outlive its installation.
constinit GameRoomLink roomLink;

}  // namespace

namespace Kordo {

void InstallOnlineLinks() {
    InstallRoomLink(roomLink);
    SendRevMessage::InstallMatchReaders();
}

}  // namespace Kordo
