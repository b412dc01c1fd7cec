/*
 * Holds the one link through which the frame loop and protocol reach the room. Room() follows a
 * pointer that starts at a built-in object answering for an absent room, and InstallRoomLink
 * redirects it. Callers therefore need no null check on the link itself, though multiplayerAPI()
 * may still return null. The link isn't owned here, so it has to outlive its use.
 */
#include "netcode/room_link.h"

#include "core/match_state.h"

namespace {

/// The answers of a game that has never had a room.
class NoRoom final : public RoomLink {
public:
    MultiplayerAPI* multiplayerAPI() const override { return nullptr; }
    bool isConnecting() const override { return false; }
    void SetIsChkConnect(bool /*isChecking*/) override {}
    // Returned by reference, so the empty list has to be a member that lives as long as the
    // object.
    const std::vector<int>& ActorList() const override { return nobody; }
    int GetActorPlayerNum(int /*actorId*/) const override { return -1; }
    int MyActorID() const override { return -1; }
    // Differs from the -1 of MyActorID, so comparing the two doesn't make the local player a host.
    int ActorHostID() const override { return 0; }
    bool IsInitActorList() const override { return false; }
    int FightPlayerNum() const override { return -1; }
    bool IsSpectator() const override { return false; }
    NetPlayerState MainNowNetPlayerState() const override { return NetPlayerState::None; }
    void SetMainNowNetPlayerState(NetPlayerState /*state*/) override {}
    void SetIsMute(bool /*isMute*/) override {}
    void ClearCharacterChoices() override {}
    void TellSpectators() override {}
    void AdoptFightersStart() override {}
    bool DoKeptRoomFixedUpdate(const InputTable& /*player1PreviousInputs*/, const InputTable& /*player1CurrentInputs*/,
                               const InputTable& /*player2PreviousInputs*/,
                               const InputTable& /*player2CurrentInputs*/) override {
        return false;
    }
    bool IsNetworkGameAttended() const override { return Kordo::IsGameEnd; }
    void LeaveAbandonedNetworkGame() override {}
    void EnsureNetworkDisconnection() override {}
    void DisconnectOnline() override {}
    void ShowMessage_NetworkDesconnection() override {}
    void DoGoToNetworkRoomAction() override {}

private:
    std::vector<int> nobody;
};

// Constant initialization has both variables ready before dynamic initializers run, so Room()
// works even from those.
constinit NoRoom noRoom;
constinit RoomLink* installed = &noRoom;

}  // namespace

namespace Kordo {

RoomLink& Room() { return *installed; }
void InstallRoomLink(RoomLink& link) { installed = &link; }

}  // namespace Kordo
