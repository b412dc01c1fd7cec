/// The base of the screens that follow a battle against the computer and offer another try or the main menu.
#pragma once

#include "input/ui/kordo_screen.h"
#include "platform/audio/audio_clip.h"

class BattleResultScreen : public KordoScreen {
public:
    Ref<AudioClip> onLoadSound, music, selectSound, cancelSound, moveCursorSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    /// Both in seconds.
    float delayBeforePlayingMusic = 0.1f;
    float goMenuDelayTime = 20;
    KORDO_FIELDS_WITH_BASE(KordoScreen, onLoadSound, music, selectSound, cancelSound, moveCursorSound,
                           stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic, goMenuDelayTime)

    bool isBackToMenu = false;

    /// Leaves after `goMenuDelayTime`. Only the first call counts.
    void BackToMainMenu();

    void OnShow() override;

protected:
    /// The wait for the menu begins.
    virtual void OnLeaving() = 0;

private:
    Routine LeaveLater();
};

/// Gives up whatever mode is running, and loads the menu scene to show the main menu.
void AbandonRunForMainMenu();
