/*
 * Enters the settings pages, the help and the small screens into the type table, each component
 * under a string. An operation pairs another string with a method of a component.
 * RegisterSettingsTypes runs one function for each group of screens. Content refers to these
 * strings, so they have to stay as they are when a class or method is renamed, or the content has
 * to change with them.
 */
#include "screens/settings/types.h"

#include "input/mapping/joy_stick_btn_icon_data.h"
#include "platform/content/type_table.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"
#include "screens/extras/default_fade_in_out_door_screen.h"
#include "screens/extras/small_screens.h"
#include "screens/settings/controls/default_control_setting_screen.h"
#include "screens/settings/controls/input_setting_gui.h"
#include "screens/settings/help/control_tutorial_screen.h"
#include "screens/settings/help/custom_move_list_screen.h"
#include "screens/settings/help/custom_tutorial_screen.h"
#include "screens/settings/options/custom_mobile_options.h"
#include "screens/settings/options/custom_option_setting_screen.h"
#include "screens/settings/training/default_training_setting_screen.h"
#include "screens/settings/training/training_options_controller.h"
#include "screens/widgets/menu_widgets.h"

namespace {

void RegisterOptions(TypeTable& types) {
    types.AddComponent<CustomOptionSettingScreen>("CustomOptionSettingScreen");
    // The compiler checks the method pointer but not the string. A renamed method stops the build
    // here, while a mistyped string compiles and then no longer matches the name in the content.
    types.AddOperation("GoVideoSetting", &CustomOptionSettingScreen::GoVideoSetting);
    types.AddOperation("GoControlOption", &CustomOptionSettingScreen::GoControlOption);
    types.AddOperation("GoTutorial", &CustomOptionSettingScreen::GoTutorial);
    types.AddOperation("GoMainOption", &CustomOptionSettingScreen::GoMainOption);
    types.AddOperation("BackButtonDown", &CustomOptionSettingScreen::BackButtonDown);
    types.AddComponent<GameOptionGroup>("GameOptionGroup");
    types.AddComponent<GameOptionsController>("GameOptionsController");
    // These three act on the page as a whole. The step of a single row, SettingOption, has no
    // entry here, so content has no name for it.
    types.AddOperation("SubmitOptionDatas", &GameOptionsController::SubmitOptionDatas);
    types.AddOperation("ResetOptionDatas", &GameOptionsController::ResetOptionDatas);
    types.AddOperation("RefreshAllDatas", &GameOptionsController::RefreshAllDatas);
    types.AddComponent<CustomMobileOptions>("CustomMobileOptions");
    types.AddOperation("OnToggleChange", &CustomMobileOptions::OnToggleChange);
    types.AddOperation("DoOpenCredits", &CustomMobileOptions::DoOpenCredits);
    types.AddOperation("DoOpenTutorialScreen", &CustomMobileOptions::DoOpenTutorialScreen);
    // CustomStoreScreen enters an operation under the same string. The two differ in the class of
    // the method pointer, so the string alone does not tell which method is meant.
    types.AddOperation("PressBackBtn", &CustomMobileOptions::PressBackBtn);
}

void RegisterControls(TypeTable& types) {
    types.AddComponent<DefaultControlSettingScreen>("DefaultControlSettingScreen");
    types.AddOperation("SwitchExchangeInputUI", &DefaultControlSettingScreen::SwitchExchangeInputUI);
    types.AddOperation("ConfirmExchange", &DefaultControlSettingScreen::ConfirmExchange);
    types.AddOperation("OnScrollValueChange", &DefaultControlSettingScreen::OnScrollValueChange);
    types.AddComponent<InputSettingGUI>("InputSettingGUI");
    types.AddOperation("AbandonChange", &InputSettingGUI::AbandonChange);
    types.AddOperation("ResetAllSetting", &InputSettingGUI::ResetAllSetting);
    types.AddComponent<InputSubSetting>("InputSubSetting");
    types.AddComponent<CheckUIData>("CheckUIData");
}

// The training page needs no operations: its cursor and its rows call the code directly.
// TrainingSettingOption has no entry either, as it is a plain struct among the controller's fields
// and not a component.
void RegisterTraining(TypeTable& types) {
    types.AddComponent<DefaultTrainingSettingScreen>("DefaultTrainingSettingScreen");
    types.AddComponent<TrainingOptionsController>("TrainingOptionsController");
    types.AddComponent<TrainingOptionGroup>("TrainingOptionGroup");
}

void RegisterHelp(TypeTable& types) {
    types.AddComponent<CustomTutorialScreen>("CustomTutorialScreen");
    types.AddOperation("DoPressArrowBtn", &CustomTutorialScreen::DoPressArrowBtn);
    types.AddOperation("DoPressBackBtn", &CustomTutorialScreen::DoPressBackBtn);
    types.AddComponent<CustomMoveListScreen>("CustomMoveListScreen");
    types.AddComponent<PlayerMoveList>("PlayerMoveList");
    types.AddComponent<DefaultControlTutorialScreen>("DefaultControlTutorialScreen");
}

void RegisterExtras(TypeTable& types) {
    types.AddComponent<DefaultFadeInOutDoorScreen>("DefaultFadeInOutDoorScreen");
    types.AddComponent<CustomStoreScreen>("CustomStoreScreen");
    types.AddOperation("PressBackBtn", &CustomStoreScreen::PressBackBtn);
    types.AddComponent<DefaultBiographyScreen>("DefaultBiographyScreen");
    types.AddOperation("GoToMainMenu", &DefaultBiographyScreen::GoToMainMenu);
    types.AddComponent<CustomStatementScreen>("CustomStatementScreen");
    // The spelling is part of the name that content uses, so correcting it here alone would break
    // the match.
    types.AddComponent<DefaultBeginVedioScreen>("DefaultBeginVedioScreen");
    types.AddOperation("OnEnd", &DefaultBeginVedioScreen::OnEnd);
}

}  // namespace

// A new component or operation has to be added to one of these groups by hand.
void RegisterSettingsTypes(TypeTable& types) {
    RegisterOptions(types);
    RegisterControls(types);
    RegisterTraining(types);
    RegisterHelp(types);
    RegisterExtras(types);
}
