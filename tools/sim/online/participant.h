/// One participant of the match, in a process of its own.
#pragma once

#include "sim/online/online_match.h"

class TextPipe;

struct ParticipantPlace {
    /// In the room.
    int index = 0;
    /// The deployment settings that lead to the server.
    std::vector<std::string> serverSettings;
    /// The host makes this file when the first round is on.
    std::string roundMarker;
};

/// Plays or watches, writes its testimony to the pipe, and then stays in the room for the others' sake until the
/// process is ended. Returns only on a failure.
void Participate(const OnlineMatchOptions& options, const ParticipantPlace& place, TextPipe& report);
