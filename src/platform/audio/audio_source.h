/// Plays sounds from a scene object. They stop when it is disabled or destroyed.
#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    bool playOnEnable = false;
    /// Changes to these three reach the playing sounds within the frame.
    bool loop = false;
    float volume = 1;
    bool mute = false;
    KORDO_FIELDS(clip, loop, playOnEnable, volume, mute)

    /// Plays `clip` from its start, in place of the last Play.
    Voice Play();
    /// Plays a sound over whatever else is playing, at this source's volume times `volumeScale`.
    Voice PlayOneShot(const Ref<AudioClip>& sound, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();
    /// True while the clip or any one-shot sounds.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Playing {
        Voice voice;
        float volumeScale = 1;
    };

    Voice Start(const Ref<AudioClip>& sound, float volumeScale, bool looping);
    float Loudness(float volumeScale) const { return mute ? 0 : volume * volumeScale; }

    std::vector<Playing> playing;
    Voice clipVoice;
};
