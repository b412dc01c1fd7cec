/// What this installation tells the login service about itself.
#pragma once

#include <string>

namespace Device {

/// A random secret, made once for each data folder and readable only by its owner. Never log it.
std::string UniqueIdentifier();
std::string Model();
std::string OperatingSystem();

}  // namespace Device
