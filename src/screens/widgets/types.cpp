/*
 * Fills the type table with the names by which content creates the shared screens and widgets and
 * calls their methods. AddComponent ties a name to a class, and AddOperation ties one to a method.
 * The strings are the contract with content: a class or method can be renamed in code as long as
 * its string stays the same.
 */
#include "screens/widgets/types.h"

#include "core/camera_fade.h"
#include "input/ui/button_menu.h"
#include "platform/content/type_table.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "screens/default_kordo_screen.h"
#include "screens/options_screen.h"
#include "screens/screen_kinds.h"
#include "screens/widgets/audio_options.h"
#include "screens/widgets/hint_bar.h"
#include "screens/widgets/input_field_event.h"
#include "screens/widgets/localized_text.h"
#include "screens/widgets/menu_widgets.h"

namespace {

// Enters the general screen classes and the methods that content may call on them. A new button
// action on one of these screens needs its own line here before content can name it.
void RegisterBases(TypeTable& types) {
    types.AddComponent<KordoScreen>("KordoScreen");
    types.AddComponent<DefaultKordoScreen>("DefaultKordoScreen");
    // The operation's name doesn't include the class; that comes from the method pointer alone.
    types.AddOperation("CancelAction", &DefaultKordoScreen::CancelAction);
    types.AddOperation("SetSelectIndex", &DefaultKordoScreen::SetSelectIndex);

    types.AddComponent<StoryModeScreen>("StoryModeScreen");
    types.AddOperation("GoToNextScreen", &StoryModeScreen::GoToNextScreen);
    types.AddComponent<IntroScreen>("IntroScreen");
    types.AddOperation("GoToMainMenu", &IntroScreen::GoToMainMenu);
    types.AddComponent<LoadingBattleScreen>("LoadingBattleScreen");
    types.AddOperation("StartBattle", &LoadingBattleScreen::StartBattle);

    types.AddComponent<MainMenuScreen>("MainMenuScreen");
    types.AddOperation("Quit", &MainMenuScreen::Quit);
    types.AddOperation("GoToBluetoothPlayScreen", &MainMenuScreen::GoToBluetoothPlayScreen);
    types.AddOperation("GoToStoryModeScreen", &MainMenuScreen::GoToStoryModeScreen);
    types.AddOperation("GoToVersusModeScreen", &MainMenuScreen::GoToVersusModeScreen);
    types.AddOperation("GoToTrainingModeScreen", &MainMenuScreen::GoToTrainingModeScreen);
    types.AddOperation("GoToNetworkPlayScreen", &MainMenuScreen::GoToNetworkPlayScreen);
    types.AddOperation("GoToOptionsScreen", &MainMenuScreen::GoToOptionsScreen);
    types.AddOperation("GoToCreditsScreen", &MainMenuScreen::GoToCreditsScreen);

    types.AddComponent<OptionsScreen>("OptionsScreen");
    types.AddOperation("GoToControlsScreen", &OptionsScreen::GoToControlsScreen);
    types.AddOperation("GoToMainMenuScreen", &OptionsScreen::GoToMainMenuScreen);
    types.AddOperation("SetMusic", &OptionsScreen::SetMusic);
    types.AddOperation("SetSoundFX", &OptionsScreen::SetSoundFX);
    types.AddOperation("SetMusicVolume", &OptionsScreen::SetMusicVolume);
    types.AddOperation("SetSoundFXVolume", &OptionsScreen::SetSoundFXVolume);
    types.AddOperation("ToggleMusic", &OptionsScreen::ToggleMusic);
    types.AddOperation("ToggleSoundFX", &OptionsScreen::ToggleSoundFX);
}

// Enters the widgets. Few of them need operations, because most subscribe to their events in code:
// the audio rows in Init, BackButton in OnCreate, and ScrollRectController in OnStart.
// MiniStageImageData has no entry, since it is a plain record and not a component.
void RegisterWidgets(TypeTable& types) {
    types.AddComponent<FadeBypass>("FadeBypass");
    types.AddComponent<ButtonMenu>("ButtonMenu");
    types.AddComponent<HintBar>("HintBar");
    types.AddComponent<KeyText>("KeyText");
    types.AddComponent<BackButton>("BackButton");
    types.AddComponent<InputFieldEvent>("InputFieldEvent");
    types.AddComponent<LocalizedText>("LocalizedText");

    types.AddComponent<AudioOptionGroup>("AudioOptionGroup");
    types.AddComponent<AudioOptionsController>("AudioOptionsController");
    types.AddComponent<SControlGroup>("SControlGroup");
    // The one move that content can ask for by name; ReSetPos and SetUIPos are left to code.
    types.AddOperation("DoMove", &SControlGroup::DoMove);
    types.AddComponent<ScrollRectController>("ScrollRectController");
    types.AddComponent<SliderCColor>("SliderCColor");
    // SliderCColor reads its slider once in OnStart and doesn't subscribe to it, so later changes
    // reach the image only when something calls this operation.
    types.AddOperation("OnSliderChange", &SliderCColor::OnSliderChange);
}

}  // namespace

// The single entry point for both groups. RegisterScreenTypes calls it before it adds the
// selection and battle screens.
void RegisterScreenFrameworkTypes(TypeTable& types) {
    RegisterBases(types);
    RegisterWidgets(types);
}
