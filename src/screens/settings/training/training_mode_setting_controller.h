/// Keeps the ten training options and applies them. One lives on the manager's kept object.
#pragma once

#include <array>

#include "core/fight/fighter_states.h"
#include "platform/scene/component.h"

KORDO_ENUM(TrainingOptionType, Renew, Swtich, ControlType, DurationType, OpponentStatus, OpponentDefent, StartPosition);
KORDO_ENUM(TRenewType, Unlimited, Auto, Normal);
KORDO_ENUM(TSwitch, No, Yes);
KORDO_ENUM(TControlType, None, CPU, SecondPlayer);
KORDO_ENUM(TDurationType, Unlimited, Normal);
KORDO_ENUM(TOpponentStatus, None, Squat, Jump);
KORDO_ENUM(TOpponentDefent, NotDefent, AllDefent);

/// The values that an option of that type takes.
const EnumTable& ValuesOf(TrainingOptionType type);

struct TrainingModeSettingOptionData {
    int OptionIndex = 0;
    int Selected = 0;
};

class TrainingModeSettingController : public Component {
public:
    /// The options, in the order of their digits in the store.
    enum Digit {
        Position,
        P1Life,
        P2Life,
        P1Gauge,
        P2Gauge,
        InputDisplay,
        DebugDisplay,
        Stance,
        Guard,
        Control,
        Digits
    };

    static constexpr const char* StoreKey = "TrainingModeData";
    static constexpr std::string_view DefaultTrainingModeSettingOptionDatas = "1111111000";

    std::array<TrainingModeSettingOptionData, Digits> trainingModeSettingOptionDatas;

    /// Loads the options. A digit that is missing or out of range means its default.
    void InitData();
    /// Applies every option, when a training battle starts.
    void InitSetting();
    /// Holds the value and applies it at once.
    void SetupOptionSetting(int optionIndex, int selected);
    /// Writes the options to the store, without saving that.
    void SaveDatas() const;

    TStartPosition GetStartPos() const { return Selected<TStartPosition>(Position); }
    TControlType GetForceStatus() const { return Selected<TControlType>(Control); }

    void OnCreate() override { InitData(); }

private:
    template <class Value>
    Value Selected(Digit digit) const {
        return static_cast<Value>(trainingModeSettingOptionDatas[digit].Selected);
    }

    void Apply(Digit digit) const;
    void ApplyOpponent() const;
};
