/// A list of audio option rows, each with a left and a right button.
#pragma once

#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/scene/scene_object.h"

class AudioOptionsController;
class Button;
class Text;

KORDO_ENUM(AudioOptionType, BGMVol, SFXVol, Back);

struct AudioOptionData {
    std::string OptionName;
    AudioOptionType audioOptionType = AudioOptionType::BGMVol;
    /// The current value.
    int DefaultSetting = 0;
    /// The number of values; negative for a volume's usual number.
    int OptionLimit = 0;
    KORDO_FIELDS(OptionName, audioOptionType, DefaultSetting, OptionLimit)

    bool IsVolume() const { return audioOptionType != AudioOptionType::Back; }
    void ChangeSetting(bool isLeft);
    void UpdateOptionLimit();
};

/// One row.
class AudioOptionGroup : public Component {
public:
    Handle<Text> OptionName;
    Handle<Text> Content;
    Handle<Button> LeftBtn;
    Handle<Button> RightBtn;
    bool isBackBtn = false;
    int OptionIndex = 0;
    Handle<AudioOptionsController> _optionController;
    KORDO_FIELDS(OptionName, Content, LeftBtn, RightBtn, isBackBtn, OptionIndex)

    void Init(AudioOptionsController* controller, const std::string& optionName, const std::string& content, int index);
    void UpdateContent(const std::string& text);
    void OnButtonClick(bool isLeft);
};

class AudioOptionsController : public Component {
public:
    /// The first row, of which the others are copies.
    Handle<SceneObject> SettingOptionPrefab;
    Handle<SceneObject> BackBtn;
    std::vector<AudioOptionData> SettingOptions;
    KORDO_FIELDS(SettingOptionPrefab, BackBtn, SettingOptions)

    /// The rows that were built, the back row last.
    std::vector<Handle<AudioOptionGroup>> AudioOptions;

    void SettingOption(int index, bool isLeft);
    void UpdateOptionContent(int index);

    void OnStart() override;
};
