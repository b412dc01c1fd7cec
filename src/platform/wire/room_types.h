/// The room service's records: regions, rooms and their participants.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"

/// Each region has its own list of rooms. With `none` the service chooses.
KORDO_ENUM(CloudRegionCode, eu = 0, us = 1, asia = 2, jp = 3, none = 4, usw = 6, sa = 7);

using RoomProperty = std::variant<bool, std::uint8_t, std::string>;
using RoomProperties = std::map<std::string, RoomProperty>;

struct RoomPlayer {
    /// Unique within the room, and never used again there.
    int actorId = 0;
    bool isMasterClient = false;
};

struct RoomOptions {
    bool isOpen = true;
    bool isVisible = true;
    int maxPlayers = 0;
    RoomProperties customProperties;
    /// The properties that the room list shows.
    std::vector<std::string> propertiesForLobby;
    KORDO_FIELDS(isOpen, isVisible, maxPlayers, customProperties, propertiesForLobby)
};

/// A room as the list shows it.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    RoomProperties customProperties;
    KORDO_FIELDS(name, playerCount, maxPlayers, isOpen, isVisible, customProperties)
};

/// How busy one room list is.
struct ServiceCounts {
    int playersInRooms = 0;
    /// Connected, and in no room.
    int playersOnMaster = 0;
    int rooms = 0;
    KORDO_FIELDS(playersInRooms, playersOnMaster, rooms)
};
