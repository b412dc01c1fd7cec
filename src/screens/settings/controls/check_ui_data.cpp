/*
 * Carries a player's answer about unconfirmed bindings back to the remapping panel. A click on
 * Keep or Restore travels through the settings screen as that player's confirm or cancel and comes
 * back to DoPressSubmitBtn, which closes the dialog before it calls the panel.
 */
#include "screens/settings/controls/check_ui_data.h"

#include "platform/ui/widgets/button.h"
#include "screens/settings/controls/default_control_setting_screen.h"
#include "screens/settings/controls/input_setting_gui.h"
#include "screens/widgets/show.h"

void CheckUIData::DoInit(InputSettingGUI* panel) {
    inputSettingGUI = panel;
    int choice = Keep;
    for (Button* button : {YesBtn, NoBtn, Cancel}) {
        // The lambda copies choice, so the buttons keep 0, 1 and 2 while the loop counts on. A
        // missing button still uses up its number.
        if (button) button->onClick.Subscribe(this, [this, choice] { DoPressBtn(choice); });
        ++choice;
    }
    UpdateSelect();
}

void CheckUIData::Show(bool shown) {
    SetShown(UIObj, shown);
    SetShown(Mask, shown);
}

void CheckUIData::SetHorizontal(int horizontal) {
    nowSelect = std::clamp<int>(nowSelect + horizontal, Keep, GoBack);
    UpdateSelect();
}

void CheckUIData::UpdateSelect() {
    int choice = Keep;
    for (Button* button : {YesBtn, NoBtn, Cancel}) {
        if (button) button->marked = choice == nowSelect;
        ++choice;
    }
}

void CheckUIData::DoPressBtn(int choice) {
    DefaultControlSettingScreen* screen = inputSettingGUI ? inputSettingGUI->controlSettingScreen.Get() : nullptr;
    if (choice == GoBack || !screen) return DoPressSubmitBtn(choice);
    // The screen's confirm submits nowSelect, so a click has to move the choice here first.
    nowSelect = choice;
    screen->OnUIButtonPress(player, choice == Keep, choice == Restore);
}

void CheckUIData::DoPressSubmitBtn(int choice) {
    Show(false);
    nowSelect = Keep;
    UpdateSelect();
    if (!inputSettingGUI) return;
    if (choice == Keep) inputSettingGUI->KeepChange(player);
    if (choice == Restore) inputSettingGUI->CancelChange(player);
}
