/// Where the deployment settings say the server is.
#pragma once

#include <string_view>

#include "platform/wire/address.h"

/// The region's own server ("server.regions.<region>") if it has one, else "server.address".
wire::Address ServerAddress(std::string_view region = {});
