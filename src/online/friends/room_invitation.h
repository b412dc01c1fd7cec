/// What a host tells an invited friend about its room: four fields, separated by commas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct RoomInvitation {
    std::string matchName;
    std::string hostName;
    int area = 0;
    /// An index into Kordo::AllRegionServer.
    int region = 0;

    /// In the host's name, the characters that end a field or a chat line are written as "%" and their code.
    std::string Text() const;
    /// Nothing for too few fields, or for an area or a region that does not exist.
    static std::optional<RoomInvitation> Parse(std::string_view text);
    bool operator==(const RoomInvitation&) const = default;
};
