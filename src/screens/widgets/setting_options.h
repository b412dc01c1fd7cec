/// The records of the pre-game settings' rows.
#pragma once

#include <vector>

#include "core/menu_flow.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"

// Describes the settings rows as plain data: a SettingOptions record ties a row's object to the
// entries in it, and each entry states its kind, the option it controls and the widgets it may
// use.
KORDO_ENUM(SettingOption, InputSetting, CPUDifficultSetting, BattleRuleSetting, ArcadeRuleSetting);
KORDO_ENUM(CanSelectOption, DropDown, Button, Slider);

// A missing dropdown reads as 0, which callers can't tell from a dropdown that stands at 0.
struct SimpleDropdown {
    Handle<Dropdown> m_dropdown;
    KORDO_FIELDS(m_dropdown)

    int getDropdownValue() const { return m_dropdown ? m_dropdown->Value() : 0; }
};

/// One entry of a row that takes the cursor.
struct CanSelectOptoins {
    // The kind is stored apart from the handles below, so the two have to be kept in agreement by
    // whoever fills in the record.
    CanSelectOption m_selectOption = CanSelectOption::DropDown;
    SimpleDropdown m_dropdownOption;
    Handle<Button> m_Button;
    Handle<Slider> m_Slider;
    Handle<Text> m_SliderValue;
    PreGameControlOption m_controlOption = PreGameControlOption::CPU_Difficult;
    /// Shown while the entry is the current one.
    Handle<SceneObject> m_SelectedImage;
    KORDO_FIELDS(m_selectOption, m_dropdownOption, m_Button, m_Slider, m_SliderValue, m_controlOption, m_SelectedImage)
};

// A row without an object counts as disabled, just like one whose object is inactive.
struct SettingOptions {
    SettingOption m_settingOption = SettingOption::InputSetting;
    Handle<SceneObject> m_UIObject;
    std::vector<CanSelectOptoins> m_CanSelectOptions;
    KORDO_FIELDS(m_settingOption, m_UIObject, m_CanSelectOptions)

    bool isEnable() const { return m_UIObject && m_UIObject->IsActive(); }
};
