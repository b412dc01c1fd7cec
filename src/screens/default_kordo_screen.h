/// The base of simple menu screens: music and a sound on show, a cursor over a list of buttons, and cancel.
#pragma once

#include "input/ui/kordo_screen.h"
#include "platform/audio/audio_clip.h"

class Button;
class EventSystem;

class DefaultKordoScreen : public KordoScreen {
public:
    Ref<AudioClip> onLoadSound;
    Ref<AudioClip> music;
    Ref<AudioClip> selectSound;
    Ref<AudioClip> cancelSound;
    Ref<AudioClip> moveCursorSound;
    Handle<Button> cancelButton;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    bool buttonIsVertical = true;
    std::vector<Handle<Button>> buttons;
    int nowSelectIndex = 0;
    /// Moved onto the button at `nowSelectIndex` in every step.
    Handle<Image> selectedBtnBack;
    bool resetSelectIndex = false;
    KORDO_FIELDS_WITH_BASE(KordoScreen, onLoadSound, music, selectSound, cancelSound, moveCursorSound, cancelButton,
                           stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic, buttonIsVertical, buttons,
                           nowSelectIndex, selectedBtnBack, resetSelectIndex)

    Handle<EventSystem> _event;

    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;

    /// Called in every step for player 1 and then player 2. The flags are true only in the step of the press.
    virtual void CustomMoveCursor(int /*player*/, float /*horizontalAxis*/, float /*verticalAxis*/,
                                  bool /*horizontalAxisDown*/, bool /*verticalAxisDown*/, bool /*confirmButtonDown*/,
                                  bool /*cancelButtonDown*/, const Ref<AudioClip>& /*sound*/) {}
    /// Does what a click on `cancelButton` does.
    virtual void CancelAction();
    void SetSelectIndex(int index) { nowSelectIndex = index; }

private:
    void ShowCursor();
};
