/*
 * Holds the choices made in the menus, applies them to the match, and looks after the menu panels.
 * A choice is stored first and its flag raised after it; cancelling or resetting lowers the flags
 * again, which lets the graph step back. The chosen rounds and time go to the live configuration
 * and to the player preferences, and `StartFSM` brings them back from there. Once a fight mode is
 * settled, `KordoSwitchScreen` hands over to the mode starters. `OnCreate` must have run before
 * `StartFSM` or `ResetAllStatus`, which use the graph without a check.
 */
#include "screens/flow/process_control_config.h"

#include <cmath>

#include "core/ai_settings.h"
#include "core/config.h"
#include "core/scene_commands.h"
#include "core/stored_keys.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "input/tables/c_mobile_input.h"
#include "online/lobby/network_screen.h"
#include "online/network_room_manager.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/devices/web_page.h"
#include "platform/graph/state_graph.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "screens/flow/menu_graph.h"
#include "screens/flow/mode_starters.h"
#include "screens/screen_kinds.h"
#include "screens/starters.h"

namespace {

/// Of the choices of rounds and of time.
constexpr int DefaultChoice = 1;
/// The row of the text table that names the easiest difficulty.
constexpr int FirstDifficultyText = 7;
/// Seconds that the pre-game panel outlives the launch, to stay in view during the fade.
constexpr float PreGamePanelLinger = 2;

/// The levels that a player chooses from; the others are the training dummy's.
bool IsPlayableDifficulty(int level) { return level >= 0 && level <= static_cast<int>(AIDifficultyLevel::Impossible); }

// Keeps a stored value that is still on offer and otherwise takes the second choice. With rounds
// of 1, 3, 5 and 7, a stored 5 stays 5 and a stored 4 becomes 3. A list with fewer than two
// entries has no default, so the stored value is kept as it is.
template <class Value>
Value ChoiceOrDefault(const std::vector<Value>& choices, Value stored) {
    return HasItem(choices, stored) || !HasIndex(choices, DefaultChoice) ? stored : choices[DefaultChoice];
}

/// The versus panel goes into the main menu's "ChildTable", and the others onto the canvas.
KordoScreen* CreateScreen(const KordoScreen* screen, bool inChildTable) {
    // The parent is looked up by name on each call, so renaming either object in the scene keeps
    // the panels from appearing.
    SceneObject* parent = SceneObject::Find(inChildTable ? "ChildTable" : "Canvas");
    if (!screen || !parent) {
        Log::Warning("A menu panel cannot be shown: its {} is missing", screen ? "parent" : "template");
        // The caller's handle stays empty, so the next call to create the panel tries again.
        return nullptr;
    }
    KordoScreen* panel = Instantiate(screen, parent);
    panel->Object().SetLocalScale(Vector3(1));
    if (inChildTable) panel->Object().SetSiblingIndex(0);
    return panel;
}

// The object lives until the end of the frame, but the handle is emptied at once. Otherwise a
// create call in the same frame would take the dying panel for a live one.
void DestroyPanel(Handle<KordoScreen>& panel) {
    ProcessControlConfig::DestroyKordoScreen(panel.Get(), 0);
    panel = nullptr;
}

/// Leaves the panel in view for a while, but takes it away from the keys and the pointer.
void RetirePanel(Handle<KordoScreen>& panel, float seconds) {
    if (!panel) return;
    panel->SetEnabled(false);
    panel->Object().GetOrAdd<CanvasGroup>()->blocksRaycasts = false;
    ProcessControlConfig::DestroyKordoScreen(panel.Get(), seconds);
    // Releasing the handle now lets a new panel be created while the old one is still fading from
    // view.
    panel = nullptr;
}

}  // namespace

void ProcessControlConfig::OnCreate() {
    // A graph that was assigned beforehand is kept; its states are replaced in either case.
    if (!_ProcessFSM) _ProcessFSM = Object().GetOrAdd<StateGraph>();
    MenuGraph::Build(*_ProcessFSM, *this);
}

void ProcessControlConfig::OnStart() {
    // Only the registered instance lives on across scenes. Another copy, such as one that arrives
    // with a newly loaded scene, removes its whole object.
    if (Kordo::processControlConfig == this) {
        Object().KeepAcrossScenes();
    } else {
        Object().Destroy();
    }
}

void ProcessControlConfig::StartFSM() {
    _ProcessFSM->SendEvent(MenuGraph::BeginEvent);
    SendSettingToKordo();
}

// The store, biography, exit and credits entries act right here. The other entries are only
// recorded, and the graph takes them further.
void ProcessControlConfig::MenuSelection(MenuOptions option) {
    switch (option) {
        case MenuOptions::Store: WebPage::Open("web.store"); break;
        case MenuOptions::Biography: Kordo::StartBiographyScreen(); break;
        case MenuOptions::Exit: Kordo::Quit(); break;
        case MenuOptions::Credits: Kordo::StartCustomCreditsScreen(); break;
        default: break;
    }
    // The option is written before the flag, so that a raised flag always goes with the right
    // option.
    _menuOption = option;
    _menuOptionSelected = true;
}

void ProcessControlConfig::setMode(FightMode mode) {
    _fightMode = mode;
    _fightModeSelected = true;
}

void ProcessControlConfig::setGamePreSetting(int diffIndex, int roundIndex, int timerIndex) {
    // All three are checked before anything is written, so a refused call cannot leave half of the
    // rules applied. With the default lists, indices 2, 1 and 2 give difficulty level 2, 3 rounds
    // and no time limit.
    if (!IsPlayableDifficulty(diffIndex) || !HasIndex(roundSetting, roundIndex) ||
        !HasIndex(timerSetting, timerIndex)) {
        return Log::Error("No such rules: difficulty {}, rounds {}, timer {}", diffIndex, roundIndex, timerIndex);
    }
    // Must come before `setRoundTime`, which passes `_cpuDifficult` on through `DoSetting`.
    _cpuDifficult = static_cast<AIDifficultyLevel>(diffIndex);
    setRoundTime(roundSetting[roundIndex], timerSetting[timerIndex]);
    _preGameSettingIsDone = true;
}

// Takes values that are not on the lists, but they do not last: a stored 2 rounds is replaced by
// the default 3 at the next `StartFSM`. The current difficulty is applied again along with them.
void ProcessControlConfig::setRoundTime(int aRound, float aTimer) {
    _round = aRound;
    _timer = aTimer;
    DoSetting();
}

void ProcessControlConfig::DoSetting() {
    Kordo::config->roundOptions.totalRounds = _round;
    Kordo::config->roundOptions.timer = _timer;
    PlayerPrefsMgr::SetInt(Kordo::RoundTotalRoundsKey, _round);
    PlayerPrefsMgr::SetFloat(Kordo::RoundTimerKey, _timer);
    Kordo::SetAIDifficulty(_cpuDifficult);
}

void ProcessControlConfig::SendSettingToKordo() {
    _round = ChoiceOrDefault(roundSetting, PlayerPrefsMgr::GetInt(Kordo::RoundTotalRoundsKey));
    _timer = ChoiceOrDefault(timerSetting, PlayerPrefsMgr::GetFloat(Kordo::RoundTimerKey));
    // -1 stands for nothing stored, since 0 is a playable level. It fails the check below, as does
    // a level meant for the training dummy, and the initial difficulty is used.
    const int level = PlayerPrefsMgr::GetInt(Kordo::DifficultyLevelKey, -1);
    _cpuDifficult = IsPlayableDifficulty(level) ? static_cast<AIDifficultyLevel>(level) : Kordo::Init_AIDifficulty;

    GlobalInfo& config = *Kordo::config;
    config.roundOptions.AreaID = PlayerPrefsMgr::GetInt(Kordo::SelAreaKey);
    // When debugging starts the game immediately, the configured number of rounds stays. The timer
    // and the difficulty are still replaced.
    if (!config.debugOptions.startGameImmediately) config.roundOptions.totalRounds = _round;
    config.roundOptions.timer = _timer;
    config.aiOptions.selectedDifficultyLevel = _cpuDifficult;
    Kordo::SetAIDifficulty(_cpuDifficult);
}

std::string ProcessControlConfig::getPreGameSettingSliderValue(PreGameControlOption option, int index) const {
    switch (option) {
        // The levels have consecutive rows, so index 2 reads row 9. The index is not checked here.
        case PreGameControlOption::CPU_Difficult: return Kordo::LocalizedText(FirstDifficultyText + index);
        case PreGameControlOption::GameRounds:
            return HasIndex(roundSetting, index) ? std::to_string(roundSetting[index]) : "";
        case PreGameControlOption::GameTiming:
            if (!HasIndex(timerSetting, index)) return "";
            // Infinity needs its own case, as it would be formatted as "inf".
            return std::isinf(timerSetting[index]) ? "∞" : fmt::format("{}", timerSetting[index]);
    }
    return "";
}

void ProcessControlConfig::ResetAllStatus() {
    // The flags are lowered before the graph restarts, or it would run ahead on the old choices.
    ResetPreSetting();
    ResetCharacterSelected();
    // `BeginEvent` is what `InitState` waits for, so the state has to be set before the event is
    // sent.
    _ProcessFSM->SetState(MenuGraph::InitState);
    _ProcessFSM->SendEvent(MenuGraph::BeginEvent);
}

// Lowers the flags only. `_menuOption` and `_fightMode` keep their last values, which mean nothing
// new until their flags are raised again.
void ProcessControlConfig::ResetPreSetting() {
    _menuOptionSelected = _fightModeSelected = _preGameSettingIsDone = false;
}

// Includes the battle flags, because going back to the character selection also ends whatever the
// battle had set.
void ProcessControlConfig::ResetCharacterSelected() {
    _characterSelected = _stageSelected = false;
    ResetBattleStatus();
}

void ProcessControlConfig::ResetBattleStatus() { _isPause = _battleComplete = _actionSelet = false; }

// Lowers the flags that let the graph reach the current status, so that it can fall back to the
// one before.
void ProcessControlConfig::CancelAction() {
    switch (_nowProcessStatus) {
        case NowProcessStatus::PreGame:
            _fightModeSelected = false;
            // Arcade goes all the way back to the main menu. For other entries the menu choice
            // stands and only the fight mode is asked for again, so the versus panel, if there is
            // one, drops its selection.
            if (_menuOption == MenuOptions::Arcade) {
                _menuOptionSelected = false;
            } else if (auto* panel = dynamic_cast<SelecetVSModeScreen*>(_vsModeSelect.Get())) {
                panel->CancelSelected();
            }
            break;
        case NowProcessStatus::VsSelect:
        case NowProcessStatus::OptionSetting:
        case NowProcessStatus::Network: _menuOptionSelected = false; break;
        case NowProcessStatus::CharacterSelect: ResetPreSetting(); break;
        case NowProcessStatus::StageSelect: ResetCharacterSelected(); break;
        case NowProcessStatus::InGame: ResetBattleStatus(); break;
        case NowProcessStatus::Menu:
        case NowProcessStatus::Biography: break;
    }
    // Cleared for every status, even where there is nothing to take back. A request left standing
    // would be carried out later, in some other status.
    _doCancel = false;
}

void ProcessControlConfig::CreateVSModeSelectScreen() {
    if (!_vsModeSelect) _vsModeSelect = CreateScreen(vsModeSelect, true);
}

void ProcessControlConfig::CreatePreGameSettingScreen() {
    // The story's own panel is optional; without it the story uses the common one.
    const bool forStory = _fightMode == FightMode::Arcade && storyPreGameSetting;
    // A live panel is kept whatever the mode is now, so it has to be destroyed before the other
    // kind can appear.
    if (!_preGameSetting) _preGameSetting = CreateScreen(forStory ? storyPreGameSetting : preGameSetting, false);
}

void ProcessControlConfig::CreateOptionSettingScreen() {
    const bool forTouch = CMobileInput::IsMobile() && touchOptionSetting;
    if (!_optionSetting) _optionSetting = CreateScreen(forTouch ? touchOptionSetting : optionSetting, false);
}

void ProcessControlConfig::CreateNetworkScreen(NetworkScreenMode aMode) {
    // A screen that is already up keeps its mode, and `aMode` is not applied.
    if (_networkScreen) return;
    _networkScreen = CreateScreen(networkScreen, false);
    if (!_networkScreen) return;
    _networkScreen->OnShow();
    if (auto* lobby = dynamic_cast<NetworkScreen*>(_networkScreen.Get())) lobby->SetScreenMode(aMode);
}

void ProcessControlConfig::CreateNetworkScreen() {
    // Creates the screen if needed. The mode below is then set on a new and on an existing screen
    // alike.
    CreateNetworkScreen(NetworkScreenMode::None);
    auto* lobby = dynamic_cast<NetworkScreen*>(_networkScreen.Get());
    if (lobby && !NetworkRoomManager::Ins().ChkRoom()) lobby->SetScreenMode(NetworkScreen::LeaveMode);
}

// Accepts null, which `DestroyPanel` relies on for an empty handle.
void ProcessControlConfig::DestroyKordoScreen(KordoScreen* screen, float time) {
    if (screen) screen->Object().DestroyAfter(time);
}

void ProcessControlConfig::DestroyOptionSettingScreen() { DestroyPanel(_optionSetting); }
void ProcessControlConfig::DestroyPreGameSetting() { DestroyPanel(_preGameSetting); }
void ProcessControlConfig::DestroyNetworkScreen() { DestroyPanel(_networkScreen); }

void ProcessControlConfig::DestroyScreen() {
    DestroyPanel(_vsModeSelect);
    RetirePanel(_preGameSetting, PreGamePanelLinger);
}

void ProcessControlConfig::KordoSwitchScreen(NowScreen nowScreen) {
    // The other screens need nothing from here.
    if (nowScreen != NowScreen::CharacterSelect) return;
    VersusModeSubmitting();
    DestroyScreen();
}

// The starters get no time and so use the configured fade. There is no default case, which lets
// the compiler warn when a new `FightMode` is not handled.
void ProcessControlConfig::VersusModeSubmitting() {
    switch (_fightMode) {
        case FightMode::PVP: return Kordo::StartPlayerVersusPlayer();
        case FightMode::PVC: return Kordo::StartPlayerVersusCpu();
        case FightMode::CVC: return Kordo::StartCpuVersusCpu();
        case FightMode::Arcade: return Kordo::StartStoryMode();
        case FightMode::Training: return Kordo::StartTrainingMode();
        case FightMode::PVB: return Kordo::StartBossBattleScreen();
    }
}
