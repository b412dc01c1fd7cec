/*
 * Splits an address's text at its colons and checks the host and port pieces.
 */
#include "platform/wire/address.h"

#include <cstdint>

#include "platform/base/strings.h"

namespace wire {

std::optional<Address> Address::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ':');
    // An unreadable port becomes -1, so that the range check below refuses it.
    const int port = pieces.size() == 1 ? DefaultPort : ParseInt(pieces[1]).value_or(-1);
    if (pieces[0].empty() || pieces.size() > 2 || port < 0 || port > UINT16_MAX) return std::nullopt;
    return Address{pieces[0], port};
}

}  // namespace wire
