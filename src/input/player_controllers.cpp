/*
 * Resolves a player number to a controller through one of two pairs of handles: p1 and p2 while
 * offline, local and remote while the network add-on is installed and connected. The CPU and menu
 * button queries go through GetController, so they follow that switch without testing for it
 * themselves. A menu button is first translated by SwitchInput::MenuButton and then asked of the
 * controller.
 */
#include "input/player_controllers.h"

#include "core/add_ons.h"
#include "core/config.h"
#include "core/online_status.h"
#include "core/stored_keys.h"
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

// Only the local controller is asked for its number; whatever it does not claim goes to the remote
// one.
KordoController* OnlineControllerOf(int player) {
    return localPlayerController && localPlayerController->player() == player ? localPlayerController
                                                                              : remotePlayerController;
}

int OfflinePlayerOf(const KordoController* controller) {
    // Tested first because an empty p1Controller would otherwise match a null controller and make
    // it player 1.
    if (!controller) return NoPlayer;
    return controller == p1Controller ? 1 : controller == p2Controller ? 2 : NoPlayer;
}

bool IsMenuButtonDown(int player, ButtonPress button) {
    const KordoController* controller = GetController(player);
    return controller && controller->GetButtonDown(SwitchInput::MenuButton(player, button));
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
    // Online slots count from 0, so slot 0 is player 1 and slot 1 is player 2.
    return OnlineStatus::IsFighterSlot(slot) ? slot + 1 : NoPlayer;
}

int GetRemotePlayer() {
    if (!IsOnline()) return OfflinePlayerOf(remotePlayerController);
    const int local = GetLocalPlayer();
    return local == 1 ? 2 : local == 2 ? 1 : NoPlayer;
}

bool GetCPU(int player) {
    const KordoController* controller = GetController(player);
    return controller && controller->isCPU;
}

bool ExchangeInputController(bool isChange) {
    if (!isChange) return false;
    isExchanged = !isExchanged;
    if (RewiredMgr::IsUse()) {
        // Takes this flag's value instead of toggling its own. RewiredMgr::GetPlayer reads it to
        // cross the two pads.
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

}  // namespace Kordo
