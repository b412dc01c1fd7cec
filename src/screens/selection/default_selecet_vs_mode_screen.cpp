/*
 * Lets the player pick a fight mode from a vertical list of buttons. Input moves nowSelect and a
 * confirm clicks the button there, while SelectMode hands the chosen mode to the shared process
 * control config and sets isSelected. From then on moves, confirms and cancels are ignored until
 * CancelSelected clears the flag.
 */
#include "screens/selection/default_selecet_vs_mode_screen.h"

#include "core/sound.h"
#include "core/subsystems.h"
#include "input/ui/kordo_screen_extensions.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"
#include "screens/flow/process_control_config.h"
#include "screens/screen_switch.h"
#include "screens/widgets/show.h"

Button* DefaultSelecetVSModeScreen::ButtonAt(int index) const {
    return HasIndex(buttons, index) ? buttons[index].Get() : nullptr;
}

void DefaultSelecetVSModeScreen::OnStart() {
    Kordo::AddShowScreen(this);
    SelecetVSModeScreen::OnStart();
    OnShow();
    if (const Button* first = ButtonAt(0)) {
        // The first button's colours serve for all the buttons, so they are expected to share one
        // colour scheme.
        Default_NormalColor = first->colors.normalColor;
        Changed_NormalColor = first->colors.highlightedColor;
    }
    // ShowCursor copies a button's position, which is right only once the layout has placed the
    // buttons.
    Canvas::UpdateLayouts();
    ShowCursor();
}

void DefaultSelecetVSModeScreen::ShowCursor() {
    Button* current = ButtonAt(nowSelect);
    if (!current) return;
    current->Select();
    if (SelectBack) SelectBack->SetPosition(current->Object().Position());
}

void DefaultSelecetVSModeScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                               const InputTable& player1CurrentInputs,
                                               const InputTable& player2PreviousInputs,
                                               const InputTable& player2CurrentInputs) {
    if (Kordo::processControlConfig->_nowProcessStatus != NowProcessStatus::VsSelect) return;
    // Repeated in each step, so that the current button regains the selection if something else
    // has taken it.
    ShowCursor();
    KordoScreenExtensions::SpecialNavigationSystem(
        this, player1PreviousInputs, player1CurrentInputs, player2PreviousInputs, player2CurrentInputs,
        std::bind_front(&DefaultSelecetVSModeScreen::CustomMoveCursor, this));
}

void DefaultSelecetVSModeScreen::CustomMoveCursor(int, float, float verticalAxis, bool, bool verticalAxisDown,
                                                  bool confirmButtonDown, bool cancelButtonDown,
                                                  const Ref<AudioClip>&) {
    if (isSelected || IsBeingDestroyed() || buttons.empty()) return;
    if (verticalAxisDown) {
        // A negative axis means down, towards higher indexes. The list does not wrap: with three
        // buttons, down on index 2 stays at 2.
        nowSelect = std::clamp(nowSelect + (verticalAxis < 0 ? 1 : -1), 0, Count(buttons) - 1);
        Kordo::PlaySound(MoveAudio);
    }
    // Comes after the move, so a direction and a confirm in one step click the newly reached
    // button.
    if (confirmButtonDown) {
        if (Button* current = ButtonAt(nowSelect)) current->Click();
    } else if (cancelButtonDown) {
        Kordo::PlaySound(CancelAudio);
        Kordo::processControlConfig->DoCancel();
        Kordo::processControlConfig->DestroyScreen();
    }
}

void DefaultSelecetVSModeScreen::SelectMode(int argument) {
    if (isSelected) return;
    // One number serves as both the mode and the button index, which holds because the buttons are
    // listed in mode order.
    SelectModeActualMethod(argument, argument);
    nowSelect = argument;
    ShowCursor();
}

void DefaultSelecetVSModeScreen::SelectModeActualMethod(int argument, int index) {
    const std::optional<FightMode> mode = EnumFromInt<FightMode>(argument);
    // A number without a mode sets nothing, so the panel stays open for another choice.
    if (!mode) return Log::Error("There is no fight mode {}", argument);
    Kordo::processControlConfig->setMode(*mode);
    isSelected = true;
    // Reads isSelected to pick the colour, so the flag has to be set first.
    ChangeButtonColor(index);
    SetShown(hints, false);
    Kordo::PlaySound(SelectAudio);
}

void DefaultSelecetVSModeScreen::ChangeButtonColor(int selectedBtnIndex) {
    if (Button* button = ButtonAt(selectedBtnIndex)) {
        button->colors.normalColor = isSelected ? Changed_NormalColor : Default_NormalColor;
    }
}

void DefaultSelecetVSModeScreen::CancelSelected() {
    // Cleared first, so that the next line restores the normal colour and input works again.
    isSelected = false;
    ChangeButtonColor(nowSelect);
    SetShown(hints, true);
}
