/*
 * Takes the first setting that has text, the region's, then the general one, then "localhost", and
 * falls back to a default address if that text does not parse.
 */
#include "platform/accounts/server_address.h"

#include "platform/base/log.h"
#include "platform/storage/deployment.h"

wire::Address ServerAddress(std::string_view region) {
    std::string text = Deployment::Text(fmt::format("server.regions.{}", region));
    if (text.empty()) text = Deployment::Text("server.address", "localhost");
    const std::optional<wire::Address> address = wire::Address::Parse(text);
    if (!address) Log::ErrorOnce("\"{}\" is no server address; trying this machine.", text);
    return address.value_or(wire::Address());
}
