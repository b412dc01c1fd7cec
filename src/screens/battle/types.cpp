/*
 * Ties the names that content uses to component classes and to methods that content can call, all
 * in the one TypeTable handed to RegisterBattleScreenTypes. The strings are a contract with that
 * content: a C++ method can be renamed freely as long as its string stays, while a changed string
 * no longer matches content that uses the old one.
 */
#include "screens/battle/types.h"

#include "input/ui/button_menu.h"
#include "platform/animation/animator.h"
#include "platform/content/type_table.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/default_versus_mode_after_battle_screen.h"
#include "screens/battle/pause_screen.h"
#include "screens/challenge/challenge_timer.h"
#include "screens/hud/battle_gui_snapshot.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/hud/rage_meter.h"

namespace {

void RegisterHud(TypeTable& types) {
    types.AddComponent<DefaultBattleGUI>("DefaultBattleGUI");
    types.AddComponent<MainAlertControl>("MainAlertControl");
    types.AddComponent<PlayerAlertControl>("PlayerAlertControl");
    types.AddComponent<NotTrainingModeHide>("NotTrainingModeHide");
    types.AddComponent<RageMeter>("RageMeter");
    // Takes no table, unlike the lines above.
    InstallBattleGUISnapshots();
}

void RegisterPause(TypeTable& types) {
    using Pause = DefaultPauseScreen;
    types.AddComponent<Pause>("DefaultPauseScreen");
    types.AddComponent<PauseMainPage>("PauseMainPage");
    // The pointer names the base class, but the method is virtual, so an override in the actual
    // screen is what runs.
    types.AddOperation("ResumeGame", &PauseScreen::ResumeGame);
    // This and the next two bind the methods that ask first. The ones that act at once are reached
    // through SubmitLeaveBattle.
    types.AddOperation("DoResetGame", &Pause::DoResetGame);
    types.AddOperation("GoSelectCharacter", &Pause::GoSelectCharacter);
    types.AddOperation("GoMenu", &Pause::GoMenu);
    types.AddOperation("SubmitLeaveBattle", &Pause::SubmitLeaveBattle);
    // The name is overloaded, and the cast picks the form without arguments, which brings the
    // current page back.
    types.AddOperation("HideBackToMenuConfirmationDialog",
                       static_cast<void (Pause::*)()>(&Pause::HideBackToMenuConfirmationDialog));
    types.AddOperation("OpenTrainingSettingScreen", &Pause::OpenTrainingSettingScreen);
    types.AddOperation("OpenMoveListScreen", &Pause::OpenMoveListScreen);
    types.AddOperation("OpenControlSettingScreen", &Pause::OpenControlSettingScreen);
    // Takes the index into the screen's list of pages, so 4 opens the training page.
    types.AddOperation("GoToScreen", &Pause::GoToScreen);
    types.AddOperation("DelayGoToMainScreen", &Pause::DelayGoToMainScreen);
    types.AddOperation("PlaySelectSound", &Pause::PlaySelectSound);
}

void RegisterAfterBattle(TypeTable& types) {
    using Choices = VersusModeAfterBattleScreen;
    types.AddComponent<DefaultVersusModeAfterBattleScreen>("DefaultVersusModeAfterBattleScreen");
    types.AddOperation("RepeatBattle", &Choices::RepeatBattle);
    types.AddOperation("GoToCharacterSelectionScreen", &Choices::GoToCharacterSelectionScreen);
    types.AddOperation("GoToMainMenu", &Choices::GoToMainMenu);
    types.AddOperation("GoToStageSelectionScreen", &Choices::GoToStageSelectionScreen);
    // Bound through the derived class, which declares it; the four choices above come from the
    // base.
    types.AddOperation("ReturnToRoom", &DefaultVersusModeAfterBattleScreen::ReturnToRoom);
}

}  // namespace

void RegisterBattleScreenTypes(TypeTable& types) {
    RegisterHud(types);
    RegisterPause(types);
    RegisterAfterBattle(types);
}
