/*
 * Keeps who is connected to the store and passes lobby, invitation and chat messages between them.
 * `users` holds each connection and `peers` finds it by user id; the two change together in Admit
 * and Remove, and lobbies refer to people by user id. Arrivals and departures gather in
 * `presenceChanges` until Pump sends them out, but Send first gives a user the pending ones, so
 * that a message does not name somebody still unheard of. The handlers here need an admitted peer,
 * as `users.at` throws for another.
 */
#include "server/friend_lobbies.h"

#include <utility>

#include "platform/base/lists.h"
#include "platform/wire/secrets.h"

namespace server {
namespace {

/// Arrivals and departures are told together at most this often, so that a crowd arriving costs each user a few
/// messages rather than one for each other user.
constexpr auto PresenceInterval = std::chrono::milliseconds(250);

}  // namespace

void FriendLobbies::Admit(PeerId peer, const std::string& player, const std::string& name) {
    constexpr int TicketBytes = 16;
    // A player's id is eight random bytes in hexadecimal.
    const wire::UserId user = std::strtoull(player.c_str(), nullptr, 16);
    if (const auto earlier = peers.find(user); earlier != peers.end()) {
        transport.Drop(earlier->second);
        Remove(earlier->second);
    }
    wire::StoreWelcome welcome{user, wire::RandomHex(TicketBytes), latestVersion};
    // Filled before the user is added, so the welcome does not name its own receiver.
    for (const auto& other : users) welcome.names[other.second.id] = other.second.name;
    NotePresence(user, name);
    // The welcome names everyone there is, so it owes the user nothing of the changes so far.
    users[peer] = {user, player, name, welcome.ticket, 0, presenceVersion};
    peers[user] = peer;
    Send(user, welcome);
}

void FriendLobbies::Remove(PeerId peer) {
    auto leaving = users.extract(peer);
    if (!leaving) return;
    User& user = leaving.mapped();
    peers.erase(user.id);
    // The user is out of both maps by now, so nothing more is sent to the lost connection while
    // the others get the new member list.
    Leave(user);
    NotePresence(user.id, "");
}

void FriendLobbies::Pump() {
    const auto now = std::chrono::steady_clock::now();
    if (presenceChanges.empty() || now < nextPresence) return;
    nextPresence = now + PresenceInterval;
    std::vector<PeerId> untold;
    for (const auto& [peer, user] : users) {
        if (user.presenceTold != presenceVersion) untold.push_back(peer);
    }
    if (presenceBytes.empty()) presenceBytes = wire::EncodeForClient(wire::Presences{presenceChanges});
    transport.Send(untold, presenceBytes);
    // `presenceTold` may stay behind here: with no changes pending nothing is owed, and the next
    // change raises the version above each user's.
    presenceChanges.clear();
    presenceBytes.clear();
}

void FriendLobbies::NotePresence(wire::UserId user, const std::string& name) {
    // The last change wins: a user who comes and goes between two batches is told only as gone.
    presenceChanges[user] = name;
    ++presenceVersion;
    presenceBytes.clear();
}

void FriendLobbies::TellPresenceFirst(PeerId peer, User& user) {
    if (presenceChanges.empty() || user.presenceTold == presenceVersion) return;
    if (presenceBytes.empty()) presenceBytes = wire::EncodeForClient(wire::Presences{presenceChanges});
    transport.Send(peer, presenceBytes);
    // A change after this makes the whole batch owed again: told at version 7, a user gets all of
    // it once more at 8.
    user.presenceTold = presenceVersion;
}

bool FriendLobbies::IsTicket(const std::string& ticket) const {
    return std::any_of(users.begin(), users.end(),
                       [&](const auto& user) { return wire::AreSameSecret(user.second.ticket, ticket); });
}

std::string FriendLobbies::PlayerOfTicket(const std::string& ticket) const {
    const auto found = std::find_if(users.begin(), users.end(),
                                    [&](const auto& user) { return wire::AreSameSecret(user.second.ticket, ticket); });
    return found == users.end() ? "" : found->second.player;
}

bool FriendLobbies::Handle(PeerId peer, const wire::CreateFriendLobby& message) {
    // Numbers start at 1, as 0 stands for no lobby.
    lobbies[++lastLobbyId].maxMembers = message.maxMembers;
    Enter(users.at(peer), lastLobbyId);
    return true;
}

bool FriendLobbies::Handle(PeerId peer, const wire::JoinFriendLobby& message) {
    User& user = users.at(peer);
    const auto lobby = lobbies.find(message.lobby);
    if (user.lobby == message.lobby) return true;
    // An unknown lobby and one without an invitation get the same refusal. Joining does not use an
    // invitation up, so an invited user who leaves may come back while the lobby lasts.
    if (lobby == lobbies.end() || !lobby->second.invited.contains(user.id)) {
        Send(user.id, wire::Refused{wire::Refusal::NoSuchRoom});
    } else if (Count(lobby->second.members) >= lobby->second.maxMembers) {
        Send(user.id, wire::Refused{wire::Refusal::RoomFull});
    } else {
        Enter(user, message.lobby);
    }
    return true;
}

bool FriendLobbies::Handle(PeerId peer, const wire::LeaveFriendLobby& /*message*/) {
    User& user = users.at(peer);
    Leave(user);
    Send(user.id, wire::FriendLobby());
    return true;
}

bool FriendLobbies::Handle(PeerId peer, const wire::Invitation& message) {
    const User& user = users.at(peer);
    // Quietly ignored, since false would make Gate drop the connection over a lobby just left or a
    // user just gone.
    if (user.lobby == 0 || user.lobby != message.lobby || !peers.contains(message.user)) return true;
    lobbies.at(user.lobby).invited.insert(message.user);
    Send(message.user, wire::Invitation{user.id, user.lobby});
    return true;
}

bool FriendLobbies::Handle(PeerId peer, const wire::Chat& message) {
    if (message.text.size() > wire::MaxChatBytes) return false;
    const User& user = users.at(peer);
    if (message.lobby == 0) {
        if (AreAcquainted(user, message.user)) Send(message.user, wire::Chat{user.id, 0, message.text});
    } else if (message.lobby == user.lobby) {
        for (const wire::UserId member : lobbies.at(user.lobby).members)
            Send(member, wire::Chat{user.id, user.lobby, message.text});
    }
    return true;
}

bool FriendLobbies::AreAcquainted(const User& user, wire::UserId other) const {
    const auto peer = peers.find(other);
    if (peer == peers.end()) return false;
    const auto knows = [this](const User& one, wire::UserId another) {
        const auto lobby = lobbies.find(one.lobby);
        return lobby != lobbies.end() &&
               (HasItem(lobby->second.members, another) || lobby->second.invited.contains(another));
    };
    // Asked both ways, so the invited user may write to the inviter before joining, and the
    // inviter may answer.
    return knows(user, other) || knows(users.at(peer->second), user.id);
}

void FriendLobbies::Enter(User& user, wire::LobbyId lobby) {
    // `lobby` must not be the user's present one: Leave erases a lobby that it empties, and `at`
    // would then throw. The join handler returns early for that case.
    Leave(user);
    user.lobby = lobby;
    lobbies.at(lobby).members.push_back(user.id);
    SendMembers(lobby);
}

void FriendLobbies::Leave(User& user) {
    const auto lobby = lobbies.find(std::exchange(user.lobby, 0));
    if (lobby == lobbies.end()) return;
    std::erase(lobby->second.members, user.id);
    // Must come before the erase, as SendMembers looks the lobby up.
    SendMembers(lobby->first);
    if (lobby->second.members.empty()) lobbies.erase(lobby);
}

void FriendLobbies::SendMembers(wire::LobbyId lobby) {
    const std::vector<wire::UserId>& members = lobbies.at(lobby).members;
    for (const wire::UserId member : members) Send(member, wire::FriendLobby{lobby, members});
}

void FriendLobbies::Send(wire::UserId user, const wire::ServerMessage& message) {
    const auto peer = peers.find(user);
    if (peer == peers.end()) return;
    // What it is sent may name someone who has just arrived.
    TellPresenceFirst(peer->second, users.at(peer->second));
    transport.Send(peer->second, wire::EncodeForClient(message));
}

}  // namespace server
