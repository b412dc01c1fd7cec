/*
 * Creates the players' controllers, resets their key mapping and steps them. Each player's
 * controller gets both a human and a computer source of input, with isCPU set from the
 * configuration. Resets follow the joystick flags or a stored request, and may be delayed by a
 * routine. DoControllerUpdate refreshes the mapping before the controllers read their input.
 */
#include "core/add_ons.h"
#include "core/config.h"
#include "core/players.h"
#include "core/stored_keys.h"
#include "foundation/player_prefs_mgr.h"
#include "game/manager/kordo_manager.h"
#include "input/input_controller.h"
#include "input/kordo_controller.h"
#include "input/mapping/joystick_data_manager.h"
#include "input/mapping/keyvane.h"
#include "input/player_controllers.h"
#include "input/tables/switch_input.h"
#include "platform/devices/devices.h"
#include "platform/scene/scene_object.h"

using namespace Kordo;

namespace {

/// Seconds.
constexpr float InputResetDelay = 1;

KordoController* AddPlayerController(SceneObject& object, int player, bool isCPU) {
    auto* controller = object.Add<KordoController>();
    // Touch goes to player 1 alone; player 2 gets the ordinary input even on a touch device.
    const bool usesTouch = player == 1 && Devices::MultiTouchEnabled();
    controller->SetHumanController(usesTouch ? object.Add<InputTouchController>() : object.Add<InputController>());
    Component* opponent = SearchClass(isAiAddonInstalled ? "RuleBasedAI" : "RandomAI")->addTo(object);
    // The class is found by name, so its type is checked at run time; one that is no input
    // controller gives null.
    controller->SetCpuController(dynamic_cast<AbstractInputController*>(opponent));
    controller->isCPU = isCPU;
    controller->SetPlayer(player);
    return controller;
}

}  // namespace

void KordoManager::InitKeyMapping() {
    if (config->inputOptions.inputManagerType == InputManagerType::Keyvane) {
        ScanningJoystick::Instatnce().Init();
        // Must precede DoInputReset, which reads the reset flags of this manager.
        JoystickDataManager::Instatnce().Init();
        DoInputReset(false);
    }
    // The exchange clears the flag as it is read, and the stored key is cleared too, so one
    // request causes one forced reset.
    if (std::exchange(isExchanged, false)) {
        DoInputReset(true);
        PlayerPrefsMgr::SetInt(IsExchangeKey, 0);
    }
}

void KordoManager::DoInputReset(bool enforce) {
    const JoystickDataManager& joysticks = JoystickDataManager::Instatnce();
    // Two changed joysticks reset everything at once. If just player 2's changed, the inputs
    // containing "P2" are reset a second later.
    if (enforce || (joysticks.resetP1 && joysticks.resetP2)) {
        Keyvane::ResetInputs();
    } else if (joysticks.resetP1 || joysticks.resetP2) {
        StartRoutine(DelayResetInput(joysticks.resetP1 ? "P1" : "P2"));
    }
}

// Takes the text by value, because the routine resumes after the caller's temporary string has
// gone.
Routine KordoManager::DelayResetInput(std::string contains) {
    co_await Wait::Seconds(InputResetDelay);
    Keyvane::ResetInputsByContains(contains);
}

void KordoManager::BuildOnlineControllers() {
    localPlayerController = Object().Add<KordoController>();
    remotePlayerController = Object().Add<DummyInputController>();
}

void KordoManager::BuildPlayerControllers() {
    p1Controller = AddPlayerController(Object(), 1, config->p1CPUControl);
    p2Controller = AddPlayerController(Object(), 2, config->p2CPUControl);
    p1Controller->Initialize(config->player1_Inputs);
    p2Controller->Initialize(config->player2_Inputs);
}

void KordoManager::DoControllerUpdate() {
    Keyvane::DoUpdate();
    KordoController* player1 = GetPlayer1Controller();
    KordoController* player2 = GetPlayer2Controller();
    // Neither player is stepped until both controllers exist.
    if (!player1 || !player2) return;
    // Both updates come before either fixed update, so neither player's fixed step runs ahead of
    // the other's update.
    player1->DoUpdate();
    player2->DoUpdate();
    player1->DoFixedUpdate();
    player2->DoFixedUpdate();
}

void KordoManager::OnBtnSetInput() { SwitchInput::OpenSetting(0); }
