/// Attacks on the room list, on a room's fan-out to its members, and on the store's chat and presence.
#pragma once

#include "sim/attack/attacks.h"

std::vector<Attack> RoomAttacks();
