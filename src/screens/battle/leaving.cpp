/*
 * Both exits go through StopBattle, which notes the choice for the menu flow if there is one,
 * resumes the game where asked, and ends in LeaveBattle. The scene is loaded last, after the HUD
 * has been hidden.
 */
#include "screens/battle/leaving.h"

#include "core/battle_flow.h"
#include "core/game_time.h"
#include "core/scene_commands.h"
#include "core/subsystems.h"
#include "input/ui/kordo_screen.h"
#include "screens/flow/process_control_config.h"

namespace Kordo {
namespace {

void StopBattle(StopActions action, SwitchCommand command, bool resumes) {
    if (processControlConfig) {
        processControlConfig->_stopActions = action;
        processControlConfig->_actionSelet = true;
    }
    // A game that is already running gets no second call to resume.
    if (resumes && isPaused()) PauseGame(false);
    LeaveBattle(command);
}

}  // namespace

void LeaveBattle(SwitchCommand command) {
    if (battleGUI) battleGUI->OnHide();
    LoadMenuScene(command);
}

void LeaveBattleForMainMenu() { StopBattle(StopActions::BackMenu, SwitchCommand::GoToMainMenu, false); }

void LeaveBattleForCharacterSelection() {
    StopBattle(StopActions::ReSelectCharacter, SwitchCommand::GoToCharacterSelection, true);
}

}  // namespace Kordo
