/// The system page of the options: display, volumes and language. Nothing acts until it is submitted.
#pragma once

#include "foundation/option_helper.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/enum.h"
#include "screens/settings/option_row.h"

class GameOptionsController;
class KordoScreen;

KORDO_ENUM(GameOptionType, FullScreen, Resolution, GrapicQuality, BGMVol, SFXVol, Language, Back, VSync);

/// Both options screens offer this many of the languages, from the first.
inline constexpr int OfferedLanguages = 4;

struct GameOptionData {
    /// A row of the text table.
    int OptionNameIndex = 0;
    GameOptionType type = GameOptionType::FullScreen;
    KORDO_FIELDS(OptionNameIndex, type)

    /// The edited value: 0 or 1 for a switch, tenths for a volume, else a position in a list.
    int NowSetting = 0;

    /// One step, which stops at the ends. Gives the full-screen flag after it.
    bool ChangeSetting(bool isLeft, bool fullScreen, const OutputData& outputData);
};

/// An option's row, or one of the buttons below the rows.
class GameOptionGroup : public OptionRow {
public:
    /// Shown while the cursor is here.
    Handle<SceneObject> SelectBack;
    bool isBackBtn = false;
    KORDO_FIELDS_WITH_BASE(OptionRow, SelectBack, isBackBtn)

    void Init(GameOptionsController* controller, int optionNameIndex, std::string content, int index);
    void RefreshOptionName(int optionNameIndex);
    void OnButtonClick(bool isLeft) override;

private:
    Handle<GameOptionsController> _optionController;
};

class GameOptionsController : public Component {
public:
    /// The first row. The others are copies of it.
    Handle<GameOptionGroup> SettingOptionPrefab;
    Handle<GameOptionGroup> ResetBtn, SubmitBtn, BackBtn;
    std::vector<GameOptionData> SettingOptions;
    /// They show a new language at once.
    Handle<KordoScreen> TopScreen, TutorialScreen;
    Ref<AudioClip> selectSound, moveCursorSound;
    KORDO_FIELDS(SettingOptionPrefab, ResetBtn, SubmitBtn, BackBtn, SettingOptions, TopScreen, TutorialScreen,
                 selectSound, moveCursorSound)

    /// The options' rows and then the three buttons, once the page has started.
    std::vector<Handle<GameOptionGroup>> GameOptions;

    void SettingOption(int optionIndex, bool isLeft);
    void SubOptionDoHightLight(int index, bool isLeft);
    /// Stores, applies and saves the edited values.
    void SubmitOptionDatas();
    /// Shows the defaults.
    void ResetOptionDatas();
    /// Shows what is stored.
    void RefreshAllDatas();
    void RefreshAllOptions();

    void OnStart() override;
    /// Drops the edits that were not submitted.
    void OnDisable() override;

private:
    void InitOptionDatas(bool doUpdateContent);
    void UpdateOptionContent(int optionIndex, bool isInit);
    void AdditionalButton(GameOptionGroup* button);
    void FitResolutionToMode();
    std::string ContentOf(const GameOptionData& option) const;

    /// What start, the last reset or the last submit left.
    OutputData outputData;
    bool fullScreen = false;
};
