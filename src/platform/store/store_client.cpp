/*
 * Keeps one link to the server alive and turns its messages into events and cached state.
 * RunCallbacks drives it: when an attempt is due it logs in with the device, trades the session
 * for a room token and opens the link with a hello, then hands each arriving message to the Handle
 * overload for its type. The queries answer from what those messages left behind, and the requests
 * only send. The client counts as connected once a welcome has brought a user id other than 0; a
 * lost link clears the connection and schedules another login.
 */
#include "platform/store/store_client.h"

#include <fmt/core.h>

#include <utility>

#include "platform/accounts/backend.h"
#include "platform/accounts/device.h"
#include "platform/accounts/server_address.h"
#include "platform/base/application.h"
#include "platform/base/strings.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "platform/storage/deployment.h"
#include "platform/wire/secrets.h"
#include "platform/wire/server_link.h"

namespace Store {
namespace {

constexpr float RetrySeconds = 5;

// Replaced as a whole when the link is lost or shut down, so the user id, friends, lobby and
// pending creation cannot outlive the link they came from.
struct Connection {
    std::unique_ptr<wire::ServerLink> link;
    wire::StoreWelcome welcome;
    wire::FriendLobby lobby;
    bool isCreatingLobby = false;
};

bool isRunning = false;
/// In real time; infinity while an attempt is under way or has succeeded.
float nextAttempt = 0;
Connection connection;
// Kept across reconnects and departures, so that NameOf can still name someone who has left.
std::map<UserId, std::string> namesSeen;

void Send(const wire::ClientMessage& message) {
    if (IsConnected()) connection.link->Send(message);
}

void RetryLater() {
    connection = {};
    nextAttempt = Time::Real() + RetrySeconds;
}

void Connect(const wire::Credentials& credentials) {
    // The login replies may arrive after Shutdown, and must not open a link then.
    if (!isRunning) return;
    connection.link = std::make_unique<wire::ServerLink>(ServerAddress());
    // Sent on the link itself: Send drops everything until the welcome, which has yet to come.
    connection.link->Send(wire::StoreHello{wire::ProtocolVersion, credentials, LocalName()});
}

void LogIn() {
    // Keeps later frames from starting a second login while this one runs. RetryLater or Shutdown
    // makes the time finite again.
    nextAttempt = std::numeric_limits<float>::infinity();
    const auto onError = [](const Backend::Error&) { RetryLater(); };
    const auto onLogin = [onError](const Backend::LoginResult& login) {
        Backend::SendAs(
            login.session, Backend::GetRoomToken{std::string(wire::StoreApplication)},
            [login](const Backend::RoomTokenResult& result) {
                Connect({login.playerId, result.token});
            },
            onError);
    };
    Backend::SendAs("", Backend::DeviceLogin{.deviceId = Device::UniqueIdentifier(), .createAccount = true}, onLogin,
                    onError);
}

void Handle(const wire::StoreWelcome& welcome) {
    connection.welcome = welcome;
    for (const auto& [user, name] : welcome.names) namesSeen[user] = name;
    OnFriendsChanged.Raise();
}

/// An empty name for one who has gone.
void NotePresence(UserId user, const std::string& name) {
    if (name.empty()) {
        connection.welcome.names.erase(user);
    } else {
        namesSeen[user] = connection.welcome.names[user] = name;
    }
}

void Handle(const wire::Presence& presence) {
    NotePresence(presence.user, presence.name);
    OnFriendsChanged.Raise();
}

void Handle(const wire::Presences& presences) {
    for (const auto& [user, name] : presences.names) {
        // This user's own entry is passed over, so that it does not turn up among the friends.
        if (user != connection.welcome.user) NotePresence(user, name);
    }
    OnFriendsChanged.Raise();
}

void Handle(const wire::FriendLobby& lobby) {
    // The new state is stored before any event, so handlers already see the members. Going from
    // lobby 0 to 7 raises OnLobbyEntered; 7 to 7 is a change within the lobby and 7 to 0 a
    // departure, and neither raises anything.
    if (std::exchange(connection.lobby, lobby).lobby == lobby.lobby || lobby.lobby == 0) return;
    if (std::exchange(connection.isCreatingLobby, false)) OnLobbyCreated.Raise(lobby.lobby);
    OnLobbyEntered.Raise(lobby.lobby);
}

void Handle(const wire::Refused& /*refusal*/) {
    if (IsConnected()) OnLobbyRefused.Raise();
}

void Handle(const wire::Invitation& invitation) { OnInvited.Raise(invitation.lobby, invitation.user); }

void Handle(const wire::Chat& chat) {
    if (chat.lobby == 0) return OnFriendChat.Raise(chat.user, chat.text);
    OnLobbyChat.Raise(chat.lobby, chat.user, chat.text);
}

/// The room client's messages.
void Handle(const auto& /*message*/) {}

}  // namespace

bool Init() { return isRunning = Deployment::Flag("store.enabled"); }

void Shutdown() {
    isRunning = false;
    connection = {};
    nextAttempt = 0;
}

bool IsConnected() { return LocalUser() != 0; }

void RunCallbacks() {
    if (isRunning && Time::Real() >= nextAttempt) LogIn();
    // The link is tested anew for each message, since a handler may call Shutdown.
    while (connection.link) {
        const std::optional<wire::ServerMessage> message = connection.link->Take();
        // The end of the link is looked at only once no message is left, so what arrived before it
        // is still handled.
        if (!message) return connection.link->HasEnded() ? RetryLater() : connection.link->Flush();
        std::visit([](const auto& content) { Handle(content); }, *message);
    }
}

UserId LocalUser() { return connection.welcome.user; }

std::string LocalName() {
    constexpr std::size_t TagLength = 4;
    std::string name = Deployment::Text("store.name").substr(0, wire::MaxNameBytes);
    if (!name.empty()) return name;
    // The same device identifier gives the same name each time.
    return "Player " + ToUpper(wire::KeyedDigest(Device::UniqueIdentifier(), "name").substr(0, TagLength));
}

std::string NameOf(UserId user) {
    if (user == LocalUser()) return LocalName();
    const auto found = namesSeen.find(user);
    return found == namesSeen.end() ? "" : found->second;
}

std::vector<UserId> Friends() {
    std::vector<UserId> users;
    for (const auto& entry : connection.welcome.names) users.push_back(entry.first);
    return users;
}

std::vector<std::uint8_t> AvatarOf(UserId user) {
    constexpr int Cells = 8;
    using Pixel = std::array<std::uint8_t, 4>;
    // Seeded by the name alone, so equal names give equal pictures. The order of the draws
    // matters: three colour channels, then the pattern.
    Random random(HashBytes(NameOf(user)));
    const auto bright = [&random] { return static_cast<std::uint8_t>(random.Range(90, 256)); };
    const Pixel ink{24, 22, 34, 255};
    const Pixel paint{bright(), bright(), bright(), 255};
    const std::uint64_t pattern = random.Next();

    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < AvatarSize * AvatarSize; ++i) {
        const int row = i / AvatarSize * Cells / AvatarSize;
        const int column = i % AvatarSize * Cells / AvatarSize;
        // Mirrors the emblem: columns 2 and 5 share a bit. Pixel 1000 lies at row 15, column 40,
        // thus in cell row 1, column 5; its distance from the edge is 2, and bit 1 * 8 + 2 = 10
        // decides it.
        const int fromEdge = std::min(column, Cells - 1 - column);
        const bool isPainted =
            fromEdge > 0 && row > 0 && row < Cells - 1 && (pattern >> (row * Cells + fromEdge) & 1) != 0;
        const Pixel& pixel = isPainted ? paint : ink;
        pixels.insert(pixels.end(), pixel.begin(), pixel.end());
    }
    return pixels;
}

std::string AuthTicket() { return connection.welcome.ticket; }

std::string AchievementName(std::string_view achievement) {
    if (achievement != "VERSION") return "";
    return IsConnected() ? connection.welcome.latestVersion : Application::Version();
}

void CreateLobby(int maxMembers) {
    // Set only when the request will really be sent; otherwise a lobby joined later would be
    // announced as created.
    connection.isCreatingLobby = IsConnected();
    Send(wire::CreateFriendLobby{maxMembers});
}

void JoinLobby(LobbyId lobby) { Send(wire::JoinFriendLobby{lobby}); }

void LeaveLobby(LobbyId lobby) {
    if (lobby == connection.lobby.lobby) Send(wire::LeaveFriendLobby());
}

std::vector<UserId> LobbyMembers(LobbyId lobby) {
    return lobby == connection.lobby.lobby ? connection.lobby.members : std::vector<UserId>();
}

UserId LobbyOwner(LobbyId lobby) {
    const std::vector<UserId> members = LobbyMembers(lobby);
    // The first member listed counts as the owner; 0 when this user is not in the lobby.
    return members.empty() ? 0 : members.front();
}

void Invite(LobbyId lobby, UserId user) { Send(wire::Invitation{user, lobby}); }

void SendLobbyChat(LobbyId lobby, std::string_view bytes) {
    // User 0 marks a line for the lobby, as lobby 0 marks one for a friend. Bytes beyond the limit
    // are dropped.
    Send(wire::Chat{0, lobby, std::string(bytes.substr(0, wire::MaxChatBytes))});
}

void SendFriendChat(UserId user, std::string_view text) {
    Send(wire::Chat{user, 0, std::string(text.substr(0, wire::MaxChatBytes))});
}

}  // namespace Store
