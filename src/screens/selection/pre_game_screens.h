/// The two panels that set the rules before the character selection.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "screens/screen_kinds.h"
#include "screens/widgets/setting_options.h"

/// What they share: the frame loop steps them beside the main menu, from a moment after they open.
class PreGamePanel : public PreGameSettingScreen {
public:
    Ref<AudioClip> SelectAudio, CancelAudio;
    KORDO_FIELDS_WITH_BASE(PreGameSettingScreen, SelectAudio, CancelAudio)

    void OnStart() override;
    virtual void CustomMoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                                  bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                                  const Ref<AudioClip>& sound) = 0;

protected:
    void Submit(int diffIndex, int roundIndex, int timerIndex);
    void Cancel();
    /// False at first, and once it has been answered.
    bool IsListening() const { return _enableThis && !waitfornextscreen; }

private:
    Routine EnableSoon();

    bool _enableThis = false;
    bool waitfornextscreen = false;
};

/// Rounds, time and the computer's difficulty, on sliders.
class DefaultPreGameSettingScreen : public PreGamePanel {
public:
    SettingOptions cpuDifficultSettingOption, battleRuleSettingOption, arcadeRuleSettingOption, comfirmSettingOption;
    /// The current entry, counted over the rows that are present.
    int _seleted = 0;
    Ref<AudioClip> MoveAudio;
    KORDO_FIELDS_WITH_BASE(PreGamePanel, cpuDifficultSettingOption, battleRuleSettingOption, arcadeRuleSettingOption,
                           comfirmSettingOption, _seleted, MoveAudio)

    int _DiffIndex = 0;
    int _RoundIndex = 0;
    int _TimeIndex = 0;
    /// A drop-down list has the input.
    bool onSelected = false;

    void OnStart() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void CustomMoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                          bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                          const Ref<AudioClip>& sound) override;

    void SubmitSetting() { Submit(_DiffIndex, _RoundIndex, _TimeIndex); }
    void OnSliderValueChange(Slider& slider);
    void UpdateSlideValue(const Slider& slider);
    void DropdownOptionsSeleted();
    /// The values of the row's drop-down lists, cut or filled up to that length.
    static std::vector<int> GetDropdownValueFormSettingOptions(const SettingOptions& row, int length);

private:
    void CollectEntries();
    void ReadPresentRules();
    int& ChoiceOf(PreGameControlOption option);
    void SetCurrent(int position);
    void FollowPointer();

    /// Those of the rows that are present, in order.
    std::vector<CanSelectOptoins> entries;
};

/// The story's difficulties, of which the harder ones must be earned.
class CustomMobilePreGameSettingScreen : public PreGamePanel {
public:
    static constexpr int LockCount = 3;

    std::array<Handle<Button>, LockCount> difficultBtns;
    std::array<Handle<SceneObject>, LockCount> locksObjs;
    KORDO_FIELDS_WITH_BASE(PreGamePanel, difficultBtns, locksObjs)

    void OnStart() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable&, const InputTable&) override;
    /// Only cancel counts.
    void CustomMoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                          bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                          const Ref<AudioClip>& sound) override;

    void DoSelectDifficult(int difficult) { Submit(difficult, 0, 0); }
    void PressBackBtn();
};
