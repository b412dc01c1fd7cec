/// The remapping panel: both players' bindings side by side. A change acts at once, and lasts when it is confirmed.
/// The control settings screen on the same object moves the cursors. Players are 1 and 2.
#pragma once

#include "platform/audio/audio_clip.h"
#include "screens/settings/controls/check_ui_data.h"
#include "screens/settings/controls/input_sub_setting.h"

class CustomOptionSettingScreen;
class DefaultControlSettingScreen;
class JoyStickBtnIconDataController;

/// A binding as it was last confirmed.
/// Back from the controls to the page they were opened from, by the menu flow's status: the pause's main page in a
/// battle, or the options by `toOptions`. Where that page is missing `page` is hidden; anywhere else it stays.
void LeaveControlsByStatus(Component& page, void (CustomOptionSettingScreen::*toOptions)());

struct InputTempData {
    int KeyIndex = 0;
    std::string KeyName, FirstKey, SeconedKey;
};

class InputSettingGUI : public Component {
public:
    /// One player's half. The cursor runs through the rows and then the two feature buttons.
    struct Side {
        Handle<SceneObject> InputSettingGroup, SettingNoticeUI;
        /// Names, on the notice, the input that waits for its key.
        Handle<Text> SettingNoticeInput;
        Handle<CheckUIData> CheckUI;
        /// Restore the defaults, and confirm.
        std::array<Handle<Button>, 2> FeaturesButton;
        KORDO_FIELDS(InputSettingGroup, SettingNoticeUI, SettingNoticeInput, CheckUI, FeaturesButton)

        std::vector<Handle<InputSubSetting>> InputSubSettings;
        std::vector<InputTempData> undoList;
        int NowSelecting = 0;
        bool IsChanged = false;
        bool IsOnExchangeBtn = false;
    };

    static inline Handle<InputSettingGUI> Ins;

    Side p1, p2;
    /// The rows' icons.
    std::vector<Ref<Texture>> allButtonSprite;
    Ref<JoyStickBtnIconDataController> Xbox360Data, PS4Data, SwitchData;
    /// Between the halves stands the button that swaps the pads or, on a console, the one for its own pad settings.
    Handle<Button> ExchangeJoyStickBtn, BtnSwitchSetting;
    Ref<AudioClip> selectSound;
    KORDO_FIELDS(p1, p2, allButtonSprite, Xbox360Data, PS4Data, SwitchData, ExchangeJoyStickBtn, BtnSwitchSetting,
                 selectSound)

    Handle<DefaultControlSettingScreen> controlSettingScreen;
    /// A rebinding has ended, or a feature button has acted.
    Event<> OnSettingDone;
    /// Steps for which the screen takes no input.
    int DelayInputTime = 0;

    Side& SideOf(int player) { return player == 1 ? p1 : p2; }
    const Side& SideOf(int player) const { return player == 1 ? p1 : p2; }

    // The cursors

    int GetSubButtonLength(int player) const;
    void SelectHightLight(int player, int btnIndex);
    bool IsSwitchSel() const { return FIsSwitchSel; }
    /// These two do nothing while their button is not shown.
    void SetSwitchSel(bool isSwitchSel);
    void SetExchangeBtnLight(int player, bool doLight);
    bool IsOnExchangeBtn(int player) const { return SideOf(player).IsOnExchangeBtn; }
    /// Presses what the player's cursor is on.
    void PressConfirmButtonDown(int player);
    void OnBtnSwitchSetting();

    // Rebinding

    void OnSubSettingPress();
    /// Puts the input's name on the player's notice.
    void ShowWaitingFor(int player, const std::string& input);
    void OnInputSettingDone();
    bool IsAnyRowChanging() const;
    /// Stops waiting for a key.
    void AbandonChange();
    void OnChanged(int player) { SideOf(player).IsChanged = true; }
    void ResetDefaultKeyByPlayer(int player);
    void ResetAllSetting();
    /// Pairs the rows with the layer's inputs by name.
    void UpdateSubSettingText();
    void UpdateAllInfoDisplay();
    void UpdateInfoDisplay(int player);
    void UpdateP1InfoDisplay() { UpdateInfoDisplay(1); }
    void UpdateP2InfoDisplay() { UpdateInfoDisplay(2); }
    /// The players' pads have been swapped.
    void P1P2Exchange();

    // Keeping or dropping changes

    /// Keeps the player's changes, and leaves the screen unless a player has some to answer for.
    void ConfirmSetting(int player);
    void KeepChange(int player);
    void CancelChange(int player);
    bool DoCheckInputIsChange() const { return p1.IsChanged || p2.IsChanged; }
    /// Shows the dialog of each player with changes. False when there is none.
    bool DoCheckInputChanged();
    bool DoCheckUIIsActive() const;
    /// Answers the player's dialog with no.
    void DoCancelInputSetting(int player);

    void OnCreate() override;
    void OnEnable() override;
    /// Unconfirmed changes last until the game quits, and no further.
    void OnQuit() override { CancelUnconfirmed(); }

private:
    void SetUpSide(int player);
    void AssignBtnInfo(int player, const std::string& inputName, int index);
    void RenewUndoList(int player);
    void CancelUnconfirmed();
    void LeaveAfterConfirm();
    void ShowCursors();

    bool FIsSwitchSel = false;
};
