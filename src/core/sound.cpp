/*
 * Plays one music track on a source of the main camera, and sound effects on pooled sources
 * carried by a kept object. An effect moves a source from the free list to the playing list, and
 * ReturnFinishedSoundSources must run regularly to bring silent ones back, or the pool keeps
 * growing. The setters update the configuration and the preferences, and the volume setters also
 * the live source; playback reads its on/off switches from the configuration.
 * InitializeAudioSystem has to find the camera before music can play, since the play and stop
 * calls do nothing without a music source.
 */
#include "core/sound.h"

#include <cmath>

#include "core/config.h"
#include "core/seams/frame_loop_status.h"
#include "core/seams/online_status.h"
#include "core/seams/sound_replays.h"
#include "core/stored_keys.h"
#include "foundation/option_helper.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"

namespace Kordo {
namespace {

constexpr float Init_MusicVolume = AudioInfo::DefaultMusicValue;
constexpr float Init_SoundsVolume = AudioInfo::DefaultSoundValue;

// NaN is caught before the clamp and becomes silence; 1.5 becomes 1 and -0.2 becomes 0.
float ClampVolume(float volume) { return std::isnan(volume) ? 0 : Math::Clamp01(volume); }
float StoredMusicVolume() { return ClampVolume(PlayerPrefsMgr::GetFloat(MusicVolumeKey, Init_MusicVolume)); }
float StoredSoundsVolume() { return ClampVolume(PlayerPrefsMgr::GetFloat(SoundsVolumeKey, Init_SoundsVolume)); }

bool IsMutedSpectator() { return Online().isConnected() && !Online().IsFighter() && Online().IsMute(); }

SceneObject& SoundHost() {
    if (!AudioSourceObj) {
        AudioSourceObj = SceneObject::Create("AudioSourceObj");
        AudioSourceObj->KeepAcrossScenes();
    }
    return *AudioSourceObj;
}

AudioSource& TakeSoundSource() {
    // Handles whose source is gone compare equal to null; dropping them first means front() below
    // is usable.
    std::erase(soundAudioList, nullptr);
    if (soundAudioList.empty()) {
        soundsAudioSource = SoundHost().Add<AudioSource>();
    } else {
        soundsAudioSource = soundAudioList.front();
        soundAudioList.erase(soundAudioList.begin());
    }
    soundAudioPlayingList.push_back(soundsAudioSource);
    // Read again on every take, because SetSoundFXVolume changes only the source used last, not
    // those waiting in the pool.
    soundsAudioSource->volume = StoredSoundsVolume();
    return *soundsAudioSource;
}

}  // namespace

void InitializeAudioSystem() {
    SoundHost();
    SceneObject* camera = SceneObject::Find("Main Camera");
    if (!camera) return;
    musicAudioSource = camera->GetOrAdd<AudioSource>();
    musicAudioSource->loop = true;
    musicAudioSource->playOnEnable = false;
    musicAudioSource->volume = StoredMusicVolume();
    soundsAudioSource = camera->Add<AudioSource>();
    soundsAudioSource->volume = StoredSoundsVolume();
}

void RestoreSoundOptions() {
    SetMusic(PlayerPrefsMgr::GetInt(MusicEnabledKey, 1) > 0);
    SetSoundFX(PlayerPrefsMgr::GetInt(SoundsEnabledKey, 1) > 0);
    // `config` must be set by now. The setters below also store what they are given, so a
    // configured volume replaces the player's stored one.
    const bool isStored = config->AudioData_Type == AudioDataType::UserData;
    SetMusicVolume(isStored ? StoredMusicVolume() : config->MusicScale);
    SetSoundFXVolume(isStored ? StoredSoundsVolume() : config->SoundScale);
}

void PlayMusic(const Ref<AudioClip>& music, bool loop) {
    if (!music || !musicAudioSource) return;
    const bool isSameTrack = musicAudioSource->clip && musicAudioSource->clip->name == music->name;
    // The clip is set even while music is off, so that a later SetMusic(true) starts this track.
    if (!isSameTrack) musicAudioSource->clip = music;
    // A track that simply goes on also keeps its old loop flag.
    if (!GetMusic() || (isSameTrack && IsPlayingMusic())) return;
    musicAudioSource->loop = loop;
    musicAudioSource->Play();
}

void PlayMusic() {
    if (GetMusic() && GetMusicClip() && !IsPlayingMusic()) musicAudioSource->Play();
}

void PlayBGMusic() { PlayMusic(NowBGAudio, true); }

void StopMusic() {
    if (GetMusicClip()) musicAudioSource->Stop();
}

void LoopMusic(bool loop) {
    if (musicAudioSource) musicAudioSource->loop = loop;
}

bool IsPlayingMusic() { return GetMusicClip() && musicAudioSource->IsPlaying(); }
bool IsMusicLooped() { return musicAudioSource && musicAudioSource->loop; }
// Null covers both a missing source and a source without a clip, so callers that test this may
// then use musicAudioSource directly.
Ref<AudioClip> GetMusicClip() { return musicAudioSource ? musicAudioSource->clip : nullptr; }

void SetMusic(bool on) {
    // Must come before PlayMusic(), which reads this switch through GetMusic() and would otherwise
    // stay silent.
    if (config) config->music = on;
    if (on) {
        PlayMusic();
    } else {
        StopMusic();
    }
    PlayerPrefsMgr::SetInt(MusicEnabledKey, on ? 1 : 0);
}

void SetSoundFX(bool on) {
    if (config) config->soundfx = on;
    PlayerPrefsMgr::SetInt(SoundsEnabledKey, on ? 1 : 0);
}

void SetMusicVolume(float volume) {
    volume = ClampVolume(volume);
    if (config) config->musicVolume = volume;
    if (musicAudioSource) musicAudioSource->volume = volume;
    PlayerPrefsMgr::SetFloat(MusicVolumeKey, volume);
}

void SetSoundFXVolume(float volume) {
    volume = ClampVolume(volume);
    if (config) config->soundfxVolume = volume;
    if (soundsAudioSource) soundsAudioSource->volume = volume;
    PlayerPrefsMgr::SetFloat(SoundsVolumeKey, volume);
}

// Without a configuration both switches read as off, while the volumes read as 1.
bool GetMusic() { return config && config->music; }
bool GetSoundFX() { return config && config->soundfx; }
float GetMusicVolume() { return config ? config->musicVolume : 1; }
float GetSoundFXVolume() { return config ? config->soundfxVolume : 1; }

void PlaySound(const Ref<AudioClip>& clip) { PlaySound(clip, GetSoundFXVolume()); }

void PlaySound(const std::vector<Ref<AudioClip>>& clips) {
    if (!clips.empty()) PlaySound(clips[Random::Fight().Range(0, Count(clips))]);
}

void PlaySound(const Ref<AudioClip>& clip, float volume) {
    Voice* record = nullptr;
    // A null clip has no name to look up, so it skips the replay check.
    const bool mayRepeat = clip && FrameLoop().IsUseRollback();
    if (mayRepeat && !Replays().ChkAndAddSound(clip->name, record)) return;
    // Tested after the replay check, so a muted spectator's sounds are still reported to
    // Replays().
    if (IsMutedSpectator()) return;

    // A source is taken even if nothing will play on it; the next ReturnFinishedSoundSources call
    // can free it again.
    AudioSource& source = TakeSoundSource();
    // With effects off the record learns the empty voice, which a later stop leaves alone.
    Voice voice;
    if (clip && GetSoundFX()) voice = source.PlayOneShot(clip, volume);
    if (record) *record = voice;
}

// Stopped sources stay on the playing list until ReturnFinishedSoundSources moves them.
void StopSounds() {
    for (AudioSource* source : soundAudioPlayingList) {
        if (source) source->Stop();
    }
}

void ReturnFinishedSoundSources() {
    // Runs backwards so that erasing entry i does not shift entries still to be visited.
    for (int i = Count(soundAudioPlayingList) - 1; i >= 0; --i) {
        AudioSource* source = soundAudioPlayingList[i];
        if (source && source->IsPlaying()) continue;
        if (source) soundAudioList.emplace_back(source);
        soundAudioPlayingList.erase(soundAudioPlayingList.begin() + i);
    }
}

void ClearAudioSourceList() {
    for (auto* list : {&soundAudioList, &soundAudioPlayingList}) {
        for (AudioSource* source : *list) {
            if (source) source->Destroy();
        }
        list->clear();
    }
}

}  // namespace Kordo
