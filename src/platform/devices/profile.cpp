/*
 * Holds the current profile and switches the controller package along with it. The package is set
 * ready only for the desktop profile, and only when the caller asks for it.
 */
#include "platform/devices/profile.h"

#include "platform/devices/controller_package.h"

namespace {
Profile current = Profile::Desktop;
}

void SetProfile(Profile profile, bool useControllerPackage) {
    current = profile;
    ControllerPackage::SetReady(profile == Profile::Desktop && useControllerPackage);
}

Profile CurrentProfile() { return current; }

// Matches exactly, so "Desktop" gives none.
std::optional<Profile> ParseProfile(std::string_view name) {
    if (name == "desktop") return Profile::Desktop;
    if (name == "touch") return Profile::Touch;
    if (name == "console") return Profile::Console;
    return std::nullopt;
}
