/*
 * Builds one row for each audio option and keeps its text in step with the value. A click goes
 * from the row's OnButtonClick to the controller's SettingOption, which changes the record and
 * rewrites that row. SettingOptions and AudioOptions share their indices, so the rows must be
 * added in the order of the records.
 */
#include "screens/widgets/audio_options.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

/// 0 to 10.
constexpr int VolumeValues = 11;

std::string ContentOf(const AudioOptionData& option) {
    return option.IsVolume() ? std::to_string(option.DefaultSetting) : "";
}

}  // namespace

void AudioOptionData::ChangeSetting(bool isLeft) {
    if (isLeft) {
        DefaultSetting = std::max(DefaultSetting - 1, 0);
        return;
    }
    // A negative limit has to be replaced before it is used as a cap. For a volume, -1 becomes 11,
    // so a step up from 10 gives min(11, 10) and stays at 10.
    if (OptionLimit < 0) UpdateOptionLimit();
    DefaultSetting = std::min(DefaultSetting + 1, OptionLimit - 1);
}

void AudioOptionData::UpdateOptionLimit() {
    if (IsVolume()) OptionLimit = VolumeValues;
}

void AudioOptionGroup::Init(AudioOptionsController* controller, const std::string& optionName,
                            const std::string& content, int index) {
    if (OptionName) OptionName->text = optionName;
    UpdateContent(content);
    _optionController = controller;
    OptionIndex = index;
    if (LeftBtn) LeftBtn->onClick.Subscribe(this, [this] { OnButtonClick(true); });
    if (RightBtn) RightBtn->onClick.Subscribe(this, [this] { OnButtonClick(false); });
}

void AudioOptionGroup::UpdateContent(const std::string& text) {
    if (Content) Content->text = text;
}

void AudioOptionGroup::OnButtonClick(bool isLeft) {
    if (!isBackBtn && _optionController) _optionController->SettingOption(OptionIndex, isLeft);
}

void AudioOptionsController::OnStart() {
    auto* firstRow = SettingOptionPrefab ? SettingOptionPrefab->Get<AudioOptionGroup>() : nullptr;
    // Leaves before the back row is placed as well, so without a first row nothing is built.
    if (!firstRow) return Log::Warning("{} has no row to build its audio options from", Object().Path());

    for (int index = 0; index < Count(SettingOptions); ++index) {
        // The authored row itself serves as row 0, and only the later options need copies.
        AudioOptionGroup* row = index == 0 ? firstRow : Instantiate(firstRow, &Object());
        if (index > 0) row->Object().SetLocalScale(Vector3(1));
        AudioOptions.emplace_back(row);
        row->Init(this, SettingOptions[index].OptionName, ContentOf(SettingOptions[index]), index);
    }

    if (!BackBtn) return;
    BackBtn->SetParent(&Object(), false);
    BackBtn->SetSiblingIndex(Count(Object().Children()));
    BackBtn->SetActive(true);
    // Added after the option rows, so that their indices still match the records. The handle is
    // empty if the object has no AudioOptionGroup.
    AudioOptions.emplace_back(BackBtn->Get<AudioOptionGroup>());
}

void AudioOptionsController::SettingOption(int index, bool isLeft) {
    if (!HasIndex(SettingOptions, index)) return;
    SettingOptions[index].ChangeSetting(isLeft);
    UpdateOptionContent(index);
}

void AudioOptionsController::UpdateOptionContent(int index) {
    if (!HasIndex(SettingOptions, index) || !HasIndex(AudioOptions, index) || !AudioOptions[index]) return;
    AudioOptions[index]->UpdateContent(ContentOf(SettingOptions[index]));
}
