/// The options for keys and pads: a main page that leads to the system, control and tutorial pages.
#pragma once

#include <span>

#include "screens/options_screen.h"
#include "screens/settings/settings_page.h"

class GameOptionGroup;
class GameOptionsController;

/// The page that is shown; `Option` is the main one.
KORDO_ENUM(OptionsSetting, Option, GameSetting, ControlSetting, Tutorial);

class CustomOptionSettingScreen : public CursorScreen<OptionsScreen> {
public:
    PageSounds sounds;
    /// The marker on the button under the cursor.
    Handle<SceneObject> selectedBtnBack;
    OptionsDate mainOptions;
    Handle<GameOptionsController> gameOptions;
    /// What is shown and hidden as the system page; it holds `gameOptions`.
    Handle<SceneObject> systemPage;
    Handle<KordoScreen> controlOptions, tutorial;
    Handle<SceneObject> _title;
    KORDO_FIELDS_WITH_BASE(OptionsScreen, sounds, selectedBtnBack, mainOptions, gameOptions, systemPage, controlOptions,
                           tutorial, _title)

    OptionsSetting _optionSetting = OptionsSetting::Option;
    /// Both players move this one cursor.
    int nowSelectIndex = 0;

    void GoVideoSetting();
    void GoControlOption();
    void GoTutorial();
    void GoMainOption();
    /// Leaves a page for the main one, and the main one for the menu.
    void BackButtonDown();

    /// Lights the row at `nowSelect` alone.
    static void ChangeGameOptionTextColor(std::span<const Handle<GameOptionGroup>> rows, int nowSelect);
    /// Colours the text of the object at `nowSelect` yellow, and the others white.
    static void ChangeOptionTextColor(std::span<const Handle<SceneObject>> objects, int nowSelect);

    void OnStart() override;
    void OnHide() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void CustomMoveCursor(const CursorPress& press) override;

private:
    void OpenPage(OptionsSetting page);
    void ShowPage(OptionsSetting page);
    Routine DelaySwitchOptionSetting();
    /// What the cursor can stand on, on the main or the system page.
    std::vector<SceneObject*> Entries() const;
    bool IsOnOptionRow() const;
    void PlaceMarker();

    /// The main page's cursor while another page is open.
    int mainOptionSelectIndex = 0;
};
