/// What the game and kordo-server say to each other about rooms and friend lobbies. Every message is reliable, and
/// all of one connection keep one order. A message's position in its variant is its code: add new ones at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/wire/room_types.h"

namespace wire {

inline constexpr int ProtocolVersion = 1;
inline constexpr std::size_t MaxMessageBytes = 1 << 20;
inline constexpr std::size_t MaxNameBytes = 128;
inline constexpr std::size_t MaxChatBytes = 4096;
/// The application that a store client's token is made out to.
inline constexpr std::string_view StoreApplication = "store";

KORDO_ENUM(Refusal, None, WrongProtocol, NotAuthenticated, ServerFull, BadRequest, NameTaken, NoSuchRoom, RoomFull,
           RoomClosed, WrongPassword, AlreadyConnected);

using UserId = std::uint64_t;
using LobbyId = std::uint64_t;

// From the room client

/// A player proves who they are with a token from the login service, or with a ticket from the store.
struct Credentials {
    std::string playerId;
    std::string token;
    std::string ticket;
    KORDO_FIELDS(playerId, token, ticket)
};
/// The first message. Players see each other only with the same application, game version and region.
struct Hello {
    int protocol = ProtocolVersion;
    std::string application;
    std::string gameVersion;
    CloudRegionCode region = CloudRegionCode::none;
    Credentials credentials;
    KORDO_FIELDS(protocol, application, gameVersion, region, credentials)
};
struct WatchRoomList {
    KORDO_FIELDS()
};
struct CreateRoom {
    std::string name;
    RoomOptions options;
    /// RoomPasswordDigest; empty for an open room.
    std::string passwordDigest;
    KORDO_FIELDS(name, options, passwordDigest)
};
struct JoinRoom {
    /// Empty for any room that has a place and no password.
    std::string name;
    std::string passwordDigest;
    KORDO_FIELDS(name, passwordDigest)
};
struct LeaveRoom {
    KORDO_FIELDS()
};
/// Answered with ServiceCounts.
struct AskForCounts {
    KORDO_FIELDS()
};

// In both directions

/// Any member may change a room; all members are told.
struct ChangeProperties {
    RoomProperties changed;
    KORDO_FIELDS(changed)
};
struct ChangeAccess {
    bool isOpen = true;
    bool isVisible = true;
    KORDO_FIELDS(isOpen, isVisible)
};
struct RoomEvent {
    /// To the server, the receiver, or 0 for all others. From it, the sender.
    int actorId = 0;
    std::uint8_t code = 0;
    std::string content;
    KORDO_FIELDS(actorId, code, content)
};
/// To the server `user` is the one invited; from it, the one who invites.
struct Invitation {
    UserId user = 0;
    LobbyId lobby = 0;
    KORDO_FIELDS(user, lobby)
};
/// To the server `user` is the friend who is to read it, or 0 for the lobby. From it, `user` is the sender, and
/// `lobby` is 0 for a friend's line.
struct Chat {
    UserId user = 0;
    LobbyId lobby = 0;
    std::string text;
    KORDO_FIELDS(user, lobby, text)
};

// To the room client

struct Welcome {
    KORDO_FIELDS()
};
/// Answers Hello, StoreHello, CreateRoom, JoinRoom or JoinFriendLobby.
struct Refused {
    Refusal reason = Refusal::None;
    KORDO_FIELDS(reason)
};
struct RoomList {
    /// The whole list, or else what changed in it.
    bool isWhole = false;
    std::vector<RoomInfo> rooms;
    std::vector<std::string> removed;
    KORDO_FIELDS(isWhole, rooms, removed)
};
struct EnteredRoom {
    RoomInfo room;
    int actorId = 0;
    /// Oldest first; the first is the master client.
    std::vector<int> actors;
    KORDO_FIELDS(room, actorId, actors)
};
struct LeftRoom {
    KORDO_FIELDS()
};
struct ActorJoined {
    int actorId = 0;
    KORDO_FIELDS(actorId)
};
struct ActorLeft {
    int actorId = 0;
    KORDO_FIELDS(actorId)
};

// From the store client

struct StoreHello {
    int protocol = ProtocolVersion;
    Credentials credentials;
    std::string name;
    KORDO_FIELDS(protocol, credentials, name)
};
struct CreateFriendLobby {
    int maxMembers = 0;
    KORDO_FIELDS(maxMembers)
};
struct JoinFriendLobby {
    LobbyId lobby = 0;
    KORDO_FIELDS(lobby)
};
struct LeaveFriendLobby {
    KORDO_FIELDS()
};

// To the store client

struct StoreWelcome {
    UserId user = 0;
    /// Good for the room service as long as this connection lasts.
    std::string ticket;
    /// The game version that the server's owner has published.
    std::string latestVersion;
    /// Everyone else who is connected, by id.
    std::map<UserId, std::string> names;
    KORDO_FIELDS(user, ticket, latestVersion, names)
};
struct Presence {
    UserId user = 0;
    /// Empty when the user has gone.
    std::string name;
    KORDO_FIELDS(user, name)
};
/// Who came and who went since the last of these, by id; an empty name for one who has gone. It may name the
/// receiver too.
struct Presences {
    std::map<UserId, std::string> names;
    KORDO_FIELDS(names)
};
/// Sent to the members on every change.
struct FriendLobby {
    LobbyId lobby = 0;
    /// Oldest first; the first is the owner.
    std::vector<UserId> members;
    KORDO_FIELDS(lobby, members)
};

using ClientMessage =
    std::variant<Hello, WatchRoomList, CreateRoom, JoinRoom, LeaveRoom, ChangeProperties, ChangeAccess, RoomEvent,
                 StoreHello, CreateFriendLobby, JoinFriendLobby, LeaveFriendLobby, Invitation, Chat, AskForCounts>;
using ServerMessage = std::variant<Welcome, Refused, RoomList, EnteredRoom, LeftRoom, ActorJoined, ActorLeft,
                                   ChangeProperties, ChangeAccess, RoomEvent, StoreWelcome, Presence, FriendLobby,
                                   Invitation, Chat, ServiceCounts, Presences>;

std::string EncodeForServer(const ClientMessage& message);
std::string EncodeForClient(const ServerMessage& message);
/// Nothing for malformed bytes.
std::optional<ClientMessage> DecodeFromClient(std::string_view bytes);
std::optional<ServerMessage> DecodeFromServer(std::string_view bytes);

/// What stands for a room's password on the wire, salted with the room's name. Empty for no password.
std::string RoomPasswordDigest(std::string_view roomName, std::string_view password);

}  // namespace wire
