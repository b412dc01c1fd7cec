/*
 * Enters the components of the selection screens into the type table, each under a string name,
 * along with the methods that can be called by name. RegisterSelectionTypes is the way in and runs
 * the three groups one after another. The strings are separate from the C++ identifiers, so
 * renaming a method does not change the name it is registered under.
 */
#include "screens/selection/types.h"

#include "platform/animation/animator.h"
#include "platform/content/type_table.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "screens/selection/custom_stage_selection_screen.h"
#include "screens/selection/default_character_selection_screen.h"
#include "screens/selection/default_selecet_vs_mode_screen.h"
#include "screens/selection/fighter_preview.h"
#include "screens/selection/pre_game_screens.h"
#include "screens/widgets/hint_bar.h"

namespace {

void RegisterPanels(TypeTable& types) {
    types.AddComponent<DefaultSelecetVSModeScreen>("DefaultSelecetVSModeScreen");
    types.AddOperation("SelectMode", &DefaultSelecetVSModeScreen::SelectMode);
    types.AddComponent<DefaultPreGameSettingScreen>("DefaultPreGameSettingScreen");
    types.AddOperation("SubmitSetting", &DefaultPreGameSettingScreen::SubmitSetting);
    types.AddOperation("DropdownOptionsSeleted", &DefaultPreGameSettingScreen::DropdownOptionsSeleted);
    types.AddComponent<CustomMobilePreGameSettingScreen>("CustomMobilePreGameSettingScreen");
    types.AddOperation("DoSelectDifficult", &CustomMobilePreGameSettingScreen::DoSelectDifficult);
    // DefaultCharacterSelectionScreen registers an operation of the same name below. The two
    // differ in the class of their member pointer.
    types.AddOperation("PressBackBtn", &CustomMobilePreGameSettingScreen::PressBackBtn);
}

void RegisterCharacterSelection(TypeTable& types) {
    using Screen = CharacterSelectionScreen;
    types.AddComponent<DefaultCharacterSelectionScreen>("DefaultCharacterSelectionScreen");
    // The cast picks the overload that takes an index.
    types.AddOperation("TrySelectCharacter", static_cast<void (Screen::*)(int)>(&Screen::TrySelectCharacter));
    types.AddOperation("SubmitSelectButton", &Screen::SubmitSelectButton);
    types.AddOperation("SelectColorButton", &Screen::SelectColorButton);
    types.AddOperation("GoShopScreen", &Screen::GoShopScreen);
    types.AddOperation("PressBackBtn", &DefaultCharacterSelectionScreen::PressBackBtn);
    types.AddOperation("PressLeaderboardBtn", &DefaultCharacterSelectionScreen::PressLeaderboardBtn);
    types.AddComponent<FighterPreview>("FighterPreview");
    types.AddComponent<CustomColorAnimeController>("CustomColorAnimeController");
    // Of this component's arrow methods, only the stance press is registered as an operation.
    types.AddOperation("DoStanceButtonPressAnime", &CustomColorAnimeController::DoStanceButtonPressAnime);
    types.AddComponent<LockMsgUI>("LockMsgUI");
    types.AddComponent<UnLockSkinUI>("UnLockSkinUI");
    types.AddOperation("ConfirmBtnDown", &UnLockSkinUI::ConfirmBtnDown);
}

void RegisterStageSelection(TypeTable& types) {
    using Screen = StageSelectionScreen;
    types.AddComponent<CustomStageSelectionScreen>("CustomStageSelectionScreen");
    // The method has two overloads, so its bare address would be ambiguous. The cast picks the one
    // without an argument, which chooses the stage under the cursor.
    types.AddOperation("TrySelectStage", static_cast<void (Screen::*)()>(&Screen::TrySelectStage));
    types.AddOperation("NextStage", &CustomStageSelectionScreen::NextStage);
    types.AddOperation("PreviousStage", &CustomStageSelectionScreen::PreviousStage);
    types.AddOperation("TapStage", &CustomStageSelectionScreen::TapStage);
}

}  // namespace

// The three helpers are local to this unit, so a new group takes effect only once it is called
// from here.
void RegisterSelectionTypes(TypeTable& types) {
    RegisterPanels(types);
    RegisterCharacterSelection(types);
    RegisterStageSelection(types);
}
