/*
 * Routes both players' presses to whichever part of the control page is open: the keep-or-restore
 * dialog, the pad exchange panel, or the rows of bindings. Presses arrive from the fixed step or
 * from dialog clicks and meet in CustomMoveCursor, which drops them while OnSetting is set. The
 * remapping panel clears that lock through OnSettingDone. Leaving goes through the panel's check
 * for unconfirmed changes, so a changed side gets its dialog before the page closes.
 */
#include "screens/settings/controls/default_control_setting_screen.h"

#include "core/delayed_actions.h"
#include "core/players.h"
#include "core/sound.h"
#include "input/player_controllers.h"
#include "platform/base/log.h"
#include "screens/settings/controls/input_setting_gui.h"
#include "screens/settings/options/custom_option_setting_screen.h"
#include "screens/widgets/menu_widgets.h"
#include "screens/widgets/show.h"

namespace {

// Values of a marker's PosIndex, from 0 on the left to 2 on the right.
enum MarkerPosition { LeftSide, Middle, RightSide };

/// For which the completed choice is shown before it acts, and after.
constexpr float SecondsBeforeExchange = 0.5f;
constexpr float SecondsAfterExchange = 0.3f;

}  // namespace

// Without the panel the page still runs: CustomMoveCursor then handles cancel alone, so the
// methods that use the panel unchecked are not reached.
void DefaultControlSettingScreen::OnCreate() {
    inputSettingGUI = Object().Get<InputSettingGUI>();
    if (!inputSettingGUI) return Log::Error("The control settings have no remapping panel");
    inputSettingGUI->OnSettingDone.Subscribe(this, &DefaultControlSettingScreen::OnInputSettingDone);
}

void DefaultControlSettingScreen::OnEnable() { InitUILanguae(); }

// A row that is disabled while it waits stops its countdown and raises no done event. The lock has
// to be released here, or the cursors would still be stuck when the page is shown again.
void DefaultControlSettingScreen::OnDisable() { OnSetting = false; }

void DefaultControlSettingScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                                const InputTable& player1CurrentInputs,
                                                const InputTable& player2PreviousInputs,
                                                const InputTable& player2CurrentInputs) {
    ClearSelection();
    // Counts the steps down before the base class reads any input. A value of 10 swallows ten
    // steps, and the eleventh is handled again. Clicks from the dialog call CustomMoveCursor
    // directly and do not wait for this.
    if (inputSettingGUI && inputSettingGUI->DelayInputTime > 0) {
        --inputSettingGUI->DelayInputTime;
        return;
    }
    CursorScreen::DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                player2CurrentInputs);
}

void DefaultControlSettingScreen::OnUIButtonPress(int player, bool confirmButtonDown, bool cancelButtonDown) {
    CustomMoveCursor({.player = player, .confirmButtonDown = confirmButtonDown, .cancelButtonDown = cancelButtonDown});
}

// The order of the tests sets the priority: a waiting row blocks everything, an open dialog comes
// before the exchange panel, and the rows come last.
void DefaultControlSettingScreen::CustomMoveCursor(const CursorPress& press) {
    if (OnSetting) return;
    if (press.cancelButtonDown) Kordo::PlaySound(cancelSound);

    if (!inputSettingGUI) {
        if (press.cancelButtonDown) Leave();
    } else if (inputSettingGUI->DoCheckUIIsActive()) {
        SteerDialog(press);
    } else if (ExchangeControllerUI && ExchangeControllerUI->IsActiveSelf()) {
        SteerExchange(press);
    } else {
        SteerRows(press);
    }
}

void DefaultControlSettingScreen::SteerDialog(const CursorPress& press) {
    CheckUIData* dialog = inputSettingGUI->SideOf(press.player).CheckUI;
    // While one player's dialog is open, the other player's presses end here unless that player
    // has a dialog too.
    if (!dialog || !dialog->UIObjectIsActive()) return;
    if (press.horizontal != 0) {
        dialog->SetHorizontal(press.horizontal);
        Kordo::PlaySound(moveCursorSound);
    }
    if (press.confirmButtonDown) {
        dialog->DoPressSubmitBtn();
        Kordo::PlaySound(inputSettingGUI->selectSound);
        // Going back closes the dialog but leaves IsChanged set, so the page stays. It also stays
        // while the other player's dialog is open or that player has changes without an answer.
        if (!inputSettingGUI->DoCheckUIIsActive() && !inputSettingGUI->DoCheckInputIsChange()) Leave();
    } else if (press.cancelButtonDown) {
        // Cancel means restore, whatever button is marked. TryToLeave then asks the other player
        // if that side has changes.
        inputSettingGUI->DoCancelInputSetting(press.player);
        TryToLeave();
    }
}

/// The template binds left and right to the markers' arrows.
void DefaultControlSettingScreen::SteerExchange(const CursorPress& press) {
    if (press.confirmButtonDown) ConfirmExchange();
    if (press.cancelButtonDown && StartExchange) SwitchExchangeInputUI(false);
}

void DefaultControlSettingScreen::SteerRows(const CursorPress& press) {
    InputSettingGUI& panel = *inputSettingGUI;
    const int player = press.player;
    // From the exchange button a vertical press does nothing; the player has to move sideways back
    // to the rows first.
    if (press.rows != 0 && !panel.IsOnExchangeBtn(player)) {
        if (player == 1) panel.SetSwitchSel(false);
        const int last = panel.GetSubButtonLength(player) - 1;
        panel.SelectHightLight(player, std::clamp(panel.SideOf(player).NowSelecting + press.rows, 0, last));
        Kordo::PlaySound(moveCursorSound);
    }
    if (press.horizontal != 0) {
        // The halves mirror each other. For player 1 right leads to the middle; for player 2 a
        // press of -1 gives false == false, so left does.
        const bool towardsMiddle = (press.horizontal > 0) == (player == 1);
        if (player == 1) panel.SetSwitchSel(towardsMiddle);
        panel.SetExchangeBtnLight(player, towardsMiddle);
        Kordo::PlaySound(moveCursorSound);
    }

    if (press.cancelButtonDown) return TryToLeave();
    if (!press.confirmButtonDown) return;
    if (panel.IsOnExchangeBtn(player)) return SwitchExchangeInputUI(true);
    // The last row and the two feature buttons leave the cursors free; that row's own wait for a key locks them.
    constexpr int lastFreeRows = 3;
    // With 12 rows the length is 14, so indexes 0 to 10 lock the cursors at once and 11 to 13 do
    // not. The lock is set before the press because the row starts its wait some steps later.
    const bool isKeyRow = panel.SideOf(player).NowSelecting < panel.GetSubButtonLength(player) - lastFreeRows;
    if (isKeyRow && !panel.IsSwitchSel()) OnSetting = true;
    panel.PressConfirmButtonDown(player);
}

void DefaultControlSettingScreen::TryToLeave() {
    if (!inputSettingGUI->DoCheckInputChanged()) Leave();
}

void DefaultControlSettingScreen::Leave() { LeaveControlsByStatus(*this, &CustomOptionSettingScreen::BackButtonDown); }

void DefaultControlSettingScreen::SwitchExchangeInputUI(bool isOpen) {
    SetShown(ExchangeControllerUI, isOpen);
    StartExchange = isOpen;
    if (isOpen && inputSettingGUI) Kordo::PlaySound(inputSettingGUI->selectSound);
    // The markers go back to their starting place on opening and on closing, so an old choice does
    // not carry over.
    for (SControlGroup* marker : {p1Exchange, p2Exchange}) {
        if (marker) marker->ReSetPos();
    }
}

// Needs at least one marker off the middle. The other, if still in the middle, is moved according
// to the side that was taken, and player 1's final side decides: right means exchange.
void DefaultControlSettingScreen::ConfirmExchange() {
    if (!StartExchange || !p1Exchange || !p2Exchange) return;
    if (p1Exchange->PosIndex == Middle && p2Exchange->PosIndex == Middle) return;
    if (p1Exchange->PosIndex == Middle) p1Exchange->DoMove(p2Exchange->PosIndex != LeftSide);
    if (p2Exchange->PosIndex == Middle) p2Exchange->DoMove(p1Exchange->PosIndex != LeftSide);

    // Cleared before the delay, so a second confirm cannot queue another exchange and a cancel
    // cannot close the panel while the choice is being shown.
    StartExchange = false;
    const bool isChange = p1Exchange->PosIndex == RightSide;
    // Local delays, since synchronized ones stand still in a pause.
    Kordo::DelayLocalAction({this, [this, isChange] { ExchangeInput(isChange); }}, SecondsBeforeExchange);
}

void DefaultControlSettingScreen::ExchangeInput(bool isChange) {
    // What the panel does depends on the result of ExchangeInputController, not on isChange
    // itself.
    ExchangeInputSettingPlayerPos(Kordo::ExchangeInputController(isChange));
    Kordo::DelayLocalAction({this, [this] { SwitchExchangeInputUI(false); }}, SecondsAfterExchange);
}

void DefaultControlSettingScreen::ExchangeInputSettingPlayerPos(bool doExchange) {
    if (doExchange && inputSettingGUI) inputSettingGUI->P1P2Exchange();
}

void DefaultControlSettingScreen::OnScrollValueChange(int player) { Log::Info("{}", player); }
