/*
 * Runs one row of the remapping panel: it shows an input's key and pad binding and takes a new
 * one. A press waits a few steps, then BeginChange starts the scan that fits the platform. OnFrame
 * watches for its end, marks the player as changed and counts down before it raises
 * OnSubSettingDone. StartUpdate is set exactly while the row waits for a key, and the panel lets
 * one row wait at a time.
 */
#include "screens/settings/controls/input_sub_setting.h"

#include <fmt/core.h>

#include "core/delayed_actions.h"
#include "core/players.h"
#include "input/mapping/joy_stick_btn_icon_data.h"
#include "input/mapping/keyvane.h"
#include "input/player_controllers.h"
#include "input/tables/c_mobile_input.h"
#include "input/tables/rewired_mgr.h"
#include "input/tables/switch_input.h"
#include "input/ui/menu_input.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screens/settings/controls/input_setting_gui.h"
#include "screens/settings/settings_page.h"
#include "screens/widgets/show.h"

namespace {

constexpr int StepsBeforeScan = 3;
// The countdown is set when a wait ends, and the done event follows on the tenth frame after that.
// Until then the cursors stay locked, so the key just bound does not steer them.
constexpr int FramesAfterScan = 10;
// Indexes into BtnText.
enum Cell { KeyCell, PadCell };

bool IsPadButtonHeld(int slot) {
    for (int button = 0; button < PadButtonCount; ++button) {
        if (Devices::Step().Pad(slot, static_cast<PadButton>(button))) return true;
    }
    return false;
}

}  // namespace

void InputSubSetting::OnCreate() {
    for (Button* button : ControlButton) {
        // A click on any of the row's buttons rebinds the primary slot, as a confirm on the row
        // does.
        if (button) button->onClick.Subscribe(this, [this] { OnButtonPress(Keyvane::PrimarySlot); });
    }
}

// Runs again whenever the panel is enabled or the pads are swapped, so it just overwrites.
// Subscriptions belong in OnCreate, where they are made once.
void InputSubSetting::Init(int aPlayer, int index, const RemappableInput& input, const Ref<Texture>& icon,
                           SceneObject* noticeUI, InputSettingGUI* inputSettingGUI) {
    player = aPlayer;
    KeyvaneDataIndex = index;
    inputName = input.name;
    ButtonNo = input.buttonNo;
    NoticeUI = noticeUI;
    panel = inputSettingGUI;

    const std::string label = LocalizedString(input.labelText);
    if (ButtonName) ButtonName->text = label.empty() ? input.subButtonName : label;
    if (Icon) Icon->sprite = icon;
    UpdateBtnInfo();
}

void InputSubSetting::DoEnableHightLight(bool enable) {
    for (SceneObject* light : SelectLight) SetShown(light, enable);
}

// Strips the joystick's number so that both players' bindings find the same icon: Joystick1Button0
// becomes Button0. Text without a joystick name comes back unchanged.
std::string InputSubSetting::ReplaceJoystickString(const std::string& content) {
    for (const char* joystick : {"Joy1", "Joystick1", "Joy2", "Joystick2"}) {
        if (Contains(content, joystick)) return ReplaceAll(content, joystick, "");
    }
    return content;
}

void InputSubSetting::UpdateBtnInfo() {
    if (!panel) return;
    if (BtnText[KeyCell]) {
        const std::string key = SwitchInput::IsSwitch() ? "" : Keyvane::GetText(KeyvaneDataIndex);
        BtnText[KeyCell]->text = KeyCapText(key);
    }

    const PadBinding pad = ReadPadBinding();
    // The text stands in for a missing icon, so the two are not shown together.
    if (BtnText[PadCell]) BtnText[PadCell]->text = pad.icon ? "" : pad.text;
    if (!BtnIconImage) return;
    BtnIconImage->sprite = pad.icon;
    BtnIconImage->Object().SetActive(pad.icon != nullptr);
}

InputSubSetting::PadBinding InputSubSetting::ReadPadBinding() const {
    if (SwitchInput::IsSwitch()) {
        // Only buttons have numbers there; a direction stays where it is.
        const std::string button = SwitchInput::GetButtonNoStr(player, ButtonNo);
        const std::string key = button.empty() ? inputName : button;
        return {panel->SwitchData ? panel->SwitchData->GetSprite(key) : nullptr, key};
    }

    // After an exchange player 1 reads the brand of stick 2 and player 2 that of stick 1, since 3
    // - player turns 1 into 2 and 2 into 1.
    const int stickOwner = Kordo::isExchanged ? 3 - player : player;
    const JoystickBrand brand = RewiredMgr::IsUse() ? RewiredMgr::GetPlayerJoystickBrand(player)
                                                    : ScanningJoystick::Instatnce().GetPlayerJoystickBrand(stickOwner);
    // Without a pad both the icon and the text are empty, which leaves the cell blank.
    if (brand == JoystickBrand::None) return {};
    const bool isXbox = brand == JoystickBrand::Xbox360 || brand == JoystickBrand::XboxOne;
    const Ref<JoyStickBtnIconDataController>& icons = isXbox ? panel->Xbox360Data : panel->PS4Data;

    if (RewiredMgr::IsUse()) {
        const int sprite = RewiredMgr::GetButtonNoSpriteNo(player - 1, ButtonNo);
        // Sprite numbers start at 0 and GetSprite_Num is asked for one more, so 0 asks for 1. A
        // negative number means no icon, and the button's number is shown as text.
        return {icons && sprite >= 0 ? icons->GetSprite_Num(sprite + 1) : nullptr,
                "Button" + std::to_string(RewiredMgr::GetButtonNo(player - 1, ButtonNo))};
    }
    const std::string binding = ReplaceJoystickString(Keyvane::GetText(KeyvaneDataIndex, Keyvane::SecondarySlot));
    return {icons ? icons->GetSprite(binding) : nullptr, binding};
}

void InputSubSetting::OnButtonPress(int infoIndex) {
    Kordo::DelayLocalAction({this, [this, infoIndex] { BeginChange(infoIndex); }}, StepsBeforeScan);
}

void InputSubSetting::BeginChange(int infoIndex) {
    // Tested now and not at the press, because in the steps between the row may have stopped
    // running or another row may have begun to wait.
    if (!IsRunning() || !panel || panel->IsAnyRowChanging()) return;
    // The cursors are locked before the wait for a held button, which can send this method round
    // several times.
    panel->OnSubSettingPress();
    // The console table takes any button that is held, so the one that chose the row must come up first.
    if (SwitchInput::IsSwitch() && IsPadButtonHeld(player - 1)) return OnButtonPress(infoIndex);

    if (SwitchInput::IsSwitch()) {
        SwitchInput::ChangeButton(player, GetInputDataIndexToButtonNo());
    } else if (!CMobileInput::IsMobile()) {
        if (RewiredMgr::IsUse()) RewiredMgr::ChangeButton(player, ButtonNo);
        Keyvane::ChangeKey(KeyvaneDataIndex, infoIndex, {.mouseAxes = false, .mouseButtons = false});
    }
    // On mobile no scan is started above. If none is running, the row reports at once, or the
    // cursors would stay locked.
    if (HasChangeEnded()) return OnSubSettingDone.Raise();
    // Set only once a scan is running: OnFrame takes a row without a scan as finished and would
    // mark the player as changed.
    StartUpdate = true;
    if (ButtonName) panel->ShowWaitingFor(player, ButtonName->text);
    SetShown(NoticeUI, true);
}

// Counts from 1 at the player's first button. If that stands at position 4 and this row's input at
// 6, the result is 3. An input before the first button, or a missing first button, gives 0.
int InputSubSetting::GetInputDataIndexToButtonNo() const {
    const int first = Keyvane::PositionOf(fmt::format("P{}Button1", player));
    return first < 0 || KeyvaneDataIndex < first ? 0 : KeyvaneDataIndex - first + 1;
}

bool InputSubSetting::HasChangeEnded() const {
    return SwitchInput::IsSwitch() ? !SwitchInput::IsChangeButton() : !Keyvane::scanning;
}

void InputSubSetting::OnFrame() {
    // Stands before the StartUpdate test because the countdown runs after the wait has ended, when
    // StartUpdate is already false.
    if (BufferTimer > 0 && --BufferTimer == 0) OnSubSettingDone.Raise();
    if (!StartUpdate) return;

    UpdateBtnInfo();
    if (HasChangeEnded()) {
        EndChange();
        // Marked only when a scan ends by itself; AbandonChange ends the wait without this.
        if (panel) panel->OnChanged(player);
    }
}

void InputSubSetting::AbandonChange() {
    if (StartUpdate) EndChange();
}

// Stops all the ways of scanning, whichever was started, so none can take a key later. StartUpdate
// goes first, so the row no longer counts as waiting when the panel repaints.
void InputSubSetting::EndChange() {
    StartUpdate = false;
    BufferTimer = FramesAfterScan;
    SetShown(NoticeUI, false);
    Keyvane::scanning = false;
    RewiredMgr::SetInitChangeButton();
    SwitchInput::CancelChangeButton();
    if (panel) panel->UpdateAllInfoDisplay();
}

void InputSubSetting::OnDisable() {
    AbandonChange();
    // Has to follow AbandonChange, which may have just started the countdown. In the other order
    // the row would resume it when enabled again and report a change long over.
    BufferTimer = 0;
}
