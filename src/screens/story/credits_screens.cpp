/*
 * Checks the roll on each fixed step and, once it has reached its end height, starts one delayed
 * routine that ends in ReturnToMainMenu. That function lifts the pause and zeroes both win
 * counters before it leaves the battle.
 */
#include "screens/story/credits_screens.h"

#include "core/battle_flow.h"
#include "core/subsystems.h"
#include "online/network_room_manager.h"
#include "platform/animation/animator.h"
#include "platform/devices/devices.h"
#include "screens/battle/leaving.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"

namespace {

void ReturnToMainMenu() {
    ProcessControlConfig* flow = Kordo::processControlConfig;
    if (flow && flow->_nowProcessStatus != NowProcessStatus::Menu) {
        flow->_stopActions = StopActions::BackMenu;
        flow->_actionSelet = true;
    }
    Kordo::PauseGame(false);
    Kordo::p1WinCounter = Kordo::p2WinCounter = 0;
    Kordo::LeaveBattle(SwitchCommand::GoToMainMenu);
}

}  // namespace

void CustomCreditsScreen::DoFixedUpdate(const InputTable&, const InputTable&, const InputTable&, const InputTable&) {
    const bool isHurried = Devices::Frame().AnyKey() || !Devices::Touches().empty();
    if (_animator) _animator->state.speed = isHurried ? SpeedUp : 1;

    // With EndPosition 0, a height of -5 keeps waiting and 0 leaves. Without a BackObj the wait
    // starts on the first step.
    if (isGoMenu || (BackObj && BackObj->LocalPosition().y < EndPosition)) return;
    isGoMenu = true;
    StartRoutine(WaitToGoMenu(DelayGoMenuTime));
}

Routine CustomCreditsScreen::WaitToGoMenu(float time) {
    co_await Wait::Seconds(time);
    const NetworkRoomManager& room = NetworkRoomManager::Ins();
    if (room.IsYesNoState()) {
        while (room.IsYesNoState()) co_await Wait::NextFrame();
        // A yes ends the routine while isGoMenu stays set, so the finished roll does not start
        // another wait.
        if (room.GetSelectYes()) co_return;
    }
    ReturnToMainMenu();
}

void CreditsScreen::GoToMainMenuScreen() { Kordo::StartMainMenuScreen(); }
