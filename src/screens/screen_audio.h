/// What a screen plays when it is shown.
#pragma once

#include "platform/audio/audio_clip.h"

/// After the delay the music loops and the sound plays once. Either may be null.
void StartScreenAudio(const Ref<AudioClip>& music, const Ref<AudioClip>& sound, float delay, bool stopOtherSounds);
