/*
 * Builds the rows of the training page from the stored options and passes changes on to the
 * battle. A click goes from the row to SettingOption, which steps the value, redraws the row and
 * hands the value to the training mode settings. SettingOptions, TrainingOptions and the stored
 * options share one index, so their order must agree. OnStart creates the rows and loads the
 * values, and the other methods rely on that.
 */
#include "screens/settings/training/training_options_controller.h"

#include "core/battle_flow.h"
#include "core/subsystems.h"
#include "fighters/controls_script.h"
#include "input/ui/kordo_screen.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace {

// Rows of the text table.
constexpr int FirstPositionText = 53;
constexpr int FirstRefillText = 57;
constexpr int NoText = 68;
constexpr int FirstStanceText = 70;
constexpr int FirstGuardText = 74;
constexpr int FirstControlText = 78;

}  // namespace

void TrainingSettingOption::ChangeSetting(bool isLeft) {
    const int next = DefaultSetting + (isLeft ? -1 : 1);
    if (!HasIndex(ValuesOf(trainingOptionType).Members(), next)) return;
    DefaultSetting = next;
    // The other options act through SetupOptionSetting, which does nothing to the battle for a
    // position, so the fighters are moved here.
    if (trainingOptionType != TrainingOptionType::StartPosition) return;
    for (const int player : {1, 2}) {
        ControlsScript* fighter = Kordo::GetControlsScript(player);
        if (fighter) fighter->DoRestCharacterPosition(static_cast<TStartPosition>(next));
    }
}

void TrainingOptionGroup::Init(TrainingOptionsController* controller, std::string optionName, int index) {
    _optionController = controller;
    UpdateName(std::move(optionName));
    BindArrows(index);
}

void TrainingOptionGroup::OnButtonClick(bool isLeft) {
    if (_optionController) _optionController->SettingOption(OptionIndex, isLeft);
    DoHightLight(isLeft);
}

void TrainingOptionsController::OnStart() {
    const TrainingModeSettings* settings = Kordo::trainingModeSettingController;
    if (!settings) return Log::Error("The training page has no settings to show");

    // The shorter list sets the number of rows, so that each row has both a description and a
    // stored value.
    const int count = std::min(Count(SettingOptions), Count(settings->trainingModeSettingOptionDatas));
    TrainingOptions = MultiplyRow(SettingOptionPrefab.Get(), count, Object());
    for (int i = 0; i < Count(TrainingOptions); ++i) {
        TrainingSettingOption& option = SettingOptions[i];
        // Loaded before the content is updated, which shows this value.
        option.DefaultSetting = settings->trainingModeSettingOptionDatas[i].Selected;
        UpdateOptionContent(i);
        const std::string name = LocalizedString(option.LocalizationIndex);
        TrainingOptions[i]->Init(this, name.empty() ? option.OptionName : name, i);
    }
}

void TrainingOptionsController::SettingOption(int optionIndex, bool isLeft) {
    if (!HasIndex(TrainingOptions, optionIndex)) return Log::Error("There is no training option {}", optionIndex);
    TrainingSettingOption& option = SettingOptions[optionIndex];
    option.ChangeSetting(isLeft);
    UpdateOptionContent(optionIndex);
    Kordo::trainingModeSettingController->SetupOptionSetting(optionIndex, option.DefaultSetting);
}

void TrainingOptionsController::UpdateOptionContent(int optionIndex) {
    const TrainingSettingOption& option = SettingOptions[optionIndex];
    std::string content = GetOptionContent(option.trainingOptionType, option.DefaultSetting);
    // A value without a text is shown by the name of its enum member.
    if (content.empty()) content = ValuesOf(option.trainingOptionType).NameOf(option.DefaultSetting);
    TrainingOptions[optionIndex]->UpdateContent(std::move(content));
    const auto& values = ValuesOf(option.trainingOptionType).Members();
    // An end is where the neighbouring value does not exist. With values 0 to 2, value 0 has no -1
    // and shows the left end, and value 2 has no 3 and shows the right one.
    TrainingOptions[optionIndex]->ShowEnds(!HasIndex(values, option.DefaultSetting - 1),
                                           !HasIndex(values, option.DefaultSetting + 1));
}

std::string TrainingOptionsController::GetOptionContent(TrainingOptionType type, int settingIndex) {
    using enum TrainingOptionType;
    switch (type) {
        case Renew:
        // Both types read the same texts: value 2 is row 57 + 2 = 59.
        case DurationType: return LocalizedString(FirstRefillText + settingIndex);
        // The two texts stand in reverse order: value 0 reads row 68 and value 1 reads row 67.
        case Swtich: return LocalizedString(NoText - settingIndex);
        case ControlType: return LocalizedString(FirstControlText + settingIndex);
        case OpponentStatus: return LocalizedString(FirstStanceText + settingIndex);
        case OpponentDefent: return LocalizedString(FirstGuardText + settingIndex);
        case StartPosition: return LocalizedString(FirstPositionText + settingIndex);
    }
    return {};
}
