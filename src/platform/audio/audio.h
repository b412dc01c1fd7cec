/// The mixer. Voices are timed by real time, so they begin and end alike with and without a sound device.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"

/// One playing of a clip. Every operation is safe after it has ended.
class Voice {
public:
    Voice() = default;
    explicit Voice(std::uint64_t id) : id(id) {}

    /// False while paused.
    bool IsPlaying() const;
    bool HasEnded() const;
    void Stop() const;
    void SetPaused(bool paused) const;
    void SetVolume(float volume) const;
    /// A loop that is switched off plays to the end of its current pass.
    void SetLooping(bool loop) const;
    bool operator==(const Voice&) const = default;

private:
    std::uint64_t id = 0;
};

namespace Audio {

/// Opens the sound device. Without one it warns, and the game runs silent, as it does when this is never called.
void OpenDevice();
void CloseDevice();

/// Volume is 0..1. No clip gives a voice that has ended.
Voice Play(const Ref<AudioClip>& clip, float volume, bool loop);

/// Raised for every voice that starts.
inline Event<const AudioClip&, Voice> OnVoiceStarted;

}  // namespace Audio
