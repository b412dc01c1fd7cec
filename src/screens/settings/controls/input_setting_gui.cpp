/*
 * Keeps both players' rows of bindings, their cursors and their unconfirmed changes. Enabling the
 * panel pairs rows with the binding table by name and takes an undo copy. A finished rebinding or
 * a reset marks the side as changed; KeepChange then saves and renews the copy, while CancelChange
 * writes the copy back. Rows report their end through OnInputSettingDone, which frees the cursors
 * of the settings screen. Players are 1 and 2 here, but the SwitchInput and RewiredMgr calls that
 * save, load or reset a player's buttons take 0 and 1.
 */
#include "screens/settings/controls/input_setting_gui.h"

#include "core/sound.h"
#include "foundation/player_prefs_mgr.h"
#include "input/mapping/binding_table.h"
#include "input/mapping/keyvane.h"
#include "input/tables/rewired_mgr.h"
#include "input/tables/switch_input.h"
#include "platform/base/lists.h"
#include "platform/devices/profile.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/pause_screen.h"
#include "screens/settings/controls/default_control_setting_screen.h"
#include "screens/settings/options/custom_option_setting_screen.h"
#include "screens/settings/settings_page.h"

namespace {

constexpr int Players[] = {1, 2};
// Indexes into FeaturesButton, in the order in which the cursor meets them below the rows.
enum Feature { RestoreDefaults, Confirm };

/// After these the held button may mean something else, which would read as a new press.
constexpr int DeafStepsAfterReset = 10;

std::string PrefixOf(int player) { return "P" + std::to_string(player); }

// A missing button counts as hidden, so callers may use the button after a true result.
bool IsShown(const Button* button) { return button && button->Object().IsActiveSelf(); }

}  // namespace

void InputSettingGUI::OnCreate() {
    Ins = this;
    controlSettingScreen = Object().Get<DefaultControlSettingScreen>();
    for (const int player : Players) SetUpSide(player);

    if (ExchangeJoyStickBtn) ExchangeJoyStickBtn->Object().SetActive(CurrentProfile() == Profile::Desktop);
    if (BtnSwitchSetting) {
        BtnSwitchSetting->Object().SetActive(SwitchInput::IsSwitch());
        BtnSwitchSetting->onClick.Subscribe(this, &InputSettingGUI::OnBtnSwitchSetting);
    }
    // A pad that comes or goes can change the brand, and with it the icons in the pad cells.
    RewiredMgr::OnControllersChanged.Subscribe(this, [this] {
        for (const int player : Players) UpdateInfoDisplay(player);
    });
}

// The order in which the rows are collected matters: AssignBtnInfo pairs it with RemappableInputs,
// and NowSelecting counts along it.
void InputSettingGUI::SetUpSide(int player) {
    Side& side = SideOf(player);
    if (side.InputSettingGroup) {
        for (InputSubSetting* row : side.InputSettingGroup->GetAllInChildren<InputSubSetting>()) {
            row->OnSubSettingDone.Subscribe(this, &InputSettingGUI::OnInputSettingDone);
            side.InputSubSettings.emplace_back(row);
        }
    }
    if (Button* restore = side.FeaturesButton[RestoreDefaults]) {
        restore->onClick.Subscribe(this, [this, player] { ResetDefaultKeyByPlayer(player); });
    }
    if (Button* confirm = side.FeaturesButton[Confirm]) {
        confirm->onClick.Subscribe(this, [this, player] { ConfirmSetting(player); });
    }
    if (side.CheckUI) side.CheckUI->DoInit(this);
}

// Rows are paired before anything is drawn. The cursors come last, because drawing them reads the
// flags that are cleared here.
void InputSettingGUI::OnEnable() {
    UpdateSubSettingText();
    FIsSwitchSel = false;
    for (const int player : Players) {
        RenewUndoList(player);
        SideOf(player).IsOnExchangeBtn = false;
        if (CheckUIData* dialog = SideOf(player).CheckUI) dialog->Show(false);
        SelectHightLight(player, 0);
    }
}

void InputSettingGUI::UpdateSubSettingText() {
    for (int index = 0; index < Keyvane::length(); ++index) {
        // Both players are tried for each name; the prefix test in AssignBtnInfo lets at most one
        // of them match.
        for (const int player : Players) AssignBtnInfo(player, Keyvane::GetText(index, Keyvane::NameSlot), index);
    }
}

void InputSettingGUI::AssignBtnInfo(int player, const std::string& inputName, int index) {
    const Side& side = SideOf(player);
    // The shorter list sets the limit, so surplus rows stay without an input and surplus inputs
    // without a row.
    for (int row = 0; row < std::min(Count(RemappableInputs), Count(side.InputSubSettings)); ++row) {
        if (inputName != PrefixOf(player) + RemappableInputs[row].name) continue;
        const Ref<Texture> icon = HasIndex(allButtonSprite, row) ? allButtonSprite[row] : nullptr;
        side.InputSubSettings[row]->Init(player, index, RemappableInputs[row], icon, side.SettingNoticeUI, this);
    }
}

/// Of all the player's inputs: taking a key that a hidden input has gives that one the old key.
void InputSettingGUI::RenewUndoList(int player) {
    std::vector<InputTempData>& undoList = SideOf(player).undoList;
    // The old copy is dropped whole, so a later cancel goes back to the bindings as they are now
    // and not to an earlier confirmation.
    undoList.clear();
    for (int index = 0; index < Keyvane::length(); ++index) {
        std::string name = Keyvane::GetText(index, Keyvane::NameSlot);
        if (!name.starts_with(PrefixOf(player))) continue;
        undoList.push_back({index, std::move(name), Keyvane::GetText(index, Keyvane::PrimarySlot),
                            Keyvane::GetText(index, Keyvane::SecondarySlot)});
    }
}

// Ends the deaf steps and any key scan before repainting. Code that wants the screen deaf has to
// set DelayInputTime after this call. Both players are repainted, since one rebinding can also
// alter another input.
void InputSettingGUI::UpdateAllInfoDisplay() {
    DelayInputTime = 0;
    Keyvane::scanning = false;
    UpdateP1InfoDisplay();
    UpdateP2InfoDisplay();
}

void InputSettingGUI::UpdateInfoDisplay(int player) {
    for (InputSubSetting* row : SideOf(player).InputSubSettings) {
        if (row) row->UpdateBtnInfo();
    }
}

void InputSettingGUI::P1P2Exchange() {
    UpdateSubSettingText();
    if (RewiredMgr::IsUse()) return;
    // Raw joysticks were swapped by swapping the bindings, and an undo must not swap them back.
    const std::size_t prefixLength = PrefixOf(1).size();
    // The prefix is two characters long, so P1Button1 and P2Button1 are both compared as Button1.
    // Secondary keys are swapped for such a pair without a condition. Primary keys are swapped
    // only if both are stick inputs or unbound: if one side has a keyboard key there, both players
    // keep their primary keys.
    for (InputTempData& first : p1.undoList) {
        for (InputTempData& second : p2.undoList) {
            if (first.KeyName.substr(prefixLength) != second.KeyName.substr(prefixLength)) continue;
            std::swap(first.SeconedKey, second.SeconedKey);
            if (Keyvane::IsStickOrUnbound(first.FirstKey) && Keyvane::IsStickOrUnbound(second.FirstKey)) {
                std::swap(first.FirstKey, second.FirstKey);
            }
        }
    }
}

// Twelve rows give 14. FeaturesButton has a fixed size, so a missing feature button still counts
// as a place.
int InputSettingGUI::GetSubButtonLength(int player) const {
    return Count(SideOf(player).InputSubSettings) + Count(SideOf(player).FeaturesButton);
}

// Stores the index unchecked; the caller keeps it between 0 and GetSubButtonLength - 1.
void InputSettingGUI::SelectHightLight(int player, int btnIndex) {
    SideOf(player).NowSelecting = btnIndex;
    ShowCursors();
}

void InputSettingGUI::SetSwitchSel(bool isSwitchSel) {
    FIsSwitchSel = isSwitchSel && IsShown(BtnSwitchSetting);
    ShowCursors();
}

void InputSettingGUI::SetExchangeBtnLight(int player, bool doLight) {
    SideOf(player).IsOnExchangeBtn = doLight && IsShown(ExchangeJoyStickBtn);
    ShowCursors();
}

// Redraws both sides from the stored state, so any change to a cursor or flag ends with this call.
// A player whose cursor is on a middle button has no row or feature button marked.
void InputSettingGUI::ShowCursors() {
    for (const int player : Players) {
        const Side& side = SideOf(player);
        const bool isAway = side.IsOnExchangeBtn || (player == 1 && FIsSwitchSel);
        int index = 0;
        // The index goes up even when the cursor is away, because the increment is evaluated
        // before the second test. With 12 rows and NowSelecting at 13, the second feature button
        // is the match.
        const auto takeTurn = [&] { return index++ == side.NowSelecting && !isAway; };
        for (InputSubSetting* row : side.InputSubSettings) row->DoEnableHightLight(takeTurn());
        for (Button* button : side.FeaturesButton) {
            // Taken before the null test, so a missing button uses up its place and the marks
            // agree with PressConfirmButtonDown.
            const bool isSelected = takeTurn();
            if (button) button->marked = isSelected;
        }
    }
    if (ExchangeJoyStickBtn) ExchangeJoyStickBtn->marked = p1.IsOnExchangeBtn || p2.IsOnExchangeBtn;
    if (BtnSwitchSetting) BtnSwitchSetting->marked = FIsSwitchSel;
}

void InputSettingGUI::PressConfirmButtonDown(int player) {
    // The flag can be set only while the button is shown, which is why it is used without a null
    // test.
    if (player == 1 && FIsSwitchSel) return BtnSwitchSetting->Click();
    const Side& side = SideOf(player);
    if (HasIndex(side.InputSubSettings, side.NowSelecting)) {
        side.InputSubSettings[side.NowSelecting]->OnButtonPress(Keyvane::PrimarySlot);
        return Kordo::PlaySound(selectSound);
    }
    // With 12 rows, index 13 becomes feature 1, which is Confirm.
    const int feature = side.NowSelecting - Count(side.InputSubSettings);
    if (HasIndex(side.FeaturesButton, feature) && side.FeaturesButton[feature]) side.FeaturesButton[feature]->Click();
    // A feature button is finished at once. A row returns above and reports later, when its wait
    // for a key is over.
    OnSettingDone.Raise();
}

void InputSettingGUI::OnBtnSwitchSetting() {
    if (SwitchInput::IsSwitch()) SwitchInput::OpenSetting(0);
}

// A row that is clicked does not pass through the screen's SteerRows, so the cursors are locked
// here as well.
void InputSettingGUI::OnSubSettingPress() {
    if (controlSettingScreen) controlSettingScreen->OnSetting = true;
}

void InputSettingGUI::ShowWaitingFor(int player, const std::string& input) {
    if (Text* name = SideOf(player).SettingNoticeInput) name->text = input;
}

void InputSettingGUI::OnInputSettingDone() {
    // A row reports some frames after its scan has ended, and another row may be waiting by then.
    // The cursors stay locked until that one is done too.
    if (!IsAnyRowChanging()) OnSettingDone.Raise();
}

bool InputSettingGUI::IsAnyRowChanging() const {
    const auto isChanging = [](const InputSubSetting* row) { return row->IsChanging(); };
    return std::any_of(p1.InputSubSettings.begin(), p1.InputSubSettings.end(), isChanging) ||
           std::any_of(p2.InputSubSettings.begin(), p2.InputSubSettings.end(), isChanging);
}

void InputSettingGUI::AbandonChange() {
    for (const int player : Players) {
        for (InputSubSetting* row : SideOf(player).InputSubSettings) row->AbandonChange();
    }
}

void InputSettingGUI::ResetAllSetting() {
    Keyvane::ResetInputs();
    UpdateAllInfoDisplay();
}

// On the console the button table alone is reset; elsewhere the RewiredMgr buttons and the inputs
// whose names contain the player's prefix are. The reset counts as a change, so it can be undone
// until it is confirmed.
void InputSettingGUI::ResetDefaultKeyByPlayer(int player) {
    if (SwitchInput::IsSwitch()) {
        SwitchInput::SetButtonNoDefault(player - 1);
    } else {
        RewiredMgr::SetButtonNoDefault(player - 1);
        Keyvane::ResetInputsByContains(PrefixOf(player));
    }
    UpdateInfoDisplay(player);
    OnChanged(player);
    Kordo::PlaySound(selectSound);
    DelayInputTime = DeafStepsAfterReset;
}

// Keeping comes first and clears this player's flag, so the check can open a dialog only for the
// other player. If it does, the page stays until that player has answered.
void InputSettingGUI::ConfirmSetting(int player) {
    KeepChange(player);
    if (!DoCheckInputChanged()) LeaveAfterConfirm();
    Kordo::PlaySound(selectSound);
}

void LeaveControlsByStatus(Component& page, void (CustomOptionSettingScreen::*toOptions)()) {
    // The caller chooses how the options are reached: a confirm goes to GoMainOption, while a
    // cancel or a dialog answer goes to BackButtonDown. In a battle that choice has no effect.
    switch (StatusOf(page)) {
        case NowProcessStatus::InGame:
            if (auto* pauseScreen = FindScreenNamed<DefaultPauseScreen>(PauseScreenName)) {
                return pauseScreen->DelayGoToMainScreen();
            }
            return page.Object().SetActive(false);
        case NowProcessStatus::OptionSetting:
            if (auto* options = FindScreenNamed<CustomOptionSettingScreen>(OptionScreenName)) {
                return (options->*toOptions)();
            }
            return page.Object().SetActive(false);
        default: return;
    }
}

/// Back to the main page of the pause or the options. Anywhere else the panel stays.
void InputSettingGUI::LeaveAfterConfirm() { LeaveControlsByStatus(*this, &CustomOptionSettingScreen::GoMainOption); }

// Saves the tables in use and then the store, and makes the present bindings the new undo copy.
// After this a cancel has nothing older to return to.
void InputSettingGUI::KeepChange(int player) {
    if (SwitchInput::IsSwitch()) SwitchInput::SaveButtonNo(player - 1);
    if (RewiredMgr::IsUse()) RewiredMgr::SaveButtonNo(player - 1);
    PlayerPrefsMgr::Save();
    RenewUndoList(player);
    SideOf(player).IsChanged = false;
}

// The button tables are loaded again from their saved state, while the key bindings come from the
// undo copy. The copy is not renewed, as it matches the bindings again afterwards.
void InputSettingGUI::CancelChange(int player) {
    Side& side = SideOf(player);
    if (SwitchInput::IsSwitch()) SwitchInput::LoadButtonNo(player - 1);
    if (RewiredMgr::IsUse()) RewiredMgr::LoadButtonNo(player - 1);
    for (const InputTempData& old : side.undoList) {
        Keyvane::CustomSetKey(old.KeyIndex, old.KeyName, old.FirstKey, old.SeconedKey);
    }
    // The other player's confirmation may have saved these changes with the rest of the store.
    PlayerPrefsMgr::Save();
    side.IsChanged = false;
    UpdateInfoDisplay(player);
}

void InputSettingGUI::CancelUnconfirmed() {
    for (const int player : Players) {
        // Sides without changes are skipped, so quitting does not rewrite their bindings.
        if (SideOf(player).IsChanged) CancelChange(player);
    }
}

// Opens the dialogs of both players at once if both have changes. A changed side that has no
// dialog does not hold up leaving, since the result depends on open dialogs and not on the flags.
bool InputSettingGUI::DoCheckInputChanged() {
    for (const Side* side : {&p1, &p2}) {
        if (side->IsChanged && side->CheckUI) side->CheckUI->Show(true);
    }
    return DoCheckUIIsActive();
}

bool InputSettingGUI::DoCheckUIIsActive() const {
    return (p1.CheckUI && p1.CheckUI->UIObjectIsActive()) || (p2.CheckUI && p2.CheckUI->UIObjectIsActive());
}

void InputSettingGUI::DoCancelInputSetting(int player) {
    // Goes through the dialog instead of calling CancelChange, so that it also closes and its
    // marked choice returns to Keep.
    if (CheckUIData* dialog = SideOf(player).CheckUI) dialog->DoPressSubmitBtn(CheckUIData::Restore);
}
