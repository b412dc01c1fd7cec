/*
 * Carries a command across a scene change. LoadMenuScene stores it in CacheCommand and loads the
 * menu; the manager that starts there calls RunCacheCommand, which takes it out and opens the
 * matching screen. If an online command finds itself in a stage, it returns an action that goes to
 * the menu with the same command, and the second run finishes the job.
 */
#include "game/scene_commands.h"

#include "core/battle_flow.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/subsystems.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "online/disconnect_handling.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/online_operations.h"
#include "platform/scene/scenes.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/starters.h"
#include "stage/script/stage_controller.h"

namespace Kordo::Driver {
namespace {

/// Seconds.
constexpr float FightEndMessageTime = 3;

void ReleasePlayer2() {
    if (p2Controller) p2Controller->cannotControl = false;
}

void SelectNetworkEntry() {
    // StartMenuFlow can leave processControlConfig null; the main menu then just stays open.
    if (processControlConfig) processControlConfig->MenuSelection(MenuOptions::Network);
}

void LeaveStageForOnline() {
    HideScreen(battleGUI);
    LoadMenuScene(SwitchCommand::GoToOnline);
}

void LeaveStageForRoom() {
    fluxCapacitor->SetRoomNetPlayerState();
    HideScreen(battleGUI);
    // Set before the load, so that it already holds while the scene changes.
    FIsToMainMenuNoDisconnect = true;
    LoadMenuScene(SwitchCommand::GoToNetworkRoom);
}

void OpenNetworkRoom() {
    fluxCapacitor->SetRoomNetPlayerState();
    if (isConnecting()) NetworkScreen::LeaveMode = NetworkScreenMode::Room;
    StartMainMenuScreen({}, SelectNetworkEntry);
}

Action Run(SwitchCommand command) {
    switch (command) {
        case SwitchCommand::None: StartStatementScreen(0); break;
        // The stage scene is the battle itself, so there is no screen to open.
        case SwitchCommand::Battle: break;
        case SwitchCommand::GoWonStoryModeBattle: WonStoryModeBattle(); break;
        case SwitchCommand::RetryStroyModeBattle: StartStoryModeBattle(); break;
        case SwitchCommand::GoToMainMenu:
            ReleasePlayer2();
            StartMainMenuScreen();
            break;
        case SwitchCommand::GoToCharacterSelection:
            ReleasePlayer2();
            StartCharacterSelectionScreen();
            break;
        case SwitchCommand::GoToOnline:
            ReleasePlayer2();
            if (!IsInMenuScene()) return LeaveStageForOnline;
            StartMainMenuScreen({}, SelectNetworkEntry);
            break;
        case SwitchCommand::GoToNetworkRoom:
            ReleasePlayer2();
            NetworkMgr::Ins().InitSelectCharacter();
            // Returned, not called: ReAwake first sets up and keeps the menu flow, then runs it.
            // In the menu the command arrives here again and goes on to OpenNetworkRoom.
            if (!IsInMenuScene()) return LeaveStageForRoom;
            OpenNetworkRoom();
            break;
    }
    return {};
}

/// For a spectator whose stage came up only after the fighters had left it.
void ReportMissedFight() {
    // The exchange clears IsAwakeLeave even when the menu scene then suppresses the message, so it
    // is not reported late in another stage.
    if (!NetworkMgr::IsReady() || !std::exchange(NetworkMgr::Ins().IsAwakeLeave, false) || IsInMenuScene()) return;
    ShowMessage(NetworkMsg::FightEnd, DoGoToNetworkRoom, false, MessageMode::NoButton, FightEndMessageTime);
}

}  // namespace

void LoadMenuScene(SwitchCommand command) {
    CacheCommand = command;
    // A battle left during its intro must not leave the script to play on in the menus or the next battle.
    StageController::Instance().Clear();
    Scenes::Load(MenuSceneName);
}

Action RunCacheCommand() {
    // Cleared before it runs; clearing afterwards would wipe out a command that Run itself had
    // stored.
    Action deferred = Run(std::exchange(CacheCommand, SwitchCommand::None));
    ReportMissedFight();
    return deferred;
}

}  // namespace Kordo::Driver
