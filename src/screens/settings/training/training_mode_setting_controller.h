/// Applies the training options to the battle: the life and gauge refills, the input display and the opponent.
#pragma once

#include "core/training_settings.h"

class TrainingModeSettingController : public TrainingModeSettings {
public:
    void InitSetting() override;
    void SetupOptionSetting(int optionIndex, int selected) override;

private:
    void Apply(Digit digit) const;
    void ApplyOpponent() const;
};
