/*
 * Schedules a screen's music and sound as delayed actions of the manager.
 */
#include "screens/screen_audio.h"

#include "core/delayed_actions.h"
#include "core/sound.h"

void StartScreenAudio(const Ref<AudioClip>& music, const Ref<AudioClip>& sound, float delay, bool stopOtherSounds) {
    // The action holds its own copy of the reference, as it may run after the caller's is gone.
    if (music) Kordo::DelayLocalAction([music] { Kordo::PlayMusic(music, true); }, delay);
    // Comes before the new sound is scheduled, so that one is not stopped with the others.
    if (stopOtherSounds) Kordo::StopSounds();
    if (sound) Kordo::DelayLocalAction([sound] { Kordo::PlaySound(sound); }, delay);
}
