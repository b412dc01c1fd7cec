/// The store's client, as the game uses it.
#pragma once

#include "platform/scene/component.h"

class SteamManager : public Component {
public:
    static bool Initialized() { return false; }
    static bool CheckVersionIsLatest() { return true; }
    static void CancelAuthTicket(unsigned /*ticket*/) {}
};
