/// The ten training options as the player last set them, kept in the store as one digit each. The fighters read
/// where a session starts; the training screens' controller applies the options to the battle.
#pragma once

#include <array>
#include <string_view>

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

/// One lives on the manager's kept object, as the controller that applies the options.
class TrainingModeSettings : public Component {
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
    /// Writes the options to the store, without saving that.
    void SaveDatas() const;
    /// Applies every option, when a training battle starts.
    virtual void InitSetting() = 0;
    /// Holds the value and applies it at once.
    virtual void SetupOptionSetting(int optionIndex, int selected) = 0;

    TStartPosition GetStartPos() const { return Selected<TStartPosition>(Position); }
    TControlType GetForceStatus() const { return Selected<TControlType>(Control); }

    void OnCreate() override { InitData(); }

protected:
    /// Whether the option with that digit takes the value.
    static bool IsValueOf(int digit, int value);

    template <class Value>
    Value Selected(Digit digit) const {
        return static_cast<Value>(trainingModeSettingOptionDatas[digit].Selected);
    }
};
