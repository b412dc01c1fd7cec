/// Where the screens and the menu graph meet. The screens write the player's choices into the flags; the graph
/// (menu_graph.h) reads them, writes the status, and has the panels created and the modes started.
#pragma once

#include <string>
#include <vector>

#include "core/menu_flow.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class KordoScreen;
class StateGraph;
enum class AIDifficultyLevel;
enum class NetworkScreenMode;

class ProcessControlConfig : public Component {
public:
    std::vector<int> roundSetting{1, 3, 5, 7};
    /// Seconds; infinity means no timer.
    std::vector<float> timerSetting{60, 99, Math::Infinity};
    Template<KordoScreen> vsModeSelect, preGameSetting, optionSetting, networkScreen, networkRoomStatusScreen;
    /// Takes the place of `preGameSetting` for the story, where the harder levels must be earned.
    Template<KordoScreen> storyPreGameSetting;
    /// Takes the place of `optionSetting` in the touch profile.
    Template<KordoScreen> touchOptionSetting;
    Handle<StateGraph> _ProcessFSM;
    KORDO_FIELDS(roundSetting, timerSetting, vsModeSelect, preGameSetting, optionSetting, networkScreen,
                 networkRoomStatusScreen, storyPreGameSetting, touchOptionSetting, _ProcessFSM)

    /// The live panels.
    Handle<KordoScreen> _vsModeSelect, _preGameSetting, _optionSetting, _networkScreen;

    AIDifficultyLevel _cpuDifficult{};
    int _round = 0;
    float _timer = 0;

    NowProcessStatus _nowProcessStatus = NowProcessStatus::Menu;
    MenuOptions _menuOption = MenuOptions::Arcade;
    bool _menuOptionSelected = false;
    FightMode _fightMode = FightMode::PVP;
    bool _fightModeSelected = false;
    bool _preGameSettingIsDone = false;
    bool _characterSelected = false;
    bool _stageSelected = false;
    bool _isPause = false;
    bool _battleComplete = false;
    /// `_stopActions` holds a choice that the graph has not acted on yet.
    bool _actionSelet = false;
    StopActions _stopActions = StopActions::Restart;
    bool _doCancel = false;

    // For the screens

    /// Starts the graph and applies the stored rounds, timer and difficulty.
    void StartFSM();
    void MenuSelection(MenuOptions option);
    void setMode(FightMode mode);
    FightMode getNowFightMode() const { return _fightMode; }
    /// Applies and stores the rules, and lets the flow go on. An index out of range is logged and changes nothing.
    void setGamePreSetting(int diffIndex, int roundIndex, int timerIndex);
    void setRoundTime(int aRound, float aTimer);
    /// The label of one choice.
    std::string getPreGameSettingSliderValue(PreGameControlOption option, int index) const;
    /// Asks to go back. The graph acts on it in its next frame.
    void DoCancel() { _doCancel = true; }
    /// Forgets every choice in progress and restarts the graph.
    void ResetAllStatus();

    void CreateNetworkScreen(NetworkScreenMode aMode);
    /// Destroys the screen's object after that many seconds of game time, at the end of this frame for 0 or less.
    static void DestroyKordoScreen(KordoScreen* screen, float time);
    void DestroyOptionSettingScreen();
    void DestroyPreGameSetting();
    void DestroyNetworkScreen();
    void ChkDestroyNetworkScreen() { DestroyNetworkScreen(); }
    /// Removes the versus panel at once. The pre-game panel stays, deaf, until the fade has covered it.
    void DestroyScreen();

    // For the graph

    /// Takes back the choice that led to the current status.
    void CancelAction();
    void CreateVSModeSelectScreen();
    void CreatePreGameSettingScreen();
    void CreateOptionSettingScreen();
    void CreateNetworkScreen();
    /// For `CharacterSelect`, starts the chosen fight mode.
    void KordoSwitchScreen(NowScreen nowScreen);
    void ResetPreSetting();
    void ResetCharacterSelected();
    void ResetBattleStatus();

    void OnCreate() override;
    void OnStart() override;

private:
    void DoSetting();
    void SendSettingToKordo();
    void VersusModeSubmitting();
};
