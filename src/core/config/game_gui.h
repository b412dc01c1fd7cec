/// The screen section of the configuration: fades, canvas scaling and one template for each kind of screen.
#pragma once

#include "platform/scene/template.h"
#include "platform/ui/canvas.h"

// The screens are only named here. Whoever reads the configuration, or opens one of its screens, sees them whole.
class KordoScreen;
class IntroScreen;
class MainMenuScreen;
class LoadingBattleScreen;
class StoryModeScreen;
class FadeInOutDoorScreen;
class BeginVedioScreen;
class BiographyScreen;

struct GameGUI {
    bool hasGauge = true;
    /// Seconds for a whole screen switch: half out, half in.
    float screenFadeDuration = 2;
    float gameFadeDuration = 2;
    Color screenFadeColor = Color::Black();
    Color gameFadeColor = Color::Black();
    bool useCanvasScaler = false;
    CanvasScalerInformation canvasScaler;
    Template<IntroScreen> introScreen;
    Template<MainMenuScreen> mainMenuScreen;
    Template<KordoScreen> optionsScreen;
    Template<KordoScreen> creditsScreen;
    Template<KordoScreen> pauseScreen;
    Template<KordoScreen> characterSelectionScreen;
    Template<KordoScreen> stageSelectionScreen;
    Template<LoadingBattleScreen> loadingBattleScreen;
    Template<KordoScreen> battleGUI;
    Template<KordoScreen> storyModeContinueScreen;
    Template<StoryModeScreen> storyModeGameOverScreen;
    Template<StoryModeScreen> storyModeCongratulationsScreen;
    Template<KordoScreen> versusModeScreen;
    Template<KordoScreen> versusModeAfterBattleScreen;
    Template<KordoScreen> connectionLostScreen;
    Template<KordoScreen> hostGameScreen;
    Template<KordoScreen> joinGameScreen;
    Template<KordoScreen> networkGameScreen;
    Template<KordoScreen> bluetoothGameScreen;
    Template<KordoScreen> searchMatchScreen;
    Template<KordoScreen> controlTutorialScreen;
    Template<FadeInOutDoorScreen> fadeInOutDoorScreen;
    Template<BeginVedioScreen> beginVedioScreen;
    Template<BiographyScreen> biographyScreen;
    Template<KordoScreen> statementScreen;
    Template<KordoScreen> afterChallengeScreen;
    /// The main menu shows the first character in place of a random one.
    bool MenuAlwaysDisplayIndex_Zero_Character = false;
    Template<KordoScreen> arcadeContinueScreen;
    Template<KordoScreen> customCreditsScreen;

    KORDO_FIELDS(hasGauge, screenFadeDuration, gameFadeDuration, screenFadeColor, gameFadeColor, useCanvasScaler,
                 canvasScaler, introScreen, mainMenuScreen, optionsScreen, creditsScreen, pauseScreen,
                 characterSelectionScreen, stageSelectionScreen, loadingBattleScreen, battleGUI,
                 storyModeContinueScreen, storyModeGameOverScreen, storyModeCongratulationsScreen, versusModeScreen,
                 versusModeAfterBattleScreen, connectionLostScreen, hostGameScreen, joinGameScreen, networkGameScreen,
                 bluetoothGameScreen, searchMatchScreen, controlTutorialScreen, fadeInOutDoorScreen, beginVedioScreen,
                 biographyScreen, statementScreen, afterChallengeScreen, MenuAlwaysDisplayIndex_Zero_Character,
                 arcadeContinueScreen, customCreditsScreen)
};
