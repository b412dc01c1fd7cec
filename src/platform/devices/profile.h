/// The kind of machine the game behaves as. It decides which devices reach the players.
#pragma once

#include <optional>
#include <string_view>

enum class Profile { Desktop, Touch, Console };

/// Call before the first scene loads. Without `useControllerPackage` the desktop profile reads
/// pads as raw joysticks.
void SetProfile(Profile profile, bool useControllerPackage = true);
Profile CurrentProfile();

/// Reads "desktop", "touch" or "console".
std::optional<Profile> ParseProfile(std::string_view name);
