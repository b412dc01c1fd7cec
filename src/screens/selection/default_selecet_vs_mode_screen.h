/// The panel of the main menu that asks who fights whom.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/math/color.h"
#include "screens/screen_kinds.h"

class Button;

class DefaultSelecetVSModeScreen : public SelecetVSModeScreen {
public:
    /// Button i chooses fight mode i.
    std::vector<Handle<Button>> buttons;
    int nowSelect = 0;
    /// Marks the current button.
    Handle<SceneObject> SelectBack;
    /// Makes way for the hints of the rules.
    Handle<SceneObject> hints;
    Ref<AudioClip> MoveAudio, SelectAudio, CancelAudio;
    KORDO_FIELDS_WITH_BASE(SelecetVSModeScreen, buttons, nowSelect, SelectBack, hints, MoveAudio, SelectAudio,
                           CancelAudio)

    bool isSelected = false;

    void OnStart() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    virtual void CustomMoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                                  bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                                  const Ref<AudioClip>& sound);

    /// Does nothing once a mode is chosen.
    void SelectMode(int argument);
    void SelectModeActualMethod(int argument, int index);
    void ChangeButtonColor(int selectedBtnIndex);
    void CancelSelected() override;

private:
    Button* ButtonAt(int index) const;
    void ShowCursor();

    Color Default_NormalColor = Color::White();
    Color Changed_NormalColor = Color::White();
};
