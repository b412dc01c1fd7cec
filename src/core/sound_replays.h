/// What the sound effects may ask the frame loop, without depending on it: whether the frame being played has
/// already started a sound. The frame loop installs it at start-up; until then no frame is ever played again, and
/// every sound starts.
#pragma once

#include <string>

#include "platform/audio/audio.h"

class SoundReplays {
public:
    /// Frames may be played again, after a rollback: each sound of a frame must then start only once.
    virtual bool IsUseRollback() const = 0;
    /// True when the frame being played has not started that sound yet. `voice` is where the caller keeps the voice
    /// that it starts, so that a sound of a mispredicted frame can be stopped.
    virtual bool ChkAndAddSound(const std::string& clipName, Voice*& voice) = 0;

protected:
    SoundReplays() = default;
    ~SoundReplays() = default;
    SoundReplays(const SoundReplays&) = default;
    SoundReplays& operator=(const SoundReplays&) = default;
};

namespace Kordo {

SoundReplays& Replays();
/// Stays installed for the rest of the run.
void InstallSoundReplays(SoundReplays& replays);

}  // namespace Kordo
