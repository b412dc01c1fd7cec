/// One room of the lobby's list.
#pragma once

#include <string>

struct LobbyListData {
    /// The room's name on the service.
    std::string MatchName;
    /// The host's display name.
    std::string StreamID;
    int Area = 0;
    int Quality = 0;
    bool IsLock = false;
    std::string PasswordCode;
    int NowNum = 0;
};
