/*
 * Turns input on the two rule panels into an answer for the flow configuration, either the chosen
 * rules or a cancel. The slider panel flattens its present rows into one list of entries at the
 * start, and the cursor, the slider handlers and the value texts all work from that list. Each
 * slider writes its choice into one of three indices, which are submitted together. The other
 * panel takes its difficulty straight from a button and uses the navigation for cancel alone.
 * OnStart has to run first, since it starts the wait that IsListening depends on.
 */
#include "screens/selection/pre_game_screens.h"

#include "core/ai_settings.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/sound.h"
#include "core/stored_keys.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "input/tables/c_mobile_input.h"
#include "input/ui/kordo_screen_extensions.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "screens/flow/process_control_config.h"
#include "screens/screen_switch.h"
#include "screens/widgets/show.h"

namespace {

// Seconds
constexpr float DeafAtFirst = 0.1f;
constexpr float DropdownRelease = 0.3f;

/// From this choice of time on, the value is the infinity sign, which is a small glyph.
constexpr int FirstUnlimitedTime = 2;
constexpr float NumberFontSize = 40;
constexpr float InfinityFontSize = 70;

// Dereferenced without a check, so the flow configuration must exist before either panel opens.
ProcessControlConfig& Flow() { return *Kordo::processControlConfig; }

// Reads the one handle that the entry's kind names and ignores the others, even if they are set.
// The result can be null, so callers check it before use.
Selectable* WidgetOf(const CanSelectOptoins& entry) {
    switch (entry.m_selectOption) {
        case CanSelectOption::DropDown: return entry.m_dropdownOption.m_dropdown;
        case CanSelectOption::Button: return entry.m_Button;
        case CanSelectOption::Slider: return entry.m_Slider;
    }
    return nullptr;
}

// Null for an entry of another kind, which lets callers use it as a filter over mixed entries.
Slider* SliderOf(const CanSelectOptoins& entry) { return dynamic_cast<Slider*>(WidgetOf(entry)); }

}  // namespace

void PreGamePanel::OnStart() {
    Kordo::AddShowScreen(this);
    PreGameSettingScreen::OnStart();
    StartRoutine(EnableSoon());
}

Routine PreGamePanel::EnableSoon() {
    co_await Wait::Seconds(DeafAtFirst);
    _enableThis = true;
}

// A second press after an accepted answer does nothing. The flow decides whether the answer is
// accepted: its flag is read after the call that may change it, and while it is false the panel
// goes on listening.
void PreGamePanel::Submit(int diffIndex, int roundIndex, int timerIndex) {
    if (!IsListening()) return;
    Flow().setGamePreSetting(diffIndex, roundIndex, timerIndex);
    waitfornextscreen = Flow()._preGameSettingIsDone;
    PlayerPrefsMgr::Save();
    Kordo::PlaySound(SelectAudio);
}

// Unlike Submit, this does not check IsListening itself, so both cursor handlers do so before they
// call it.
void PreGamePanel::Cancel() {
    waitfornextscreen = true;
    Flow().DoCancel();
    Flow().DestroyPreGameSetting();
    Kordo::PlaySound(CancelAudio);
}

void DefaultPreGameSettingScreen::OnStart() {
    PreGamePanel::OnStart();
    if (Flow()._fightMode == FightMode::PVP) SetShown(cpuDifficultSettingOption.m_UIObject, false);
    if (Flow()._fightMode == FightMode::Arcade) SetShown(battleRuleSettingOption.m_UIObject, false);
    // The entries are gathered once, here. A row shown or hidden later would not change the list.
    CollectEntries();
    SetCurrent(_seleted);
    // Has to come before the loop, which places each slider by the index read here.
    ReadPresentRules();
    for (const CanSelectOptoins& entry : entries) {
        Slider* slider = SliderOf(entry);
        if (!slider) continue;
        // Set without notice and before the handler is subscribed, so the setup does not run
        // through OnSliderValueChange. The call below it fills in the text instead.
        slider->SetValueWithoutNotify(static_cast<float>(ChoiceOf(entry.m_controlOption)));
        UpdateSlideValue(*slider);
        slider->onValueChanged.Subscribe(this, [this, slider](float) { OnSliderValueChange(*slider); });
    }
}

// Copies the entries in the order battle rules, difficulty, arcade rules, confirm. The cursor's
// position counts along this order, so when the battle row is absent, position 0 falls on the
// first entry of the next present row.
void DefaultPreGameSettingScreen::CollectEntries() {
    for (const SettingOptions* row :
         {&battleRuleSettingOption, &cpuDifficultSettingOption, &arcadeRuleSettingOption, &comfirmSettingOption}) {
        if (!row->isEnable()) continue;
        entries.insert(entries.end(), row->m_CanSelectOptions.begin(), row->m_CanSelectOptions.end());
    }
}

void DefaultPreGameSettingScreen::ReadPresentRules() {
    const RoundOptions& rules = Kordo::config->roundOptions;
    if (const auto difficulty = Kordo::GetAIDifficulty()) _DiffIndex = static_cast<int>(difficulty->difficultyLevel);
    // A rule that no entry offers leaves its choice as it was.
    if (const int index = IndexOf(Flow().timerSetting, rules.timer); index >= 0) _TimeIndex = index;
    if (const int index = IndexOf(Flow().roundSetting, rules.totalRounds); index >= 0) _RoundIndex = index;
}

// Returns a reference because UpdateSlideValue writes through it. Every option other than the two
// tested here shares the time index, so a new kind of option needs a case of its own.
int& DefaultPreGameSettingScreen::ChoiceOf(PreGameControlOption option) {
    if (option == PreGameControlOption::CPU_Difficult) return _DiffIndex;
    return option == PreGameControlOption::GameRounds ? _RoundIndex : _TimeIndex;
}

void DefaultPreGameSettingScreen::SetCurrent(int position) {
    // With no entries the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (entries.empty()) return;
    // The cursor stops at the ends and does not wrap: among four entries, position 4 stays at 3
    // and -1 becomes 0.
    _seleted = std::clamp(position, 0, Count(entries) - 1);
    for (int index = 0; index < Count(entries); ++index) SetShown(entries[index].m_SelectedImage, index == _seleted);
    // Keeps the widget's selection on the cursor's entry, because FollowPointer takes the cursor
    // from the selected widget in the next step.
    if (Selectable* widget = WidgetOf(entries[_seleted])) widget->Select();
}

/// A press selects a widget, and the cursor goes with it.
void DefaultPreGameSettingScreen::FollowPointer() {
    const auto selected = std::find_if(entries.begin(), entries.end(), [](const CanSelectOptoins& entry) {
        return WidgetOf(entry) && WidgetOf(entry)->IsSelected();
    });
    // If no entry's widget is selected, the cursor stays where it was and its widget is selected
    // again.
    SetCurrent(selected == entries.end() ? _seleted : static_cast<int>(selected - entries.begin()));
}

void DefaultPreGameSettingScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                                const InputTable& player1CurrentInputs,
                                                const InputTable& player2PreviousInputs,
                                                const InputTable& player2CurrentInputs) {
    if (!IsListening()) return;
    // Comes before the navigation, so that a move starts from the entry that was pressed.
    FollowPointer();
    KordoScreenExtensions::SpecialNavigationSystem(
        this, player1PreviousInputs, player1CurrentInputs, player2PreviousInputs, player2CurrentInputs,
        std::bind_front(&DefaultPreGameSettingScreen::CustomMoveCursor, this));
}

void DefaultPreGameSettingScreen::CustomMoveCursor(int, float horizontalAxis, float verticalAxis,
                                                   bool horizontalAxisDown, bool verticalAxisDown,
                                                   bool confirmButtonDown, bool cancelButtonDown,
                                                   const Ref<AudioClip>&) {
    if (!IsListening()) return;
    // A negative axis goes down the list, to the higher index.
    if (verticalAxisDown) SetCurrent(_seleted + (verticalAxis < 0 ? 1 : -1));
    if (verticalAxisDown || horizontalAxisDown) Kordo::PlaySound(MoveAudio);

    // Looked up after the move, so the rest of the step acts on the new entry. The index check
    // covers an empty list.
    Selectable* current = HasIndex(entries, _seleted) ? WidgetOf(entries[_seleted]) : nullptr;
    if (auto* slider = dynamic_cast<Slider*>(current); slider && horizontalAxisDown) {
        slider->SetValue(slider->Value() + Math::Sign(horizontalAxis));
    }
    if (confirmButtonDown) {
        // Confirm does nothing on a slider or a drop-down list. It also wins over a cancel in the
        // same step.
        if (auto* button = dynamic_cast<Button*>(current)) button->Click();
    } else if (cancelButtonDown) {
        Cancel();
    }
}

void DefaultPreGameSettingScreen::OnSliderValueChange(Slider& slider) {
    // A drag can stop between two choices: 1.6 becomes 2 here. Writing it back without notice
    // keeps this handler from calling itself.
    slider.SetValueWithoutNotify(Math::Round(slider.Value()));
    UpdateSlideValue(slider);
}

void DefaultPreGameSettingScreen::UpdateSlideValue(const Slider& slider) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const CanSelectOptoins& other) { return SliderOf(other) == &slider; });
    if (entry == entries.end()) return;
    // Stores the choice in the index that will be submitted, and keeps a copy for the text.
    const int choice = ChoiceOf(entry->m_controlOption) = Math::ToInt(slider.Value());
    Text* value = entry->m_SliderValue;
    SetText(value, Flow().getPreGameSettingSliderValue(entry->m_controlOption, choice));
    if (value && entry->m_controlOption == PreGameControlOption::GameTiming) {
        // Set on every change, since the same text can go back from the sign to a number: choice 1
        // gives size 40, choice 2 gives 70.
        value->fontSize = choice < FirstUnlimitedTime ? NumberFontSize : InfinityFontSize;
    }
}

void DefaultPreGameSettingScreen::DropdownOptionsSeleted() {
    Log::Info("DropdownOptionsSeleted");
    StartRoutine(Kordo::DelayAction(DropdownRelease, Action(this, [this] { onSelected = false; })));
}

std::vector<int> DefaultPreGameSettingScreen::GetDropdownValueFormSettingOptions(const SettingOptions& row,
                                                                                 int length) {
    std::vector<int> values;
    for (const CanSelectOptoins& entry : row.m_CanSelectOptions) {
        if (entry.m_selectOption == CanSelectOption::DropDown) {
            values.push_back(entry.m_dropdownOption.getDropdownValue());
        }
    }
    // Cuts surplus values and fills missing ones with 0. A negative length counts as 0, as it
    // would otherwise turn into a huge unsigned size.
    values.resize(std::max(length, 0));
    return values;
}

void CustomMobilePreGameSettingScreen::OnStart() {
    PreGamePanel::OnStart();
    // A leading 1, then one binary digit for each button.
    const int stored = PlayerPrefsMgr::GetInt(Kordo::UnlockDifficultKey, Kordo::DefaultUnlockDifficult);
    // The shift must leave exactly the leading 1. With three locks, 12 (binary 1100) is accepted,
    // while 7 and 16 leave 0 and 2 and fall back to the default.
    const int unlockDifficult = stored >> LockCount == 1 ? stored : Kordo::DefaultUnlockDifficult;
    for (int index = 0; index < LockCount; ++index) {
        // The highest of the three digits belongs to button 0: 12 opens the first button and keeps
        // the other two locked.
        const bool isOpen = (unlockDifficult >> (LockCount - 1 - index) & 1) != 0;
        SetShown(locksObjs[index], !isOpen);
        if (difficultBtns[index]) difficultBtns[index]->interactable = isOpen;
    }
}

void CustomMobilePreGameSettingScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                                     const InputTable& player1CurrentInputs, const InputTable&,
                                                     const InputTable&) {
    KordoScreenExtensions::SpecialNavigationSystem(
        this, 1, player1PreviousInputs, player1CurrentInputs,
        {std::bind_front(&CustomMobilePreGameSettingScreen::CustomMoveCursor, this, 1)});
}

void CustomMobilePreGameSettingScreen::CustomMoveCursor(int, float, float, bool, bool, bool, bool cancelButtonDown,
                                                        const Ref<AudioClip>&) {
    if (cancelButtonDown && IsListening()) Cancel();
}

// Raises a flag in the mobile input and does not call Cancel itself.
void CustomMobilePreGameSettingScreen::PressBackBtn() { CMobileInput::BackBtnPress = true; }
