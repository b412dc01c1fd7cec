/// The check of a deployment setting given on a command line as "key=value". Keys that the game reads as numbers,
/// switches or names have their values checked; any other key takes any text.
#pragma once

#include <string>
#include <string_view>

/// Why the setting cannot be used, quoting it; empty when it can.
std::string SettingProblem(const std::string& setting);
