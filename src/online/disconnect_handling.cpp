/*
 * Takes the player out of an online match after a loss or a departure. The On... handlers choose a
 * message, and confirming it, or its timeout, runs one of two ways back: DelayGoToMainMenu towards
 * the choice of server, or DoGoToNetworkRoom towards the room. Both wait a frame before they
 * change screens, and both pick their last step by whether the menu scene is showing and a battle
 * is loading. LeaveMode and CacheCommand carry the destination to the code that opens the next
 * screen.
 */
#include "online/disconnect_handling.h"

#include "core/battle_flow.h"
#include "core/delayed_actions.h"
#include "core/kordo_manager.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/seams/screen_flow.h"
#include "core/shown_screens.h"
#include "core/subsystems.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "online/lobby_access.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/online_operations.h"
#include "stage/script/stage_controller.h"

namespace Kordo {
namespace {

/// Seconds.
constexpr float PlayerLeftMessageTime = 3;

void HideBattleGUI() {
    if (battleGUI) battleGUI->OnHide();
}

void OpenLobby() { Flow().MenuSelection(MenuOptions::Network); }

void LeaveMatchFlow() { fluxCapacitor->LeaveMatchFlow(); }

void CloseMatchScreens() {
    HideBattleGUI();
    ClearSynchronizedAction();
    Flow().ResetAllStatus();
    StageController::Instance().Clear();
    // The list is emptied before its screens are destroyed, so a change to ShowScreenList during
    // that can't disturb this loop.
    for (KordoScreen* screen : std::exchange(ShowScreenList, {})) {
        if (screen) screen->Object().Destroy();
    }
}

}  // namespace

void ShowMessage(const std::string& aMsg, Action aOnOKClick, bool IsPause, int aMode, float aDelayDoOkTime) {
    // The lobby is created just for the message, and only if processControlConfig is set. If there
    // is still no screen afterwards, the message is dropped and aOnOKClick doesn't run.
    if (!NetworkScreen::Ins && processControlConfig) Flow().CreateNetworkScreen(NetworkScreenMode::None);
    if (NetworkScreen::Ins)
        NetworkScreen::Ins->ShowMessage(aMsg, std::move(aOnOKClick), aMode, aDelayDoOkTime, IsPause);
}

void ShowMessage_NetworkDesconnection() {
    // The match flow ends before the message appears, so the fight is already over while the
    // player reads it.
    LeaveMatchFlow();
    SetCancelCountDisconnect();
    fluxCapacitor->InitCurrentFrame();
    ShowMessage(NetworkMsg::NetworkDisconnection, DelayGoToMainMenuAction, true, MessageMode::OkButton, 0);
}

void OnPlayerLeave(const std::string& aMsg) {
    ShowMessage(aMsg, DoGoToNetworkRoom, true, MessageMode::NoButton, PlayerLeftMessageTime);
}

void OnMatchPhotonDisconnected() {
    NetworkScreen::LeaveMode = NetworkScreenMode::Main;
    ShowMessage_NetworkDesconnection();
}

// Index 0 reports player 1 and index 1 player 2. Higher indices, such as those of spectators, show
// nothing.
void OnMatchPlayerDisconnectedFromMatch(int aPlayerNum) {
    if (aPlayerNum == 0) OnPlayerLeave(NetworkMsg::Player1Offline);
    if (aPlayerNum == 1) OnPlayerLeave(NetworkMsg::Player2Offline);
}

void OnMatchMasterClientLeave() {
    // The one who left is the opponent, so local player 1 reads that player 2 is offline, and the
    // reverse.
    OnPlayerLeave(localPlayerController->player() == 1 ? NetworkMsg::Player2Offline : NetworkMsg::Player1Offline);
}

// The text is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Routine DelayPlayerLeave(std::string aMsg) {
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    if (MultiplayerAPI* api = multiplayerAPI()) api->DisconnectFromMatch();
    fluxCapacitor->SetIsNotWaitInput(true);
    SetCancelCountDisconnect();
    // An empty text ends here: the room is left, but no message or screen change follows.
    if (aMsg.empty()) co_return;
    // Replaces an open lobby with a fresh one, so the message doesn't share it with a panel from
    // before.
    Flow().ChkDestroyNetworkScreen();
    Flow().CreateNetworkScreen(NetworkScreenMode::None);
    ShowMessage(aMsg, DelayGoToMainMenuAction, true, MessageMode::OkButton, 0);
}

void DelayGoToMainMenuAction() { Ins->StartRoutine(DelayGoToMainMenu(false)); }

// Closes the lobby, waits a frame, then clears the match screens before choosing the destination.
Routine DelayGoToMainMenu(bool isGoToNetworkRoom) {
    Flow().ChkDestroyNetworkScreen();
    co_await Wait::NextFrame();
    CloseMatchScreens();
    if (isGoToNetworkRoom) {
        DoGoToNetworkRoomAction();
        co_return;
    }
    NetworkScreen::LeaveMode = NetworkScreenMode::SelectServer;
    // Outside the menu, the scene load carries the command. While a battle is loading, the command
    // is stored in CacheCommand instead of opening a screen in the middle of the load. Otherwise
    // the main menu opens directly and goes on to the lobby.
    if (!IsInMenuScene()) {
        LoadMenuScene(SwitchCommand::GoToOnline);
    } else if (IsLoadingBattle()) {
        CacheCommand = SwitchCommand::GoToOnline;
    } else {
        if (KordoController* second = GetPlayer2Controller()) second->cannotControl = false;
        Flow().StartMainMenuScreen({}, OpenLobby);
    }
}

void DoSetToNetworkRoom() {
    LeaveMatchFlow();
    NetworkMgr::Ins().FightPlayerNum = -1;
}

void DoGoToNetworkRoom() {
    DoSetToNetworkRoom();
    Ins->StartRoutine(DelayGoToNetworkRoom());
}

Routine DelayGoToNetworkRoom() {
    co_await Wait::NextFrame();
    DoGoToNetworkRoomAction();
}

void DoGoToNetworkRoomAction() {
    // Repeated after DoSetToNetworkRoom, because DelayGoToMainMenu gets here without calling that.
    LeaveMatchFlow();
    NetworkMgr::Ins().InitSelectCharacter();
    NetworkMgr::Ins().IsMute = false;
    // Returns before the player state and screens are touched; the stored command stands for the
    // rest of the way.
    if (IsInMenuScene() && IsLoadingBattle()) {
        CacheCommand = SwitchCommand::GoToNetworkRoom;
        return;
    }
    fluxCapacitor->SetRoomNetPlayerState();
    FIsToMainMenuNoDisconnect = true;
    if (IsInMenuScene()) {
        Flow().DestroyNetworkScreen();
        NetworkScreen::LeaveMode = NetworkScreenMode::Room;
        Flow().StartMainMenuScreen({}, OpenLobby);
    } else {
        HideBattleGUI();
        LoadMenuScene(SwitchCommand::GoToNetworkRoom);
    }
}

}  // namespace Kordo
