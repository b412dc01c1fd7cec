/*
 * Writes an invitation as four comma-separated fields and reads it back, rejecting text that
 * doesn't name a usable room.
 */
#include "online/friends/room_invitation.h"

#include <fmt/core.h>

#include "online/online_operations.h"
#include "online/room_properties.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace {

enum Field { MatchName, HostName, Area, Region, FieldCount };

std::string Escaped(std::string_view name) {
    // The percent sign goes first, or the escapes added for the others would be escaped again.
    return ReplaceAll(ReplaceAll(ReplaceAll(name, "%", "%25"), ",", "%2C"), "&", "%26");
}

std::string Unescaped(std::string_view name) {
    // The percent sign goes last: "%252C" must become "%2C", not a comma.
    return ReplaceAll(ReplaceAll(ReplaceAll(name, "%26", "&"), "%2C", ","), "%25", "%");
}

}  // namespace

std::string RoomInvitation::Text() const {
    return fmt::format("{},{},{},{}", matchName, Escaped(hostName), area, region);
}

std::optional<RoomInvitation> RoomInvitation::Parse(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ',');
    // Further fields are ignored.
    if (Count(fields) < FieldCount || fields[MatchName].empty()) return std::nullopt;
    // A number that can't be read becomes -1, which the range check below refuses.
    const int area = ParseInt(fields[Area]).value_or(-1);
    const int region = ParseInt(fields[Region]).value_or(-1);
    if (area < 1 || area > LastArea || !HasIndex(Kordo::AllRegionServer, region)) return std::nullopt;
    return RoomInvitation{fields[MatchName], Unescaped(fields[HostName]), area, region};
}
