/// The rows of the training page. A change acts on the running battle at once.
#pragma once

#include "screens/settings/option_row.h"
#include "screens/settings/training/training_mode_setting_controller.h"

class TrainingOptionsController;

struct TrainingSettingOption {
    /// The name's row of the text table, and the name where that has no text.
    int LocalizationIndex = 0;
    std::string OptionName;
    TrainingOptionType trainingOptionType = TrainingOptionType::Renew;
    KORDO_FIELDS(LocalizationIndex, OptionName, trainingOptionType)

    /// The current value.
    int DefaultSetting = 0;

    /// One step, which stops at the ends. A new start position also puts both fighters there.
    void ChangeSetting(bool isLeft);
};

class TrainingOptionGroup : public OptionRow {
public:
    void Init(TrainingOptionsController* controller, std::string optionName, int index);
    void OnButtonClick(bool isLeft) override;

private:
    Handle<TrainingOptionsController> _optionController;
};

class TrainingOptionsController : public Component {
public:
    /// The first row. The others are copies of it.
    Handle<TrainingOptionGroup> SettingOptionPrefab;
    /// In the order of the stored digits.
    std::vector<TrainingSettingOption> SettingOptions;
    KORDO_FIELDS(SettingOptionPrefab, SettingOptions)

    std::vector<Handle<TrainingOptionGroup>> TrainingOptions;

    void SettingOption(int optionIndex, bool isLeft);
    static std::string GetOptionContent(TrainingOptionType type, int settingIndex);

    void OnStart() override;

private:
    void UpdateOptionContent(int optionIndex);
};
