/// Where a server is. Rooms use its UDP port and logins the TCP port of the same number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

inline constexpr int DefaultPort = 7470;

struct Address {
    std::string host = "localhost";
    int port = DefaultPort;

    /// Reads "HOST" or "HOST:PORT".
    static std::optional<Address> Parse(std::string_view text);
    std::string Text() const { return host + ":" + std::to_string(port); }
};

}  // namespace wire
