/// Music, one track at a time on the scene's main camera, and sound effects, on a pool that outlives scenes.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"

namespace Kordo {

inline Handle<AudioSource> musicAudioSource;
/// The effect source that was used last.
inline Handle<AudioSource> soundsAudioSource;
/// The pool's free sources, those that are handed out, and the object that carries them all.
inline std::vector<Handle<AudioSource>> soundAudioList;
inline std::vector<Handle<AudioSource>> soundAudioPlayingList;
inline Handle<SceneObject> AudioSourceObj;
/// The background music of the latest scene.
inline Ref<AudioClip> NowBGAudio;

/// Finds or makes the current scene's sources.
void InitializeAudioSystem();
/// Applies the stored switches, and the volumes from where the configuration says.
void RestoreSoundOptions();

/// A track of the same name as the one that is playing just goes on.
void PlayMusic(const Ref<AudioClip>& music, bool loop);
/// Starts the current track if it is silent.
void PlayMusic();
void PlayBGMusic();
void StopMusic();
void LoopMusic(bool loop);
bool IsPlayingMusic();
bool IsMusicLooped();
Ref<AudioClip> GetMusicClip();

/// The setters store their value. Volumes are clamped to 0..1.
void SetMusic(bool on);
void SetSoundFX(bool on);
void SetMusicVolume(float volume);
void SetSoundFXVolume(float volume);
bool GetMusic();
bool GetSoundFX();
float GetMusicVolume();
float GetSoundFXVolume();

/// A sound that a predicted frame started is not started again when the frame is simulated again.
void PlaySound(const Ref<AudioClip>& clip);
/// `volume` comes on top of the stored effects volume.
void PlaySound(const Ref<AudioClip>& clip, float volume);
/// One of the clips, drawn from the fight's generator whether or not it will be heard.
void PlaySound(const std::vector<Ref<AudioClip>>& clips);
/// Effects are never reported as playing.
inline bool IsPlayingSoundFX() { return false; }
void StopSounds();
/// Moves the sources that have fallen silent back to the pool.
void ReturnFinishedSoundSources();
/// Destroys the pool's sources, playing or not.
void ClearAudioSourceList();

}  // namespace Kordo
