/// The store's service: who is connected, friend lobbies, invitations and chat.
#pragma once

#include <chrono>
#include <map>
#include <set>

#include "platform/wire/messages.h"
#include "platform/wire/transport.h"

namespace server {

using wire::PeerId;

class FriendLobbies {
public:
    FriendLobbies(wire::Transport& transport, std::string latestVersion)
        : transport(transport), latestVersion(std::move(latestVersion)) {}

    /// For a peer whose credentials were checked. It takes over from an earlier connection of the same user.
    void Admit(PeerId peer, const std::string& player, const std::string& name);
    void Remove(PeerId peer);
    /// Whether a connected user was given that ticket.
    bool IsTicket(const std::string& ticket) const;
    /// The player id of the connected user who was given that ticket, or else nothing.
    std::string PlayerOfTicket(const std::string& ticket) const;
    /// Tells everyone who came and went since the last time, in one message. Often.
    void Pump();

    /// Each gives false for a message that no honest client sends.
    bool Handle(PeerId peer, const wire::CreateFriendLobby& message);
    bool Handle(PeerId peer, const wire::JoinFriendLobby& message);
    bool Handle(PeerId peer, const wire::LeaveFriendLobby& message);
    bool Handle(PeerId peer, const wire::Invitation& message);
    bool Handle(PeerId peer, const wire::Chat& message);
    bool Handle(PeerId /*peer*/, const auto& /*message*/) { return false; }

private:
    struct User {
        wire::UserId id = 0;
        /// As the login service names them.
        std::string player;
        std::string name;
        std::string ticket;
        wire::LobbyId lobby = 0;
        /// The version of the untold arrivals and departures that it has been sent already.
        int presenceTold = -1;
    };
    struct Lobby {
        int maxMembers = 0;
        std::vector<wire::UserId> members;
        std::set<wire::UserId> invited;
    };

    /// Friend chat goes only where one of the two has invited the other, or both are in one lobby.
    bool AreAcquainted(const User& user, wire::UserId other) const;
    void Enter(User& user, wire::LobbyId lobby);
    void Leave(User& user);
    void SendMembers(wire::LobbyId lobby);
    void NotePresence(wire::UserId user, const std::string& name);
    /// Before a message that may name someone whose arrival the batch has not told yet.
    void TellPresenceFirst(PeerId peer, User& user);
    /// Does nothing for a user who is not connected.
    void Send(wire::UserId user, const wire::ServerMessage& message);

    wire::Transport& transport;
    const std::string latestVersion;
    std::map<PeerId, User> users;
    std::map<wire::UserId, PeerId> peers;
    std::map<wire::LobbyId, Lobby> lobbies;
    wire::LobbyId lastLobbyId = 0;
    /// Not yet told to everyone; an empty name for one who has gone. Each change makes a new version.
    std::map<wire::UserId, std::string> presenceChanges;
    int presenceVersion = 0;
    /// The changes as sent; empty when they have changed since.
    std::string presenceBytes;
    std::chrono::steady_clock::time_point nextPresence;
};

}  // namespace server
