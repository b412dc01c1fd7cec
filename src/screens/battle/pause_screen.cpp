/*
 * Shows one page of the pause screen at a time, or the confirmation dialog in place of them all,
 * and hands each step's input to whichever is up. Entries that leave the fight go through Ask,
 * which stores the action and opens the dialog; SubmitLeaveBattle later carries out what was
 * stored. Both Ask and Open also store the chosen entry in the main page, whose OnShow gives it to
 * the menu, so that the cursor returns to where it was.
 */
#include "screens/battle/pause_screen.h"

#include "core/battle_flow.h"
#include "core/game_time.h"
#include "core/sound.h"
#include "foundation/option_helper.h"
#include "input/mobile_input_display_controller.h"
#include "input/ui/button_menu.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/leaving.h"
#include "screens/flow/fight_mode.h"
#include "screens/starters.h"
#include "screens/widgets/show.h"

namespace {

// Counted in calls of DoFixedUpdate: the first nine leave CanResume false and the tenth sets it.
constexpr int StepsBeforeResume = 10;

void GiveUpChallenge() {
    Kordo::isChallengeGiveUp = true;
    // The challenge's result follows in a running game, unlike the main menu, which is reached
    // while still paused.
    Kordo::PauseGame(false);
    if (Kordo::battleGUI) Kordo::battleGUI->OnHide();
    Kordo::StartAfterChallengeScreen();
}

}  // namespace

void PauseScreen::OnStart() {
    KordoScreen::OnStart();
    Ins = this;
}

void PauseScreen::GoToMainMenu() {
    // Returns before the win counters are cleared, so giving up a challenge leaves them as they
    // are.
    if (Kordo::gameMode == GameMode::BossBattle) return GiveUpChallenge();
    Kordo::p1WinCounter = Kordo::p2WinCounter = 0;
    Kordo::LeaveBattleForMainMenu();
}

void PauseScreen::GoToSelectCharacter() { Kordo::LeaveBattleForCharacterSelection(); }

void PauseScreen::ResetGame() {
    MobileInputDisplayController::HideMobileInput();
    Kordo::RepeatBattle();
}

void PauseScreen::ResumeGame() {
    // A press that comes too early is dropped, not kept for later.
    if (CanResume) Kordo::PauseGame(false);
}

void PauseMainPage::OnShow() {
    KordoScreen::OnShow();  // NOLINT(bugprone-parent-virtual-call): the menu places the cursor
    if (menu && HasIndex(buttons, nowSelectIndex)) menu->first = buttons[nowSelectIndex].Get();
}

void PauseMainPage::DoFixedUpdate(const InputTable&, const InputTable&, const InputTable&, const InputTable&) {
    // Without a menu, or with something other than one of the buttons selected, the index is -1
    // and the remembered entry stays.
    const int index = menu ? IndexOf(buttons, dynamic_cast<Button*>(menu->Current())) : -1;
    if (index >= 0) nowSelectIndex = index;
}

KordoScreen* DefaultPauseScreen::PageAt(int index) const {
    // Null for a page that the list does not have; ShowScreen and HideScreen accept that.
    return HasIndex(screens, index) ? screens[index].Get() : nullptr;
}

void DefaultPauseScreen::OnShow() {
    OptionHelper::SetMouseEnable(false);
    PauseScreen::OnShow();
    CloseDialog();
    ShowScreen(PageAt(MainPage));
    // Stays null when the main page is of another type, so each later write to its index checks
    // for it.
    _mainScreen = dynamic_cast<DefaultKordoScreen*>(PageAt(MainPage));
    if (Kordo::ActiveFightMode() == FightMode::Arcade) SetShown(goSelectCharacterBtn, false);
}

void DefaultPauseScreen::OnHide() {
    OptionHelper::SetMouseEnable(true);
    CloseDialog();
    HideScreen(PageAt(currentScreen));
}

void DefaultPauseScreen::DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                                       const InputTable& player2PreviousInputs,
                                       const InputTable& player2CurrentInputs) {
    KordoScreen* listener = confirmationDialogVisible ? backToMenuConfirmationDialog.Get() : PageAt(currentScreen);
    // This step only makes the main page current and passes no input on, which keeps the press
    // that left the controls away from it. While the dialog is up the flag is not consumed and
    // waits.
    if (!confirmationDialogVisible && std::exchange(backMainScreen, false)) {
        currentScreen = MainPage;
    } else if (listener && listener->IsEnabled()) {
        listener->DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                player2CurrentInputs);
    }
    // Stands outside the branches above, so the count goes on whichever screen has the input.
    if (!CanResume) CanResume = ++canResumeTimer >= StepsBeforeResume;
}

void DefaultPauseScreen::SelectOption(int option, int player) {
    if (KordoScreen* page = PageAt(currentScreen)) page->SelectOption(option, player);
}

void DefaultPauseScreen::GoMenu() { Ask(NextAction::BackMenu, MenuEntry); }
void DefaultPauseScreen::GoSelectCharacter() { Ask(NextAction::BackCharacterSelect, SelectEntry); }
void DefaultPauseScreen::DoResetGame() { Ask(NextAction::ResetGame, ResetEntry); }

void DefaultPauseScreen::Ask(NextAction action, Entry entry) {
    ShowBackToMenuConfirmationDialog();
    m_Action = action;
    // GoMenu, for example, stores entry 6, and after a "no" the main page opens with the cursor on
    // that button.
    if (_mainScreen) _mainScreen->nowSelectIndex = entry;
}

void DefaultPauseScreen::SubmitLeaveBattle() {
    // Tells HideBackToMenuConfirmationDialog that the answer was "yes", so that closing the dialog
    // does not play the cancel sound.
    DoBackToOtherScreen = true;
    switch (m_Action) {
        case NextAction::BackMenu: return GoToMainMenu();
        case NextAction::BackCharacterSelect: return GoToSelectCharacter();
        case NextAction::ResetGame: return ResetGame();
    }
}

void DefaultPauseScreen::ShowBackToMenuConfirmationDialog() {
    // Without a dialog the pages must stay up, or nothing would be left to take input.
    if (!backToMenuConfirmationDialog) return;
    for (KordoScreen* page : screens) HideScreen(page);
    ShowScreen(backToMenuConfirmationDialog);
    confirmationDialogVisible = true;
    PlaySelectSound();
}

void DefaultPauseScreen::HideBackToMenuConfirmationDialog(bool showCurrentPage) {
    if (!backToMenuConfirmationDialog) return;
    // The exchange also clears the mark, so it silences one closing and the next "no" is heard
    // again.
    if (!std::exchange(DoBackToOtherScreen, false)) Kordo::PlaySound(cancelSound);
    CloseDialog();
    if (showCurrentPage) ShowScreen(PageAt(currentScreen));
}

void DefaultPauseScreen::CloseDialog() {
    for (const KordoScreen* page : screens) {
        if (CanvasGroup* group = page ? page->Object().Get<CanvasGroup>() : nullptr) group->interactable = true;
    }
    HideScreen(backToMenuConfirmationDialog);
    confirmationDialogVisible = false;
}

void DefaultPauseScreen::OpenTrainingSettingScreen() { Open(TrainingPage, TrainingEntry); }
void DefaultPauseScreen::OpenMoveListScreen() { Open(MoveListPage, MoveListEntry); }
void DefaultPauseScreen::OpenControlSettingScreen() { Open(ControlsPage, ControlsEntry); }

// Page and entry are numbered differently: the move list is page 5 but entry 3 of the main page.
void DefaultPauseScreen::Open(Page page, Entry entry) {
    PlaySelectSound();
    GoToScreen(page);
    if (_mainScreen) _mainScreen->nowSelectIndex = entry;
}

void DefaultPauseScreen::GoToScreen(int index) {
    KordoScreen* wanted = PageAt(index);
    // Checked before anything is hidden, which is what keeps the current page up.
    if (!wanted) return Log::Warning("The pause screen has no page {}", index);
    for (KordoScreen* page : screens) {
        if (page != wanted) HideScreen(page);
    }
    ShowScreen(wanted);
    currentScreen = index;
}

void DefaultPauseScreen::DelayGoToMainScreen() {
    HideScreen(PageAt(ControlsPage));
    ShowScreen(PageAt(MainPage));
    // Until the next DoFixedUpdate reads this, currentScreen still names the controls, although
    // the main page is already visible.
    backMainScreen = true;
}

void DefaultPauseScreen::PlaySelectSound() { Kordo::PlaySound(selectSound); }

void DefaultPauseScreen::ShowScreen(KordoScreen* screen) {
    if (!screen) return;
    screen->Object().SetActive(true);
    // The object is active before its OnShow runs; HideScreen mirrors this and calls OnHide while
    // it is still active.
    screen->OnShow();
}

void DefaultPauseScreen::HideScreen(KordoScreen* screen) {
    // An inactive screen is skipped, so OnHide does not run for a page or dialog that was not up.
    if (!screen || !screen->Object().IsActiveSelf()) return;
    screen->OnHide();
    screen->Object().SetActive(false);
}
