/// The sound card's side of the mixer: numbered channels that play decoded clips. Without a device all of it is inert.
#pragma once

#include "platform/audio/audio_clip.h"

namespace SoundDevice {

inline constexpr int ChannelCount = 48;

/// False, with a warning, when there is no device.
bool Open();
void Close();

/// A long clip is prepared to repeat even without `loop`, so that StopAfter can make it a loop later.
void Play(int channel, const AudioClip& clip, float volume, bool loop);
void Stop(int channel);
/// Infinity takes the limit away.
void StopAfter(int channel, float seconds);
void SetPaused(int channel, bool paused);
void SetVolume(int channel, float volume);

}  // namespace SoundDevice
