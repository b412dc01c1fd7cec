/*
 * Carries a choice from hover to confirmed colour, and then leaves the screen. Local presses and
 * the room state both pass through OnCharacterSelectionAllowed, which chooses, takes back or
 * leaves. TrySelectCustomCharacter then makes the choice final, and DelayCheckGoNextScreen goes on
 * once the players it needs are settled. The chosen fighters live in the global player slots and
 * the colours in the two panels, and a filled slot refuses another choice until it is emptied.
 * `closing` is set before a delayed exit starts, so later choices have no effect.
 */
#include "screens/selection/character_selection_screen.h"

#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/overlay.h"
#include "core/players.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "fighters/character_info.h"
#include "fighters/roster.h"
#include "input/player_controllers.h"
#include "input/ui/kordo_screen_extensions.h"
#include "input/ui/menu_input.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/ui/event_system.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/starters.h"

namespace {

// Seconds
constexpr float DelayBeforeNext = 0.9f;
constexpr float DelayBeforeNextOnline = 1.9f;
constexpr float DelayBeforePrevious = 0.8f;
constexpr float ArrowStopDelay = 0.01f;

// Null for an index outside the list, so NoCharacter or an index from a peer can be looked up
// first and the result tested afterwards.
Ref<CharacterInfo> CharacterAt(const CharacterSelectionScreen::Characters& list, int index) {
    return HasIndex(list, index) ? list[index] : nullptr;
}

// A boss battle has no case of its own and draws on the versus list through the default.
CharacterSelectionScreen::Characters SelectableInThisMode() {
    switch (Kordo::gameMode) {
        case GameMode::StoryMode: return Kordo::GetStoryModeSelectableCharacters();
        case GameMode::TrainingRoom: return Kordo::GetTrainingRoomSelectableCharacters();
        default: return Kordo::GetVersusModeSelectableCharacters();
    }
}

}  // namespace

bool CharacterSelectionScreen::IsSinglePlayerMode() {
    return Kordo::gameMode == GameMode::StoryMode || Kordo::gameMode == GameMode::TrainingRoom ||
           Kordo::gameMode == GameMode::BossBattle;
}

bool CharacterSelectionScreen::SharesOneDevice() { return IsSinglePlayerMode() || Kordo::GetCPU(2); }

bool CharacterSelectionScreen::IsOperatedHere(int player) {
    return IsPlayer(player) && (!Kordo::isNetworkMode() || player == Kordo::GetLocalPlayer());
}

int CharacterSelectionScreen::PlayerInTurn() {
    if (Kordo::isNetworkMode()) return Kordo::GetLocalPlayer();
    // Once player 1 has chosen, the turn stays with player 2 even when both slots are filled;
    // Choose then refuses the request.
    return Kordo::GetPlayer1() ? 2 : 1;
}

// Both conditions must hold: the mode offers the fighter, and its index is not among those shown
// but barred. `showButCannotSelect` holds positions in the configured characters, so reordering
// that list changes who is barred.
bool CharacterSelectionScreen::IsSelectable(int characterIndex) const {
    return HasItem(selectableCharacters, CharacterAt(Kordo::config->characters, characterIndex)) &&
           !HasItem(Kordo::config->showButCannotSelect, characterIndex);
}

// Later uses test this handle first, so the screen also works without hidden sequences.
void CharacterSelectionScreen::OnCreate() { cheatsHiddenCharacter = Object().Get<CheatsHiddenCharacter>(); }

void CharacterSelectionScreen::OnShow() {
    KordoScreen::OnShow();
    selectableCharacters = SelectableInThisMode();
    HiddenCharacters = Kordo::GetHiddenSelectableCharacters();
    displayCharacters = Kordo::GetDisplayCharacters();
    // Choose refuses a player whose slot is filled, so a fighter left from an earlier match would
    // block the new choice.
    Kordo::SetPlayer1(nullptr);
    Kordo::SetPlayer2(nullptr);
}

// Rewrites both panels, as one player's colour step can move the other's colour too.
void CharacterSelectionScreen::UpdateHud() {
    for (const int player : Players) PanelOf(player).ChangeColorName();
}

// Input

void CharacterSelectionScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                             const InputTable& player1CurrentInputs,
                                             const InputTable& player2PreviousInputs,
                                             const InputTable& player2CurrentInputs) {
    // A leaving screen takes no more choices, but a hidden sequence that is being typed still counts its presses.
    if (closing || SharesOneDevice()) {
        // The one device serves whichever panel is open, player 2's first. With both closed,
        // NavigatePanel returns at once.
        NavigatePanel(player2CustomSelectUI.Enabled ? 2 : 1, 1, player1PreviousInputs, player1CurrentInputs);
        // While player 1's panel is open that slot is already filled, so offline PlayerInTurn
        // would answer 2. The presses must still count for player 1.
        const int player = IsSinglePlayerMode() || player1CustomSelectUI.Enabled ? 1 : PlayerInTurn();
        FeedHiddenSequence(player, player1PreviousInputs, player1CurrentInputs);
    } else {
        NavigatePanel(1, 1, player1PreviousInputs, player1CurrentInputs);
        NavigatePanel(2, 2, player2PreviousInputs, player2CurrentInputs);
        FeedHiddenSequence(1, player1PreviousInputs, player1CurrentInputs);
        FeedHiddenSequence(2, player2PreviousInputs, player2CurrentInputs);
    }
    if (cheatsHiddenCharacter) cheatsHiddenCharacter->DoUpdate();
}

void CharacterSelectionScreen::NavigatePanel(int player, int device, const InputTable& previousInputs,
                                             const InputTable& currentInputs) {
    if (!PanelOf(player).Enabled || !IsOperatedHere(player)) return;
    // The callbacks may set FIsHaveSelect while this call runs. The right side of `|=` is
    // evaluated first, so their true is kept, as is one left by the other panel's call.
    FIsHaveSelect |= KordoScreenExtensions::SpecialNavigationSystem(
        this, device, previousInputs, currentInputs,
        {std::bind_front(&CharacterSelectionScreen::CustomMoveCursor, this, player)},
        {[=, this](const auto&) { TrySelectCustomCharacter(player, false); }},
        {[=, this](const auto&) { TryDeselectCustomCharacter(player); }});
}

void CharacterSelectionScreen::FeedHiddenSequence(int player, const InputTable& previousInputs,
                                                  const InputTable& currentInputs) {
    if (!cheatsHiddenCharacter || !IsOperatedHere(player)) return;
    // Refreshed before the presses are matched, so that matching goes by the slot hovered in this
    // step.
    cheatsHiddenCharacter->EnableCheats(player, GetHoverIndex(player) == CheatsHoverIndex());
    for (const ButtonPress press : NewPresses(previousInputs, currentInputs)) {
        cheatsHiddenCharacter->MatchCheatsKeys(player, press);
    }
}

// Hovering and choosing

int CharacterSelectionScreen::GetHoverIndex(int player) const {
    if (IsPlayer(player)) return hoverIndices[player - 1];
    Log::Error("The argument \"player\" is out of range: {}", player);
    return NoCharacter;
}

void CharacterSelectionScreen::SetHoverIndex(int player, int characterIndex, bool isCheats, const Ref<CharacterInfo>&,
                                             bool) {
    // A negative index is ignored, so a hover cannot be cleared through this method.
    if (characterIndex < 0 || closing || !IsPlayer(player)) return;
    hoverIndices[player - 1] = characterIndex;
    // The exchange is reached for player 1 alone, so a hover by player 2 does not use up the one
    // silent first hover. Player 2's hovers make no sound here.
    if (player == 1 && !std::exchange(firstOpenSelectCharacterUI, false) && !isReadyToFight) PlayMoveSound();
    const Characters& list = isCheats ? HiddenCharacters : Kordo::config->characters;
    PanelOf(player).SetCharacter(CharacterAt(list, characterIndex), PanelOf(OpponentOf(player)));
}

void CharacterSelectionScreen::TrySelectCharacter(int characterIndex, int player, bool isCheats) {
    FIsHaveSelect = true;
    // An index past the hidden list is dropped, but FIsHaveSelect is already set, so the press
    // still counts as used up.
    if (isCheats && characterIndex >= Count(HiddenCharacters)) return;
    OnCharacterSelectionAllowed(characterIndex, player, isCheats);
}

void CharacterSelectionScreen::TrySelectCharacter() {
    const int player = PlayerInTurn();
    // Refuses player 2's turn in story mode alone, while the overload that takes an index refuses
    // it in each single-player mode.
    if (!IsPlayer(player) || (player == 2 && Kordo::gameMode == GameMode::StoryMode)) return;
    TrySelectCharacter(GetHoverIndex(player), player, false);
}

void CharacterSelectionScreen::TrySelectCharacter(int characterIndex) {
    const int player = PlayerInTurn();
    if (player == 1 || !IsSinglePlayerMode()) TrySelectCharacter(characterIndex, player, false);
}

void CharacterSelectionScreen::TryDeselectCharacter() {
    // With two devices and both fighters chosen, the first cancel takes back player 2, the next
    // takes back player 1, and a third finds both slots empty and leaves the screen.
    const int offlinePlayer = Kordo::GetPlayer2() && !SharesOneDevice() ? 2 : 1;
    TryDeselectCharacter(Kordo::isNetworkMode() ? Kordo::GetLocalPlayer() : offlinePlayer);
}

void CharacterSelectionScreen::OnCharacterSelectionAllowed(int characterIndex, int player, bool isCheats,
                                                           const Ref<CharacterInfo>& tCharacter, bool isNetSend) {
    if (closing || !IsPlayer(player)) return;
    // A negative index is a cancel. While either slot is filled it concerns only this player's own
    // choice, and does nothing if there is none. With both slots empty it leaves the screen
    // offline and has no effect online.
    if (characterIndex >= 0) {
        Choose(characterIndex, player, isCheats, tCharacter, isNetSend);
    } else if (Kordo::GetPlayer1() || Kordo::GetPlayer2()) {
        TakeBack(player);
    } else if (!Kordo::isNetworkMode()) {
        GoToPreviousScreen();
    }
    UpdateHud();
}

void CharacterSelectionScreen::Choose(int characterIndex, int player, bool isCheats,
                                      const Ref<CharacterInfo>& tCharacter, bool isNetSend) {
    const Ref<CharacterInfo> character =
        tCharacter ? tCharacter : CharacterAt(isCheats ? HiddenCharacters : Kordo::config->characters, characterIndex);
    // All refusals come before anything changes: no fighter at the index, a slot already filled,
    // or a local choice that IsSelectable bars.
    if (!character || Kordo::GetPlayer(player) || (!isNetSend && !IsSelectable(characterIndex))) return;
    // Hovering comes first, so the panel holds the fighter and a starting colour before the slot
    // is filled.
    SetHoverIndex(player, characterIndex, isCheats, tCharacter, isNetSend);
    Kordo::SetPlayer(player, character);
    if (!choiceOpensPanel || isNetSend) return;
    PanelOf(player).Enabled = true;
    PlaySelectSound();
}

void CharacterSelectionScreen::TakeBack(int player) {
    CustomSelectUI& panel = PanelOf(player);
    // A confirmed choice has already gone to the peer, and nothing here recalls it, so it has to
    // stand.
    const bool isSent = Kordo::isNetworkMode() && panel.isReady;
    if (!Kordo::GetPlayer(player) || isSent) return;
    Kordo::SetPlayer(player, nullptr);
    Kordo::PlaySound(cancelSound);
    // Also unlocks the colour and brings the arrows back, so the next fighter can be recoloured.
    panel.SetReady(false);
    if (choiceOpensPanel) panel.Enabled = false;

    if (GetHoverIndex(player) != CheatsHoverIndex()) return;
    // The slot may be showing a hidden character.
    SetHoverIndex(player, CheatsHoverIndex());
    if (cheatsHiddenCharacter) cheatsHiddenCharacter->ResetCheatsInput(player);
}

// The colour panels

void CharacterSelectionScreen::CustomMoveCursor(int player, float horizontalAxis, float, bool horizontalAxisDown, bool,
                                                bool, bool, const Ref<AudioClip>&) {
    if (!CanStepColor(player)) return;
    CustomSelectUI& panel = PanelOf(player);
    if (horizontalAxisDown && panel.SkinCount() > 0) {
        const int direction = horizontalAxis < 0 ? -1 : 1;
        PlayMoveSound();
        // Online the peer's panel shows what that peer chose, so it is not pushed from here.
        StepColor(player, direction, !Kordo::isNetworkMode());
        if (panel.CustomColorSelectBtnAnime) panel.CustomColorSelectBtnAnime->DoButtonPressAnime(direction > 0);
    }
    if (Kordo::eventSystem) Kordo::eventSystem->SetSelected(nullptr);
}

void CharacterSelectionScreen::SelectColorButton(const std::string& text) {
    PlayMoveSound();
    if (text.size() > 2) return Log::Info("Too much input");
    if (text.size() != 2) return;
    // "20" steps player 2 to the right and "11" steps player 1 to the left. A second character
    // other than 0 counts as left, and a first one other than 1 or 2 gives a player that
    // CanStepColor turns down.
    const int player = text[0] - '0';
    if (CanStepColor(player)) StepColor(player, text[1] == '0' ? 1 : -1, true);
}

bool CharacterSelectionScreen::CanStepColor(int player) {
    // IsOperatedHere has to come before PanelOf, which hands out player 2's panel for any number
    // but 1.
    return !closing && IsOperatedHere(player) && !PanelOf(player).LockColor;
}

void CharacterSelectionScreen::StepColor(int player, int direction, bool keepsApart) {
    CustomSelectUI& panel = PanelOf(player);
    if (keepsApart) {
        panel.StepBeside(PanelOf(OpponentOf(player)), direction);
    } else {
        panel.Step(direction);
    }
    UpdateHud();
}

void CharacterSelectionScreen::SubmitSelectButton(int player) {
    if (!IsOperatedHere(player)) return;
    // Set before the choice, because Choose hovers the fighter again and would otherwise play the
    // move sound.
    if (player == 1) isReadyToFight = true;
    TrySelectCharacter(GetHoverIndex(player), player, false);
    // Runs whatever came of the choice: an empty slot makes it do nothing, and a fighter chosen
    // earlier is confirmed now.
    TrySelectCustomCharacter(player, false);
}

void CharacterSelectionScreen::TrySelectCustomCharacter(int player, bool isNetSend) {
    if (closing || !Kordo::GetPlayer(player) || PanelOf(player).isReady) return;
    PanelOf(player).SetReady(true);
    if (choiceOpensPanel) PanelOf(player).Enabled = false;
    const Ref<AudioClip>& ownSound = Kordo::GetPlayer(player)->selectionSound;
    Kordo::PlaySound(ownSound ? ownSound : selectSound);
    // Sent before DelayCheckGoNextScreen, which may move player 2's colour, so the peer receives
    // the colour as it was chosen. A choice that came from the peer is not sent back.
    if (Kordo::isNetworkMode() && !isNetSend) SendChoice(player);
    DelayCheckGoNextScreen();
    UpdateHud();
}

void CharacterSelectionScreen::TryDeselectCustomCharacter(int player) {
    if (!IsPlayer(player)) return;
    CustomSelectUI& panel = PanelOf(player);
    if (Kordo::isNetworkMode() && panel.isReady) return;
    FIsHaveSelect = true;
    // Cancelling goes back one stage at a time: with the colour unlocked the fighter is taken
    // back, while a locked colour is only unlocked and the fighter stays.
    if (!panel.LockColor) return TryDeselectCharacter(player);
    panel.SetReady(false);
    if (panel.CustomColorSelectBtnAnime) panel.CustomColorSelectBtnAnime->DoRePlayAnime(true);
}

Routine CharacterSelectionScreen::DelayEnableLockStance(int player, float time) {
    co_await Wait::Seconds(time);
    if (CustomColorAnimeController* arrows = PanelOf(player).CustomColorSelectBtnAnime) arrows->DoPauseAnime(false);
    if (!Kordo::isNetworkMode()) DelayCheckGoNextScreen();
}

Routine CharacterSelectionScreen::DelayStopColorArrowAnime(Handle<CustomColorAnimeController> controller) {
    co_await Wait::Seconds(ArrowStopDelay);
    // Tested after the wait, since the controller may be gone when the routine resumes. The
    // routine is static and uses nothing of the screen.
    if (controller) controller->DoPauseAnime(true);
}

// Online

void CharacterSelectionScreen::SendChoice(int player) {
    int& stance = player == 1 ? Kordo::P1SelectStance : Kordo::P2SelectStance;
    // This screen offers no stances, and the last match may have left a peer's here.
    stance = 0;
    // The fighter travels as a position in the configured characters, and the receiver looks it up
    // in its own list, so both sides need the same order.
    SendRevMessage::SendCharacterSelect(IndexOf(Kordo::config->characters, Kordo::GetPlayer(player)),
                                        PanelOf(player).NowSelectColor, stance);
}

void CharacterSelectionScreen::ChkRemoteCharacterSelect() {
    const NetworkMgr& room = NetworkMgr::Ins();
    for (const int player : Players) {
        const int slot = player - 1;
        const Ref<CharacterInfo> character = CharacterAt(Kordo::config->characters, room.PlayerCharacterIndex[slot]);
        // Skips an index that names nobody, the side operated here and a player who has already
        // chosen, so repeated calls with the same room state change nothing.
        if (!character || IsOperatedHere(player) || Kordo::GetPlayer(player)) continue;
        // Fighter and colour go in before the choice. Choose hovers this fighter, and SetCharacter
        // resets the colour to 0 when the fighter changes; as it is already in place, a peer's
        // colour 3 stays 3.
        PanelOf(player).BaseCharacterInfo = character;
        PanelOf(player).NowSelectColor = std::max(room.PlayerColorSelect[slot], 0);
        (player == 1 ? Kordo::P1SelectStance : Kordo::P2SelectStance) = std::max(room.PlayerSelectStance[slot], 0);
        OnCharacterSelectionAllowed(room.PlayerCharacterIndex[slot], player, false, character, true);
        TrySelectCustomCharacter(player, true);
    }
}

// Leaving

void CharacterSelectionScreen::DelayCheckGoNextScreen() {
    // Without colour panels a filled slot is enough; with them the colour must be confirmed as
    // well.
    const auto isSettled = [this](int player) {
        return Kordo::GetPlayer(player) && (!choiceOpensPanel || PanelOf(player).isReady);
    };
    if (NextScreenIsOpen || !isSettled(1) || (!IsSinglePlayerMode() && !isSettled(2))) return;
    // Peers choose unseen by each other. Every participant parts the two in the same way.
    if (player2CustomSelectUI.Clashes(player1CustomSelectUI)) player2CustomSelectUI.Step(1);
    // Copied after the two are parted. With both on colour 0 of a fighter with four skins, player
    // 2 steps to 1, and 0 and 1 are stored.
    Kordo::P1SelectColor = player1CustomSelectUI.NowSelectColor;
    Kordo::P2SelectColor = player2CustomSelectUI.NowSelectColor;
    // Later confirmations call this method again, and the flag keeps them from scheduling a second
    // exit.
    NextScreenIsOpen = true;
    GoToNextScreen();
}

void CharacterSelectionScreen::GoToNextScreen() {
    closing = true;
    Kordo::processControlConfig->_characterSelected = true;
    const bool isOnline = Kordo::isNetworkMode();
    // A spectator goes on at once, while the fighters wait out the delay below.
    if (isOnline && NetworkMgr::Ins().IsSpectator()) return GoToStageSelectionScreen();

    // GoToStageSelectionScreen is virtual, and a pointer to it still calls a derived screen's
    // override.
    const auto next = Kordo::gameMode == GameMode::StoryMode ? &CharacterSelectionScreen::StartStoryMode
                                                             : &CharacterSelectionScreen::GoToStageSelectionScreen;
    Kordo::DelaySynchronizedAction(Action(this, next), isOnline ? DelayBeforeNextOnline : DelayBeforeNext);
}

// Closes at once but leaves 0.8 seconds later; a further cancel in between is refused by
// OnCharacterSelectionAllowed.
void CharacterSelectionScreen::GoToPreviousScreen() {
    Kordo::PlaySound(cancelSound);
    closing = true;
    Kordo::processControlConfig->DoCancel();
    Kordo::DelaySynchronizedAction(Action(this, &CharacterSelectionScreen::GoToMainMenuScreen), DelayBeforePrevious);
}

void CharacterSelectionScreen::GoToStageSelectionScreen() { Kordo::StartControlTutorialScreen(); }

void CharacterSelectionScreen::GoToMainMenuScreen() {
    closing = true;
    Kordo::StartMainMenuScreen();
}

void CharacterSelectionScreen::GoToNetworkGameScreen() {
    closing = true;
    Kordo::StartNetworkGameScreen();
}

void CharacterSelectionScreen::GoToVersusModeScreen() {
    closing = true;
    Kordo::StartVersusModeScreen();
}

void CharacterSelectionScreen::StartStoryMode() {
    closing = true;
    Kordo::StartStoryModeOpeningScreen();
}

void CharacterSelectionScreen::GoShopScreen() {
    Kordo::processControlConfig->DoCancel();
    PlaySelectSound();
    Kordo::StartBiographyScreen();
}

void CharacterSelectionScreen::PlayMoveSound() { Kordo::PlaySound(moveCursorSound); }
void CharacterSelectionScreen::PlaySelectSound() { Kordo::PlaySound(selectSound); }
