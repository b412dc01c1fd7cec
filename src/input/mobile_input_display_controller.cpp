/*
 * Decides each frame whether the touch controls are visible, from a round flag, the input profile
 * and the pause state.
 */
#include "input/mobile_input_display_controller.h"

#include <utility>

#include "core/battle_flow.h"
#include "core/game_time.h"
#include "input/tables/c_mobile_input.h"
#include "platform/scene/scene_object.h"

void MobileInputDisplayController::HideMobileInput() {
    if (!Ins) return;
    Ins->isRoundOn = false;
    Ins->Refresh();
}

void MobileInputDisplayController::OnFrame() {
    // Taking the signal clears it, so a later HideMobileInput lasts until the next signal.
    if (std::exchange(Kordo::CouldDisplayMobileInput, false)) isRoundOn = true;
    Refresh();
}

void MobileInputDisplayController::Refresh() {
    if (displayGameObj) displayGameObj->SetActive(isRoundOn && CMobileInput::IsMobile() && !Kordo::isPaused());
}
