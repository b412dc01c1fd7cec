/// The store client: who is connected to the server, friend lobbies with their chat, and invitations.
/// Everyone who is connected counts as a friend. Events are raised only inside RunCallbacks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"

namespace Store {

/// 0 is the nil id of both.
using UserId = std::uint64_t;
using LobbyId = std::uint64_t;

inline constexpr int AvatarSize = 64;

/// Starts the client if the deployment setting "store.enabled" is on, and says whether it runs. It connects in the
/// background, and again whenever the connection is lost. While it is not connected, requests do nothing.
bool Init();
void Shutdown();
bool IsConnected();
/// Once per frame.
void RunCallbacks();

/// Nil until connected.
UserId LocalUser();
/// The deployment setting "store.name", or else a name made from the device.
std::string LocalName();
/// Empty for a user who was never seen.
std::string NameOf(UserId user);
/// Everyone else who is connected.
std::vector<UserId> Friends();
/// AvatarSize squared RGBA pixels, top row first: an emblem made from the user's name.
std::vector<std::uint8_t> AvatarOf(UserId user);
/// Proves the user to the room service while this client is connected.
std::string AuthTicket();
/// The achievement "VERSION" is named after the newest game version: this program's own until the server has told.
std::string AchievementName(std::string_view achievement);

/// Only those who were invited can join. A user is in one lobby at a time.
void CreateLobby(int maxMembers);
void JoinLobby(LobbyId lobby);
void LeaveLobby(LobbyId lobby);
/// Oldest first; empty for a lobby that this user is not in.
std::vector<UserId> LobbyMembers(LobbyId lobby);
UserId LobbyOwner(LobbyId lobby);
void Invite(LobbyId lobby, UserId user);
void SendLobbyChat(LobbyId lobby, std::string_view bytes);
void SendFriendChat(UserId user, std::string_view text);

/// The answer to CreateLobby, followed by OnLobbyEntered.
inline Event<LobbyId> OnLobbyCreated;
inline Event<LobbyId> OnLobbyEntered;
inline Event<> OnLobbyRefused;
/// The lobby, and the friend who invites to it.
inline Event<LobbyId, UserId> OnInvited;
/// The lobby, the sender (who hears their own lines too) and the bytes.
inline Event<LobbyId, UserId, const std::string&> OnLobbyChat;
inline Event<UserId, const std::string&> OnFriendChat;
inline Event<> OnFriendsChanged;

}  // namespace Store
