/// Invitations. The host opens a small lobby of the store and invites a friend to it; there the two programs exchange
/// chat lines, by which the friend learns which room to join. The main menu's notice then asks the friend.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "online/friends/room_invitation.h"
#include "platform/scene/component.h"
#include "platform/store/store_client.h"

class SteamLobbyController : public Component {
public:
    /// The room's fields, to be handed to the friend who joins; empty when nobody is invited.
    std::string waitSendMsg;
    /// The room that a friend has invited this player to, until the player has answered.
    std::optional<RoomInvitation> DelayJoinRoomData;

    // The host

    /// Opens the lobby, unless it is open, and then the dialog that invites to it.
    void DoSendInviteSteamFriend(const std::string& msg);
    void ShowSteamInviteFriendDialog() const;
    void ClearWaitSendMsg() { waitSendMsg.clear(); }
    void LeaveSteamLobby();

    // The friend

    void DoJoinLobby(Store::LobbyId lobbyID);
    /// Joins the lobby that follows "+connect_lobby", if any.
    void ArgsReader(std::span<const std::string> args);
    std::string GetFriendName() const;
    void AcceptJoinRoom() { AcceptJoinLobby = true; }
    void DeclineJoinRoom();

    // The store's notifications

    void OnGameLobbyJoinRequested(Store::LobbyId lobby, Store::UserId inviter);
    void OnLobbyEnter(Store::LobbyId lobby);
    void OnLobbyChatMsg(Store::LobbyId lobby, Store::UserId sender, const std::string& entry);

    void OnCreate() override;
    /// Shows an invitation that has arrived, and follows one that was accepted.
    void OnFrame() override;

private:
    void CreateLobby();
    Routine WaitToShowDialog();
    Routine DelayGreetHost(Store::LobbyId lobby);
    void ReadChatMsg(const std::string& msg);
    void DoCheckInviteMsg(std::string_view content);
    void DoSendLobbyMsg(const std::string& msg) const;
    void DoConnectToPhotonRoom();

    /// 0 outside a lobby.
    Store::LobbyId m_Lobby = 0;
    Store::UserId m_friendID = 0;
    /// This program has asked to join a friend's lobby, and waits for the room's fields.
    bool FJoinRequested = false;
    bool AcceptJoinLobby = false;
};
