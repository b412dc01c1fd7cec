/// The five properties that every room shows in the list.
#pragma once

#include <optional>
#include <string>

#include "netcode/match_information.h"
#include "online/lobby/lobby_list_data.h"

namespace RoomKeys {

inline constexpr const char* StreamID = "StreamID";
inline constexpr const char* AreaID = "AreaID";
inline constexpr const char* Quality = "Quality";
inline constexpr const char* IsLock = "IsLock";
inline constexpr const char* PasswordCode = "PasswordCode";

}  // namespace RoomKeys

inline constexpr int MaxRoomPlayers = 8;
/// Areas count from 1; in a filter 0 is any.
inline constexpr int LastArea = 4;
inline constexpr int BestQuality = 5;

/// Options that publish the room's host, area, quality and lock.
RoomOptions PublishRoom(const LobbyListData& room);
/// Nothing for a room whose properties are missing, of another type or out of range: anyone can make a room.
std::optional<LobbyListData> ReadListedRoom(const MatchInformation& match);

/// Thirty characters from '0' to '}'.
std::string RandomRoomName();
/// One to five letters and a number, for a player without a name of their own.
std::string RandomDisplayName();
/// A stranger's name made fit to show: well-formed, on one line and of bounded length.
std::string DisplayName(std::string_view name);
