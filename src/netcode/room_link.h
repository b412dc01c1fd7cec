/// What the frame loop and the protocol may ask of the room and of what shows it, without depending on them: sending,
/// the connection, who plays, and leaving a match. The game installs it at start-up; until then there is no room:
/// nobody is in it, nothing can be sent, and there is nothing to leave.
#pragma once

#include <vector>

#include "input/input_table.h"
#include "netcode/net_player_state.h"

class MultiplayerAPI;

class RoomLink {
public:
    // The connection

    /// The interface of the current mode; null until the lobby has made one.
    virtual MultiplayerAPI* multiplayerAPI() const = 0;
    /// Inside a room.
    virtual bool isConnecting() const = 0;
    /// While set, frames without a connection are counted, and too many end the match.
    virtual void SetIsChkConnect(bool isChecking) = 0;

    // Who is in the room

    /// Actor ids in room order.
    virtual const std::vector<int>& ActorList() const = 0;
    /// The actor's index in the room; -1 for a stranger.
    virtual int GetActorPlayerNum(int actorId) const = 0;
    virtual int MyActorID() const = 0;
    virtual int ActorHostID() const = 0;
    /// False on a joiner until its first actor list arrives.
    virtual bool IsInitActorList() const = 0;
    /// The local participant's index during a match, and -1 outside one.
    virtual int FightPlayerNum() const = 0;
    /// Watching a match.
    virtual bool IsSpectator() const = 0;

    // The match

    /// The phase of the room's first actor.
    virtual NetPlayerState MainNowNetPlayerState() const = 0;
    virtual void SetMainNowNetPlayerState(NetPlayerState state) = 0;
    /// A spectator that catches up plays no sound effects.
    virtual void SetIsMute(bool isMute) = 0;
    /// Forgets both fighters' character, colour and stance.
    virtual void ClearCharacterChoices() = 0;
    /// On the first fighter: records how the round begins in the room state and sends it to the spectators.
    virtual void TellSpectators() = 0;
    /// On a spectator: gives the fighters the values that were sent.
    virtual void AdoptFightersStart() = 0;
    /// The overlay of a room kept behind the main menu reads the frame's input. True when it used it.
    virtual bool DoKeptRoomFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                                       const InputTable& player2PreviousInputs,
                                       const InputTable& player2CurrentInputs) = 0;

    // Leaving

    /// Whether the online match goes on, or something else is about to take the player away from its stage.
    virtual bool IsNetworkGameAttended() const = 0;
    /// Ends the participant's part in a match that nobody attends, tells the player and returns to the room.
    virtual void LeaveAbandonedNetworkGame() = 0;
    /// Leaves the room, if any.
    virtual void EnsureNetworkDisconnection() = 0;
    /// Leaves the service altogether.
    virtual void DisconnectOnline() = 0;
    /// Leaves the online flow; the confirmation leads to the choice of server.
    virtual void ShowMessage_NetworkDesconnection() = 0;
    /// Returns to the room in the next frame.
    virtual void DoGoToNetworkRoomAction() = 0;

protected:
    RoomLink() = default;
    ~RoomLink() = default;
    RoomLink(const RoomLink&) = default;
    RoomLink& operator=(const RoomLink&) = default;
};

namespace Kordo {

RoomLink& Room();
/// The link stays installed for the rest of the run.
void InstallRoomLink(RoomLink& link);

}  // namespace Kordo
