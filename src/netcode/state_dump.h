/// The running fight as text, read from its live objects, for comparing two runs that ought to be the same.
/// It leaves out screens, particles, sound, bones that are only drawn, and retired or obsolete objects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StateDump {

/// `Full` adds the authored fields of the running moves and projectiles, in case a frame has changed one of those.
enum class Depth { State, Full };

/// One "path: value" line for each field. Floats keep every bit.
std::string Take(Depth depth = Depth::Full);
std::uint64_t Hash(Depth depth = Depth::Full);
/// Names the first field that differs, with both values. Nothing for equal dumps.
std::optional<std::string> FirstDifference(std::string_view expected, std::string_view actual);

}  // namespace StateDump
