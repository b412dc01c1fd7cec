/// The message box of everything online. It stays in front of every screen, and of a fade.
#pragma once

#include "input/ui/kordo_screen.h"
#include "platform/base/action.h"

class Button;
class ButtonMenu;

class NetworkMessageScreen : public KordoScreen {
public:
    /// The text above the button, and the text that stands alone.
    Handle<Text> LblMessage, LblMessage2;
    Handle<Button> BtnOk;
    /// These two keep the keys and the pointer from what lies below.
    Handle<ButtonMenu> keys;
    Handle<SceneObject> shade;
    KORDO_FIELDS_WITH_BASE(KordoScreen, LblMessage, LblMessage2, BtnOk, keys, shade)

    /// The mode is a MessageMode. The box confirms itself after a delay above 0, in real seconds.
    void Show(const std::string& aMsg, Action aOnOKClick, int aMode, float aDelayDoOkTime, bool IsPause);
    int Mode() const { return FMode; }
    void OnOK();
    /// OnOK, unless the box has only just appeared: that press was meant for something else.
    void OnConfirmKey();

    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void OnFrame() override;
    /// A box that goes unanswered must not leave the game paused.
    void OnDestroy() override { ReleasePause(); }

private:
    void HoldPause() const;
    void ReleasePause();

    Action OnOkClick;
    int FMode = 0;
    float FDelayDoOkTime = 0;
    bool FIsPause = false;
    float FStartShowTime = 0;
    /// How many messages the box has shown.
    int showings = 0;
};
