/// The screen between the selections and a battle. It shows the two fighters while their moves and the stage load,
/// online waits for the others, and then gives way to the stage.
#pragma once

#include "platform/audio/audio_clip.h"
#include "screens/screen_kinds.h"

class CustomLoadingBattleScreen : public LoadingBattleScreen {
public:
    /// The one shown last, while it exists.
    static inline Handle<CustomLoadingBattleScreen> Ins;

    Ref<AudioClip> onLoadSound;
    Ref<AudioClip> music;
    /// Seconds before both of them.
    float delayBeforeMusic = 0.1f;
    /// Seconds. Accepted from templates, like nextScreenDelayTime, but the load sets its own pace.
    float delayBeforePreload = 0.5f;
    float delayAfterPreload = 0.5f;
    Handle<Text> p1Name2;
    Handle<Text> p2Name2;
    Handle<Image> p1Character;
    Handle<Image> p2Character;
    bool stopPreviousSoundEffectsOnLoad = false;
    float nextScreenDelayTime = 15;
    /// The progress bar.
    Handle<Image> ImgLoadRate;
    KORDO_FIELDS_WITH_BASE(LoadingBattleScreen, onLoadSound, music, delayBeforeMusic, delayBeforePreload,
                           delayAfterPreload, p1Name2, p2Name2, p1Character, p2Character,
                           stopPreviousSoundEffectsOnLoad, nextScreenDelayTime, ImgLoadRate)

    void OnShow() override;

private:
    void Init() const;
};
