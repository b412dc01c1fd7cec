/// What this installation tells the login service about itself.
#pragma once

#include <string>

namespace Device {

/// A random secret, made once for each data folder and readable only by its owner. Never log it.
/// It reads whatever blanks, NULs, form feeds, vertical tabs or byte-order mark surround it, and a copy with a digest
/// beside it mends a damaged one. One that cannot be read is kept aside, never written over; one that cannot be
/// opened, or a copy that cannot, is left alone, and so is everything in a folder that another game holds. A secret
/// that cannot be saved, or read, still holds until the game quits. Each of these is told to the player.
std::string UniqueIdentifier();
std::string Model();
std::string OperatingSystem();

}  // namespace Device
