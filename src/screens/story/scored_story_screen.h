/// A story screen that brings its own music.
#pragma once

#include "platform/audio/audio_clip.h"
#include "screens/screen_audio.h"
#include "screens/screen_kinds.h"

// Starts the screen's music and load sound each time it is shown, after the base class has done
// its own showing; a derived screen that overrides OnShow must call this one to be heard.
class ScoredStoryScreen : public StoryModeScreen {
public:
    Ref<AudioClip> onLoadSound, music;
    bool stopPreviousSoundEffectsOnLoad = false;
    /// Seconds.
    float delayBeforePlayingMusic = 0.1f;
    KORDO_FIELDS_WITH_BASE(StoryModeScreen, onLoadSound, music, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic)

    void OnShow() override {
        StoryModeScreen::OnShow();
        StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
    }
};
