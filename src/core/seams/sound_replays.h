/// What the sound effects may ask the frame loop, without depending on it: whether the frame being played has
/// already started a sound, when frames may be played again (`FrameLoopStatus::IsUseRollback`). The frame loop
/// installs it at start-up; until then every sound starts.
#pragma once

#include <string>

#include "platform/audio/audio.h"

class SoundReplays {
public:
    /// True when the frame being played has not started that sound yet: each sound of a frame starts only once, however
    /// often a rollback plays the frame again. `voice` is where the caller keeps the voice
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
