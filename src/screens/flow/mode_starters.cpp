/*
 * Moves the game from one screen to the next for the modes, the story and the main menu. A starter
 * fades out and then lets its underscore form do the switch behind the covered view. That form
 * looks up its screen, shows it with a follow-up action, and goes straight on to another
 * underscore form when there is nothing to show, so that the story does not stop at a gap. The
 * story starters share `storyMode`: `StartStoryMode` clears it, `StartStoryModeOpeningScreen` puts
 * the character's story into it, and the opening and the ending read that story.
 */
#include "screens/flow/mode_starters.h"

#include <utility>

#include "core/ai_settings.h"
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/kordo_manager.h"
#include "core/loading.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/story.h"
#include "core/subsystems.h"
#include "fighters/ai/computer_players.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/loading_screen.h"
#include "screens/screen_kinds.h"
#include "screens/screen_switch.h"
#include "screens/starters.h"

namespace Kordo {
namespace {

constexpr int StoryRounds = 3;
constexpr float StoryTimer = 99;

// Only an absent time takes the configured one. An explicit 0 is kept and means no fade.
float OrDefault(std::optional<float> fadeTime) { return fadeTime.value_or(config->gameGUI.screenFadeDuration); }

/// Fades out for half the time, and gives the other half to the switch.
template <class Switch>
void FadeTo(std::optional<float> fadeTime, Switch doSwitch) {
    const float half = OrDefault(fadeTime) / 2;
    // Both values are captured by copy, because the switch may run after this function has
    // returned. A `fadeTime` of 1 gives 0.5 to the fade out and 0.5 to `doSwitch`.
    FadeOutToSwitch(half, [doSwitch, half] { doSwitch(half); });
}

// The mode and both control flags are in place before the character selection is started, so it
// can rely on them.
void StartMode(GameMode mode, bool player1IsCpu, bool player2IsCpu, std::optional<float> fadeTime) {
    gameMode = mode;
    SetCPU(1, player1IsCpu);
    SetCPU(2, player2IsCpu);
    StartCharacterSelectionScreen(OrDefault(fadeTime));
}

/// False, after saying so, when there is no screen to show.
bool SwitchTo(KordoScreen* screen, float fadeTime, std::string_view missing, Action next = {}) {
    // The switch is begun before the screen is checked. After a false result the caller must
    // therefore go straight on to another screen, as each caller here does.
    BeginSwitch(fadeTime);
    if (!screen) {
        // `next` is dropped on this path, so the caller's fallback has to take over what it would
        // have done.
        ReportMissingScreen(missing, false);
        return false;
    }
    ShowScreen(screen, std::move(next));
    return true;
}

}  // namespace

void StartStoryMode(std::optional<float> fadeTime) {
    player1WonLastBattle = true;
    storyMode = {};
    // Has to follow the reset above, which would wipe it.
    storyMode.canFightAgainstHimself = config->storyMode.canCharactersFightAgainstThemselves;
    // -1 is no valid index: no group and no battle has been entered yet.
    storyMode.currentGroup = storyMode.currentBattle = -1;
    StartMode(GameMode::StoryMode, false, true, fadeTime);
    // These go into the live configuration only. The rounds and time that the player stored in the
    // preferences are not overwritten.
    config->roundOptions.totalRounds = StoryRounds;
    config->roundOptions.timer = StoryTimer;
}

void StartTrainingMode(std::optional<float> fadeTime) { StartMode(GameMode::TrainingRoom, false, true, fadeTime); }
void StartPlayerVersusPlayer(std::optional<float> fadeTime) { StartMode(GameMode::VersusMode, false, false, fadeTime); }
void StartPlayerVersusCpu(std::optional<float> fadeTime) { StartMode(GameMode::VersusMode, false, true, fadeTime); }
void StartCpuVersusCpu(std::optional<float> fadeTime) { StartMode(GameMode::VersusMode, true, true, fadeTime); }

// Player 2 is the boss, played by the computer. One round without a clock decides the fight, and
// as round 1 of 1 it is announced as the final round. The difficulty chosen in the menus gives way
// to `Hard`.
void StartBossBattleScreen(std::optional<float> fadeTime) {
    StartMode(GameMode::BossBattle, false, true, fadeTime);
    config->roundOptions.totalRounds = 1;
    config->roundOptions.timer = Math::Infinity;
    SetAIDifficulty(AIDifficultyLevel::Hard);
}

// Picks the shared story, the character's own or the default, in that order of preference. The
// result can be null when no default is set, so users of `storyMode.characterStory` test it first.
const CharacterStory* GetCharacterStory(const CharacterInfo* character) {
    const StoryMode& stories = config->storyMode;
    if (stories.useSameStoryForAllCharacters) return stories.defaultStory.get();
    for (int index = 0; index < Count(config->characters); ++index) {
        // Compared by address, so `character` must be the configuration's own object. An equal
        // copy would get the default story.
        if (config->characters[index].get() != character) continue;
        // A character that is not selectable in story mode gets the default, even if a story is
        // stored under its index.
        if (!HasItem(stories.selectableCharactersInStoryMode, index)) continue;
        Ref<CharacterStory> story;
        // An entry that exists but holds no story counts as absent.
        if (stories.characterStories.TryGetValue(index, story) && story) return story.get();
    }
    return stories.defaultStory.get();
}

void StartStoryModeOpeningScreen(std::optional<float> fadeTime) {
    // Needs player 1's character to be chosen already. It is stored before the fade, because the
    // switch reads it, and so does the ending much later.
    storyMode.characterStory = GetCharacterStory(GetPlayer1().get());
    FadeTo(fadeTime, _StartStoryModeOpeningScreen);
}

void _StartStoryModeOpeningScreen(float fadeTime) {
    KordoScreen* opening = storyMode.characterStory ? storyMode.characterStory->opening.Get() : nullptr;
    // The follow-up uses the fading form, since the opening is in view by then. The fallback below
    // uses the underscore form, since the view is still covered from the fade that led here. The
    // other story screens follow the same rule.
    if (!SwitchTo(opening, fadeTime, "Opening Screen not found!", [fadeTime] { StartStoryModeBattle(fadeTime); })) {
        _StartStoryModeBattle(fadeTime);
    }
}

void StartStoryModeConversationBeforeBattleScreen(Template<StoryModeScreen> conversationScreen,
                                                  std::optional<float> fadeTime) {
    FadeTo(fadeTime, [=](float half) { _StartStoryModeConversationBeforeBattleScreen(conversationScreen, half); });
}

void _StartStoryModeConversationBeforeBattleScreen(Template<StoryModeScreen> conversationScreen, float fadeTime) {
    // An empty template is normal, for a battle without a conversation, so it is passed over
    // without a message.
    if (!conversationScreen) return _StartLoadingBattleScreen(fadeTime);
    BeginSwitch(fadeTime);
    ShowScreen(conversationScreen, [fadeTime] { StartLoadingBattleScreen(fadeTime); });
}

void StartStoryModeConversationAfterBattleScreen(Template<StoryModeScreen> conversationScreen,
                                                 std::optional<float> fadeTime) {
    FadeTo(fadeTime, [=](float half) { _StartStoryModeConversationAfterBattleScreen(conversationScreen, half); });
}

void _StartStoryModeConversationAfterBattleScreen(Template<StoryModeScreen> conversationScreen, float fadeTime) {
    // Without a conversation the next battle starts behind the same fade.
    if (!conversationScreen) return _StartStoryModeBattle(fadeTime);
    BeginSwitch(fadeTime);
    ShowScreen(conversationScreen, [fadeTime] { StartStoryModeBattle(fadeTime); });
}

void StartStoryModeBattle(std::optional<float> fadeTime) { FadeTo(fadeTime, _StartStoryModeBattle); }

// The opponent is recorded before `SaveClearIfStoryWon`, so this win is already in the set by
// then. Without battle information nothing is recorded and the null conversation leads directly to
// the next battle.
void WonStoryModeBattle(std::optional<float> fadeTime) {
    // A reference, not a copy: the conversation is read from `storyMode` as it stands after
    // `SaveClearIfStoryWon`.
    const std::optional<StoryModeBattle>& battle = storyMode.currentBattleInformation;
    if (battle) storyMode.defeatedOpponents.insert(battle->opponentCharacterIndex);
    SaveClearIfStoryWon();
    StartStoryModeConversationAfterBattleScreen(battle ? battle->conversationAfterBattle : nullptr, fadeTime);
}

void StartStoryModeContinueScreen(std::optional<float> fadeTime) { FadeTo(fadeTime, _StartStoryModeContinueScreen); }

void _StartStoryModeContinueScreen(float fadeTime) {
    // No follow-up is given, so what comes next is up to the screen itself.
    if (!SwitchTo(config->gameGUI.storyModeContinueScreen, fadeTime, "Continue Screen not found!")) {
        _StartMainMenuScreen(fadeTime);
    }
}

void StartStoryModeGameOverScreen(std::optional<float> fadeTime) { FadeTo(fadeTime, _StartStoryModeGameOverScreen); }

void _StartStoryModeGameOverScreen(float fadeTime) {
    KordoScreen* screen = config->gameGUI.storyModeGameOverScreen;
    // Leaves a return to the menu for the graph to act on, as if it had been chosen. Without a
    // screen this is not needed, because `_StartMainMenuScreen` resets a flow that is still
    // `InGame`.
    if (screen && processControlConfig) {
        processControlConfig->_stopActions = StopActions::BackMenu;
        processControlConfig->_actionSelet = true;
    }
    if (!SwitchTo(screen, fadeTime, "Game Over Screen not found!",
                  [] { LoadMenuScene(SwitchCommand::GoToMainMenu); })) {
        _StartMainMenuScreen(fadeTime);
    }
}

void StartStoryModeCongratulationsScreen(std::optional<float> fadeTime) {
    FadeTo(fadeTime, _StartStoryModeCongratulationsScreen);
}

// The end of the story is a chain of congratulations, ending and credits, in which a missing link
// is skipped. With neither of the first two, a single fade out leads to the credits.
void _StartStoryModeCongratulationsScreen(float fadeTime) {
    if (!SwitchTo(config->gameGUI.storyModeCongratulationsScreen, fadeTime, "Congratulations Screen not found!",
                  [fadeTime] { StartStoryModeEndingScreen(fadeTime); })) {
        _StartStoryModeEndingScreen(fadeTime);
    }
}

void StartStoryModeEndingScreen(std::optional<float> fadeTime) { FadeTo(fadeTime, _StartStoryModeEndingScreen); }

void _StartStoryModeEndingScreen(float fadeTime) {
    KordoScreen* ending = storyMode.characterStory ? storyMode.characterStory->ending.Get() : nullptr;
    if (!SwitchTo(ending, fadeTime, "Ending Screen not found!", [fadeTime] { StartCreditsScreen(fadeTime); })) {
        _StartCreditsScreen(fadeTime);
    }
}

void StartMainMenuScreen(std::optional<float> fadeTime, Action aActShow) {
    ClearSynchronizedAction();
    if (processControlConfig) processControlConfig->ResetAllStatus();
    // The flow has been reset by now, but there is no fade, no input lock and no call of
    // `aActShow`.
    if (FIsUseLoading) return;
    CheckCameraFog();

    // Numbered, because a second return to the menu drops the first one's fade after it has taken the lock itself.
    static int latestReturn = 0;
    // If return 2 starts while return 1 is still fading, the callback of 1 compares 1 with 2 and
    // leaves the lock alone. Only the callback of 2 opens it.
    const auto unlock = [thisReturn = ++latestReturn] {
        if (thisReturn == latestReturn) IsLockInput = false;
    };
    const float half = OrDefault(fadeTime) / 2;
    // Locked before the fade is started. If the fade ended at once, a later lock would come after
    // its own release and stay.
    IsLockInput = true;
    const auto showMenu = [=] {
        _StartMainMenuScreen(half, aActShow);
        unlock();
    };
    // `unlock` is also passed by itself, for a fade that is dropped before it gets to `showMenu`.
    FadeOutToSwitch(half, showMenu, unlock);
}

void _StartMainMenuScreen(float fadeTime, Action aActShow) {
    IsChkConnect = false;
    p1WinCounter = p2WinCounter = 0;
    // The flag spares the connection for one return only, as reading it clears it. It stands on
    // the left of the `||` so that it is cleared even when a room alone would keep the connection.
    const bool staysConnected =
        std::exchange(FIsToMainMenuNoDisconnect, false) || NetworkRoomManager::Ins().IsHaveRoom();
    if (!staysConnected) EnsureNetworkDisconnection();

    // Starters that fall back to the menu come straight here, with the flow still in the mode that they left.
    if (processControlConfig && processControlConfig->_nowProcessStatus == NowProcessStatus::InGame) {
        processControlConfig->ResetAllStatus();
    }
    BeginSwitch(fadeTime);
    if (KordoScreen* menu = config->gameGUI.mainMenuScreen) {
        ShowScreen(menu);
        SteamLobbyCanUse = true;
    } else {
        ReportMissingScreen("Main Menu Screen not found!", true);
    }
    aActShow();
}

void StartLoadingScreen(std::optional<float> fadeTime, Action aEndAction) {
    const float seconds = OrDefault(fadeTime);
    // Set before anything else, because `StartBiographyScreen` tests it. Its end action calls it
    // again, and with the flag still false that call would end up here once more.
    FHasLoadingScreen = true;
    FadeOutToSwitch(seconds, [seconds] { _StartLoadingScreen(seconds); });
    SetIsOpenLoadingScreen(true);
    // There is one slot, so a second call replaces an action that has not run yet.
    LoadingEndAction = std::move(aEndAction);
}

void _StartLoadingScreen(float fadeTime) {
    BeginSwitch(fadeTime, false);
    if (!Ins || !Ins->loadingScreen) return Log::Info("loading Screen not found!");
    ShowScreen(Ins->loadingScreen);
}

void StartBiographyScreen(std::optional<float> fadeTime) {
    // The second call, from the end action, finds `FHasLoadingScreen` set and goes on to the fade
    // below. It passes no time, so the configured fade applies then.
    if (IsInitUseLoading && !FHasLoadingScreen) return StartLoadingScreen(fadeTime, [] { StartBiographyScreen(); });
    FadeTo(fadeTime, _StartBiographyScreen);
}

}  // namespace Kordo
