/*
 * Keeps the training options as a text with one character per option, where the position alone
 * says which option it is. InitData checks each character against the value table of that option's
 * type, and SaveDatas writes the text back in the same order.
 */
#include "core/training_settings.h"

#include <string>

#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"

namespace {

using enum TrainingOptionType;

// Must follow the order of TrainingModeSettings::Digit, which indexes it.
constexpr std::array<TrainingOptionType, TrainingModeSettings::Digits> TypeOfDigit{
    StartPosition, Renew, Renew, Renew, Renew, Swtich, Swtich, OpponentStatus, OpponentDefent, ControlType};

}  // namespace

const EnumTable& ValuesOf(TrainingOptionType type) {
    switch (type) {
        case Renew: return TableOf(TRenewType{});
        case Swtich: return TableOf(TSwitch{});
        case ControlType: return TableOf(TControlType{});
        case DurationType: return TableOf(TDurationType{});
        case OpponentStatus: return TableOf(TOpponentStatus{});
        case OpponentDefent: return TableOf(TOpponentDefent{});
        case StartPosition: break;
    }
    return TableOf(TStartPosition{});
}

bool TrainingModeSettings::IsValueOf(int digit, int value) {
    // The digit is checked first, because the second test indexes with it.
    return HasIndex(TypeOfDigit, digit) && HasIndex(ValuesOf(TypeOfDigit[digit]).Members(), value);
}

void TrainingModeSettings::InitData() {
    const std::string stored = PlayerPrefsMgr::GetString(StoreKey);
    for (int digit = 0; digit < Digits; ++digit) {
        // Each character is judged alone: a 9 in second place exceeds the three Renew values, so
        // P1Life falls back to 1 while its neighbours stay.
        const bool isValid = HasIndex(stored, digit) && IsValueOf(digit, stored[digit] - '0');
        const char value = isValid ? stored[digit] : DefaultTrainingModeSettingOptionDatas[digit];
        trainingModeSettingOptionDatas[digit] = {digit, value - '0'};
    }
    if (stored.empty()) SaveDatas();
}

void TrainingModeSettings::SaveDatas() const {
    std::string digits;
    for (const TrainingModeSettingOptionData& option : trainingModeSettingOptionDatas) {
        // Each value must stay within 0..9; a 10 would shift every option after it.
        digits += std::to_string(option.Selected);
    }
    PlayerPrefsMgr::SetString(StoreKey, digits);
}
