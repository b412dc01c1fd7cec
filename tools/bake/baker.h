/// One bake: from the authored files to checked packages and media.
#pragma once

#include <string>

#include "bake/sources.h"

namespace bake {

struct Folders {
    std::string source;
    std::string output;
    /// Both may be empty; then every recipe runs.
    std::string cache;
    std::string code;
};

/// Writes all that it can and gives the faults, each as "file:line: field: message". The types must be registered.
Faults Bake(const Folders& folders);

}  // namespace bake
