/// A versus screen for battles that need no scene load: it shows the fighters and the stage, preloads, and starts.
#pragma once

#include "platform/audio/audio_clip.h"
#include "screens/screen_kinds.h"

class DefaultLoadingBattleScreen : public LoadingBattleScreen {
public:
    Ref<AudioClip> onLoadSound, music;
    float delayBeforeMusic = 0.1f;
    float delayBeforePreload = 0.5f;
    float delayAfterPreload = 0.5f;
    Handle<Text> namePlayer1, namePlayer2;
    Handle<Image> portraitPlayer1, portraitPlayer2, screenshotStage;
    bool stopPreviousSoundEffectsOnLoad = false;
    KORDO_FIELDS_WITH_BASE(LoadingBattleScreen, onLoadSound, music, delayBeforeMusic, delayBeforePreload,
                           delayAfterPreload, namePlayer1, namePlayer2, portraitPlayer1, portraitPlayer2,
                           screenshotStage, stopPreviousSoundEffectsOnLoad)

    void OnShow() override;
};
