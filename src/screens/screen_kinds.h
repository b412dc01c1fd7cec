/// Thin bases that name the kinds of screen which the configuration refers to.
#pragma once

#include <utility>

#include "input/ui/kordo_screen.h"
#include "platform/base/action.h"

/// A story screen never chooses its successor: the screen switch tells it.
class StoryModeScreen : public KordoScreen {
public:
    Action nextScreenAction;

    /// Only the first call counts: a second could skip a battle.
    virtual void GoToNextScreen() { std::exchange(nextScreenAction, {})(); }
};

class IntroScreen : public KordoScreen {
public:
    virtual void GoToMainMenu();
};

class MainMenuScreen : public KordoScreen {
public:
    virtual void Quit();
    virtual void GoToBluetoothPlayScreen();
    virtual void GoToStoryModeScreen();
    virtual void GoToVersusModeScreen();
    virtual void GoToTrainingModeScreen();
    virtual void GoToNetworkPlayScreen();
    /// The menu flow opens the options as a panel.
    virtual void GoToOptionsScreen() {}
    virtual void GoToCreditsScreen();
};

class LoadingBattleScreen : public KordoScreen {
public:
    virtual void StartBattle();
};

class PreGameSettingScreen : public KordoScreen {};
class SelecetVSModeScreen : public KordoScreen {
public:
    /// The player has come back from the rules: the buttons can be chosen again.
    virtual void CancelSelected() {}
};
class FadeInOutDoorScreen : public KordoScreen {};
class BeginVedioScreen : public KordoScreen {};
class BiographyScreen : public KordoScreen {};
