/*
 * Lets the player edit the system options as whole steps and applies them only on submit.
 * outputData holds the options last read, reset or submitted, while NowSetting in each entry of
 * SettingOptions holds the step now shown. SettingOption moves a step and redraws the rows;
 * SubmitOptionDatas writes the steps into outputData and hands it on. Disabling the page refills
 * the steps from outputData, which drops changes that were not submitted.
 */
#include "screens/settings/options/game_options_controller.h"

#include "core/option_data.h"
#include "core/overlay.h"
#include "core/sound.h"
#include "online/network_room_manager.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "screens/settings/settings_page.h"

namespace {

using enum GameOptionType;

// Rows of the text table.
constexpr int OnText = 48;
constexpr int OffText = 49;
constexpr int FirstQualityText = 109;

constexpr int VolumeSteps = 10;
constexpr float VolumeStep = 0.1f;

const std::vector<std::string>& ResolutionsOf(const OutputData& data, bool fullScreen) {
    return fullScreen ? data.FullScreen : data.Window;
}

// The top of a range that starts at 0: 1 for a switch, 10 for a volume, and the last index for a
// list, so 3 window sizes give 2.
int HighestSetting(GameOptionType type, const OutputData& data, bool fullScreen) {
    switch (type) {
        case FullScreen:
        case VSync: return 1;
        case Resolution: return Count(ResolutionsOf(data, fullScreen)) - 1;
        case GrapicQuality: return Count(data.QuilityName) - 1;
        case BGMVol:
        case SFXVol: return VolumeSteps;
        case Language: return OfferedLanguages - 1;
        case Back: break;
    }
    return 0;
}

int SettingIn(const InputData& data, GameOptionType type) {
    switch (type) {
        case FullScreen: return data.IsFullScreen;
        case Resolution: return data.ResolutionIndex;
        case GrapicQuality: return data.QuilityIndex;
        // The cast cuts off what lies between two steps: 0.5 gives 5, and 0.75 gives 7, which a
        // submit then writes back as 0.7.
        case BGMVol: return static_cast<int>(data.MusicValue * VolumeSteps);
        case SFXVol: return static_cast<int>(data.SoundValue * VolumeSteps);
        case Language: return data.LanuageIndex;
        case VSync: return data.IsUseVSync;
        case Back: break;
    }
    return 0;
}

void WriteSetting(InputData& data, GameOptionType type, int setting) {
    switch (type) {
        case FullScreen: data.IsFullScreen = setting == 1; break;
        case Resolution: data.ResolutionIndex = setting; break;
        case GrapicQuality: data.QuilityIndex = setting; break;
        case BGMVol: data.MusicValue = static_cast<float>(setting) * VolumeStep; break;
        case SFXVol: data.SoundValue = static_cast<float>(setting) * VolumeStep; break;
        case Language: data.LanuageIndex = setting; break;
        case VSync: data.IsUseVSync = setting == 1; break;
        case Back: break;
    }
}

std::string NameIn(const std::vector<std::string>& names, int index) {
    return HasIndex(names, index) ? names[index] : std::string();
}

}  // namespace

bool GameOptionData::ChangeSetting(bool isLeft, bool fullScreen, const OutputData& outputData) {
    // A step past either end is ignored: a volume at 10 stays there on a press to the right.
    if (isLeft ? NowSetting > 0 : NowSetting < HighestSetting(type, outputData, fullScreen)) {
        NowSetting += isLeft ? -1 : 1;
    }
    // The result is the mode to go on with: the full-screen entry answers with its new state, and
    // the others hand back what they were given.
    return type == FullScreen ? NowSetting == 1 : fullScreen;
}

// May run again on a row in use, as each full refresh does, because BindArrows replaces its
// handlers.
void GameOptionGroup::Init(GameOptionsController* controller, int optionNameIndex, std::string content, int index) {
    _optionController = controller;
    RefreshOptionName(optionNameIndex);
    UpdateContent(std::move(content));
    BindArrows(index);
}

void GameOptionGroup::RefreshOptionName(int optionNameIndex) { UpdateName(LocalizedString(optionNameIndex)); }

void GameOptionGroup::OnButtonClick(bool isLeft) {
    if (!isBackBtn && _optionController) _optionController->SettingOption(OptionIndex, isLeft);
}

void GameOptionsController::OnStart() {
    if (!SettingOptionPrefab) return Log::Error("The system page has no row to show its options in");
    outputData = OptionHelper::GetOptionData();
    // There are no rows yet, so only the steps are filled in; the rows made next take their texts
    // from them.
    InitOptionDatas(false);
    GameOptions = MultiplyRow(SettingOptionPrefab.Get(), Count(SettingOptions), Object());
    for (int i = 0; i < Count(SettingOptions); ++i) UpdateOptionContent(i, true);
    // The buttons come last, so that an index into SettingOptions also finds its row in
    // GameOptions.
    for (GameOptionGroup* button : {ResetBtn, SubmitBtn, BackBtn}) AdditionalButton(button);
}

void GameOptionsController::OnDisable() {
    InitOptionDatas(false);
    RefreshAllOptions();
}

void GameOptionsController::AdditionalButton(GameOptionGroup* button) {
    if (!button) return;
    // Taking the button off its parent and putting it back moves it behind the rows that were just
    // copied.
    button->Object().SetParent(nullptr, false);
    button->Object().SetParent(&Object(), false);
    button->Object().SetActive(true);
    GameOptions.emplace_back(button);
}

void GameOptionsController::InitOptionDatas(bool doUpdateContent) {
    // The mode comes first, because fitting the resolution depends on it.
    fullScreen = outputData.IsFullScreen;
    for (GameOptionData& option : SettingOptions) option.NowSetting = SettingIn(outputData, option.type);
    FitResolutionToMode();
    if (doUpdateContent) RefreshAllOptions();
}

/// A window has fewer sizes than the full screen.
void GameOptionsController::FitResolutionToMode() {
    for (GameOptionData& option : SettingOptions) {
        if (option.type != Resolution) continue;
        // With 6 full-screen sizes and 3 window sizes, step 5 becomes 2 when the player switches
        // to a window.
        option.NowSetting = std::min(option.NowSetting, HighestSetting(Resolution, outputData, fullScreen));
    }
}

std::string GameOptionsController::ContentOf(const GameOptionData& option) const {
    switch (option.type) {
        case FullScreen:
        case VSync: return LocalizedString(option.NowSetting == 1 ? OnText : OffText);
        case Resolution: return NameIn(ResolutionsOf(outputData, fullScreen), option.NowSetting);
        // The names stand in consecutive rows of the text table: quality 2 is row 111.
        case GrapicQuality: return LocalizedString(FirstQualityText + option.NowSetting);
        case BGMVol:
        case SFXVol: return std::to_string(option.NowSetting);
        case Language: return NameIn(outputData.LanguageName, option.NowSetting);
        case Back: break;
    }
    return {};
}

void GameOptionsController::UpdateOptionContent(int optionIndex, bool isInit) {
    // Before OnStart has made the rows there is nothing to update, and a refresh passes without
    // effect.
    GameOptionGroup* row = HasIndex(GameOptions, optionIndex) ? GameOptions[optionIndex].Get() : nullptr;
    if (!row) return;
    const GameOptionData& option = SettingOptions[optionIndex];
    if (isInit) {
        row->Init(this, option.OptionNameIndex, ContentOf(option), optionIndex);
    } else {
        row->UpdateContent(ContentOf(option));
    }
    if (option.type != Back) {
        row->ShowEnds(option.NowSetting <= 0, option.NowSetting >= HighestSetting(option.type, outputData, fullScreen));
    }
}

void GameOptionsController::RefreshAllOptions() {
    // A full Init reads the names again as well, which a change of language needs.
    for (int i = 0; i < Count(SettingOptions); ++i) UpdateOptionContent(i, true);
}

void GameOptionsController::SettingOption(int optionIndex, bool isLeft) {
    if (!HasIndex(SettingOptions, optionIndex)) return Log::Error("There is no system option {}", optionIndex);
    fullScreen = SettingOptions[optionIndex].ChangeSetting(isLeft, fullScreen, outputData);
    FitResolutionToMode();
    // One change can affect another row: switching the mode alters the resolution's text and its
    // ends.
    for (int i = 0; i < Count(SettingOptions); ++i) UpdateOptionContent(i, false);
    Kordo::PlaySound(moveCursorSound);
}

void GameOptionsController::SubOptionDoHightLight(int index, bool isLeft) {
    if (HasIndex(GameOptions, index) && GameOptions[index]) GameOptions[index]->DoHightLight(isLeft);
}

void GameOptionsController::SubmitOptionDatas() {
    for (const GameOptionData& option : SettingOptions) WriteSetting(outputData, option.type, option.NowSetting);
    // Handed on before the texts are read again below, so that they come out in the chosen
    // language.
    OptionHelper::Handle(outputData);

    Kordo::ReInitDebuggerSize();
    RefreshAllOptions();
    for (KordoScreen* screen : {TopScreen.Get(), TutorialScreen.Get(), FindMainMenuScreen()}) {
        if (screen) screen->InitUILanguae();
    }
    NetworkRoomManager::Ins().RefrashLanguge();
    Kordo::PlaySound(selectSound);
}

void GameOptionsController::ResetOptionDatas() {
    // The defaults fill outputData and the rows but take effect only on submit. Closing the page
    // keeps them, since OnDisable refills from outputData; RefreshAllDatas replaces them with the
    // options it reads.
    outputData = OptionHelper::GetDefaultOptionData();
    InitOptionDatas(true);
    Kordo::PlaySound(selectSound);
}

void GameOptionsController::RefreshAllDatas() {
    outputData = OptionHelper::GetOptionData();
    InitOptionDatas(true);
}
