/// What the room state and the message readers need to know of the screens, which may or may not exist.
#pragma once

#include "online/lobby/network_screen.h"

/// The lobby while it shows one of its pages; null when it is absent or only holds the message box.
NetworkScreen* ActiveLobby();
/// The room's page while the lobby shows it.
NetworkRoomScreen* RoomPage();
/// Redraws that page from the room state. False when it is not showing.
bool RefreshRoomPage();
/// Whether the battle loading screen is up.
bool IsLoadingBattle();
