#include "core/players.h"

#include "core/add_ons.h"
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/online_status.h"
#include "core/stored_keys.h"
#include "fighters/controls_script.h"
#include "foundation/player_prefs_mgr.h"
#include "input/kordo_controller.h"
#include "input/mapping/keyvane.h"
#include "input/tables/rewired_mgr.h"
#include "input/tables/switch_input.h"
#include "platform/base/log.h"

namespace Kordo {
namespace {

constexpr int NoPlayer = -1;

bool IsOnline() { return isNetworkAddonInstalled && Online().isConnected(); }

KordoController* OnlineControllerOf(int player) {
    return localPlayerController && localPlayerController->player() == player ? localPlayerController
                                                                              : remotePlayerController;
}

int OfflinePlayerOf(const KordoController* controller) {
    if (!controller) return NoPlayer;
    return controller == p1Controller ? 1 : controller == p2Controller ? 2 : NoPlayer;
}

bool IsMenuButtonDown(int player, ButtonPress button) {
    const KordoController* controller = GetController(player);
    return controller && controller->GetButtonDown(SwitchInput::MenuButton(player, button));
}

template <class Value>
std::string NameOfFirstInput(const std::vector<Ref<InputReferences>>& inputs, Value InputReferences::*field,
                             Value value) {
    for (const Ref<InputReferences>& input : inputs) {
        if (input && (*input).*field == value) return input->inputButtonName;
    }
    return {};
}

}  // namespace

KordoController* GetPlayer1Controller() { return IsOnline() ? OnlineControllerOf(1) : p1Controller.Get(); }
KordoController* GetPlayer2Controller() { return IsOnline() ? OnlineControllerOf(2) : p2Controller.Get(); }
KordoController* GetController(int player) {
    return player == 1 ? GetPlayer1Controller() : player == 2 ? GetPlayer2Controller() : nullptr;
}

int GetLocalPlayer() {
    if (!IsOnline()) return OfflinePlayerOf(localPlayerController);
    const int slot = Online().PlayerNum();
    return OnlineStatus::IsFighterSlot(slot) ? slot + 1 : NoPlayer;
}

int GetRemotePlayer() {
    if (!IsOnline()) return OfflinePlayerOf(remotePlayerController);
    const int local = GetLocalPlayer();
    return local == 1 ? 2 : local == 2 ? 1 : NoPlayer;
}

void SetCPU(int player, bool cpuToggle) {
    if (KordoController* controller = GetController(player)) controller->isCPU = cpuToggle;
    if (ControlsScript* fighter = GetControlsScript(player)) fighter->IsCPU = cpuToggle;
}

bool GetCPU(int player) {
    const KordoController* controller = GetController(player);
    return controller && controller->isCPU;
}

bool ExchangeInputController(bool isChange) {
    if (!isChange) return false;
    isExchanged = !isExchanged;
    if (RewiredMgr::IsUse()) {
        RewiredMgr::isExchanged = isExchanged;
    } else {
        Keyvane::DoExchangePlayerJoyStick();
    }
    PlayerPrefsMgr::SetInt(IsExchangeKey, isExchanged ? 1 : 0);
    PlayerPrefsMgr::Save();
    Log::Info("exchanged");
    return true;
}

bool IsConfirmButtonDown(int player) { return config && IsMenuButtonDown(player, config->inputOptions.confirmButton); }
bool IsCancelButtonDown(int player) { return config && IsMenuButtonDown(player, config->inputOptions.cancelButton); }

std::string GetInputReference(ButtonPress button, const std::vector<Ref<InputReferences>>& inputReferences) {
    return NameOfFirstInput(inputReferences, &InputReferences::engineRelatedButton, button);
}
std::string GetInputReference(InputType inputType, const std::vector<Ref<InputReferences>>& inputReferences) {
    return NameOfFirstInput(inputReferences, &InputReferences::inputType, inputType);
}

Ref<CharacterInfo> GetPlayer(int player) { return player == 1 ? GetPlayer1() : player == 2 ? GetPlayer2() : nullptr; }
Ref<CharacterInfo> GetPlayer1() { return config->player1Character; }
Ref<CharacterInfo> GetPlayer2() { return config->player2Character; }

void SetPlayer(int player, Ref<CharacterInfo> character) {
    if (player == 1) {
        SetPlayer1(std::move(character));
    } else if (player == 2) {
        SetPlayer2(std::move(character));
    }
}
void SetPlayer1(Ref<CharacterInfo> character) { config->player1Character = std::move(character); }
void SetPlayer2(Ref<CharacterInfo> character) { config->player2Character = std::move(character); }

Ref<StageOptions> GetStage() { return config->selectedStage; }
void SetStage(Ref<StageOptions> stage) { config->selectedStage = std::move(stage); }
void SetStage(std::string_view stageName) {
    for (const Ref<StageOptions>& stage : config->stages) {
        if (stage && stage->stageName == stageName) return SetStage(stage);
    }
}

}  // namespace Kordo
