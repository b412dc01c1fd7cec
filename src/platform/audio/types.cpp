/*
 * Enters the sound types into the type table, with Play and Stop as operations that content can
 * name.
 */
#include "platform/audio/types.h"

#include "platform/audio/audio_source.h"
#include "platform/content/type_table.h"

void RegisterAudioTypes(TypeTable& types) {
    types.AddAsset<AudioClip>("AudioClip");
    types.AddComponent<AudioSource>("AudioSource");
    types.AddOperation("Play", &AudioSource::Play);
    types.AddOperation("Stop", &AudioSource::Stop);
}
