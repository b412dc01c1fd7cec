/*
 * Starts sounds through the mixer and remembers their voices, so that they can be stopped, paused
 * and adjusted together. The clip's voice is also kept by itself, because Play replaces it alone
 * and only it follows the loop flag. A late pass in each frame forgets ended voices and applies
 * the current volume.
 */
#include "platform/audio/audio_source.h"

Voice AudioSource::Play() {
    clipVoice.Stop();
    return clipVoice = Start(clip, 1, loop);
}

Voice AudioSource::PlayOneShot(const Ref<AudioClip>& sound, float volumeScale) {
    return Start(sound, volumeScale, false);
}

Voice AudioSource::Start(const Ref<AudioClip>& sound, float volumeScale, bool looping) {
    if (!IsRunning()) return {};
    const Voice voice = Audio::Play(sound, Loudness(volumeScale), looping);
    playing.push_back({voice, volumeScale});
    return voice;
}

void AudioSource::Stop() {
    for (const Playing& sound : std::exchange(playing, {})) sound.voice.Stop();
}

void AudioSource::Pause() {
    // Paused voices have not ended, so OnLateFrame keeps them in the list for Resume.
    for (const Playing& sound : playing) sound.voice.SetPaused(true);
}

void AudioSource::Resume() {
    for (const Playing& sound : playing) sound.voice.SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return std::any_of(playing.begin(), playing.end(), [](const Playing& sound) { return sound.voice.IsPlaying(); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    clipVoice.SetLooping(loop);
    std::erase_if(playing, [](const Playing& sound) { return sound.voice.HasEnded(); });
    for (const Playing& sound : playing) sound.voice.SetVolume(Loudness(sound.volumeScale));
}

void AudioSource::OnDisable() { Stop(); }
