/// A door that closes or opens over the screen when a stage script starts it, and then removes itself.
#pragma once

#include "platform/audio/audio_clip.h"
#include "screens/screen_kinds.h"

class DefaultFadeInOutDoorScreen : public FadeInOutDoorScreen {
public:
    /// It has an animator with the states "DoorOpenAnimation" and "DoorCloseAnimation".
    Handle<SceneObject> Door;
    bool DoOpen = false;
    bool StartAnime = false;
    /// Seconds left on screen.
    float StayTime = 2;
    /// The share of that time after which the animation counts as done.
    float DonePercentage = 100;
    Ref<AudioClip> CloseDoorSound;
    KORDO_FIELDS_WITH_BASE(KordoScreen, Door, DoOpen, StartAnime, StayTime, DonePercentage, CloseDoorSound)

    void SetInitInfo(bool open, bool startAnime);
    /// An opening door stays until this has answered true once.
    bool AnimeDone();

    void OnCreate() override;
    void OnFixedStep() override;

private:
    void PlayAnimation();

    /// The seconds that remain when the animation counts as done.
    float DoneTime = 0;
    bool AnimeIsPlay = false;
    bool IsCheckedAnimationDone = false;
};
