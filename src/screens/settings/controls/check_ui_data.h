/// A player's dialog that asks whether to keep changed bindings.
#pragma once

#include "platform/scene/scene_object.h"

class Button;
class InputSettingGUI;

class CheckUIData : public Component {
public:
    enum Choice { Keep, Restore, GoBack };

    /// The dialog, and what keeps the pointer from the rows behind it.
    Handle<SceneObject> UIObj, Mask;
    Handle<Button> YesBtn, NoBtn, Cancel;
    int player = 1;
    KORDO_FIELDS(UIObj, Mask, YesBtn, NoBtn, Cancel, player)

    int nowSelect = Keep;

    void DoInit(InputSettingGUI* panel);
    void Show(bool shown);
    bool UIObjectIsActive() const { return UIObj && UIObj->IsActiveSelf(); }
    /// Moves the choice by that many buttons.
    void SetHorizontal(int horizontal);
    /// A click: it answers as the player's confirm or cancel would, so the screen may be left.
    void DoPressBtn(int choice);
    /// Closes the dialog with that answer.
    void DoPressSubmitBtn(int choice);
    void DoPressSubmitBtn() { DoPressSubmitBtn(nowSelect); }

private:
    void UpdateSelect();

    Handle<InputSettingGUI> inputSettingGUI;
};
