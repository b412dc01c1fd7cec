/*
 * Turns the stored choice of each training option into battle state. InitSetting applies all of
 * them in turn, while SetupOptionSetting stores one new value and applies just that one. Both go
 * through Apply, which writes the refills and the input display to the config and leaves the
 * opponent to ApplyOpponent. Stance, guard and control together decide whether a computer plays
 * player 2, so it reads all three again on a change.
 */
#include "screens/settings/training/training_mode_setting_controller.h"

#include "core/ai_settings.h"
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/overlay.h"
#include "core/players.h"
#include "fighters/ai/computer_players.h"
#include "fighters/controls_script.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace {

LifeBarTrainingMode RefillOf(TRenewType renew) {
    if (renew == TRenewType::Unlimited) return LifeBarTrainingMode::Infinite;
    return renew == TRenewType::Auto ? LifeBarTrainingMode::Refill : LifeBarTrainingMode::Normal;
}

/// Nothing for a dummy that only stands, which needs no computer.
std::optional<AIDifficultyLevel> DummyLevel(TOpponentStatus stance, TOpponentDefent guard) {
    // The guard has no effect on a jumping dummy. Squat with AllDefent gives CrouchBlock.
    const bool guards = guard == TOpponentDefent::AllDefent;
    if (stance == TOpponentStatus::Jump) return AIDifficultyLevel::Jump;
    if (stance == TOpponentStatus::Squat) return guards ? AIDifficultyLevel::CrouchBlock : AIDifficultyLevel::Crouch;
    return guards ? std::optional(AIDifficultyLevel::StandBlock) : std::nullopt;
}

}  // namespace

void TrainingModeSettingController::InitSetting() {
    for (int digit = 0; digit < Digits; ++digit) Apply(static_cast<Digit>(digit));
}

void TrainingModeSettingController::SetupOptionSetting(int optionIndex, int selected) {
    // Checked before storing, so a wrong index or value leaves the old choice in place.
    if (!IsValueOf(optionIndex, selected))
        return Log::Error("Training option {} has no value {}", optionIndex, selected);
    trainingModeSettingOptionDatas[optionIndex].Selected = selected;
    Apply(static_cast<Digit>(optionIndex));
}

void TrainingModeSettingController::Apply(Digit digit) const {
    TrainingModeOptions& training = Kordo::config->trainingModeOptions;
    switch (digit) {
        case P1Life: training.p1Life = RefillOf(Selected<TRenewType>(digit)); break;
        case P2Life: training.p2Life = RefillOf(Selected<TRenewType>(digit)); break;
        case P1Gauge: training.p1Gauge = RefillOf(Selected<TRenewType>(digit)); break;
        case P2Gauge: training.p2Gauge = RefillOf(Selected<TRenewType>(digit)); break;
        case InputDisplay: training.inputInfo = Selected<TSwitch>(digit) == TSwitch::Yes; break;
        // The debug texts are not for players, whichever value they choose.
        case DebugDisplay: Kordo::SetDebugMode(false); break;
        case Stance:
        case Guard:
            // Under any other control the new stance or guard is just stored. ApplyOpponent reads
            // it once the control is None again.
            if (GetForceStatus() == TControlType::None) ApplyOpponent();
            break;
        case Control: ApplyOpponent(); break;
        // The fighters read the position when they are placed.
        case Position:
        // Digits is the number of options and not an option itself.
        case Digits: break;
    }
}

void TrainingModeSettingController::ApplyOpponent() const {
    const TControlType control = GetForceStatus();
    // Stays empty for a control other than CPU and None, which leaves player 2 without a computer.
    std::optional<AIDifficultyLevel> level;
    if (control == TControlType::CPU) level = AIDifficultyLevel::VeryHard;
    if (control == TControlType::None) {
        level = DummyLevel(Selected<TOpponentStatus>(Stance), Selected<TOpponentDefent>(Guard));
    }

    Kordo::SetCPU(2, level.has_value());
    if (KordoController* controller = Kordo::GetPlayer2Controller()) {
        // Locks player 2 only as a dummy without a computer: standing with no guard gives no
        // level, so the controls are off.
        controller->cannotControl = !level && control == TControlType::None;
    }
    // The computer does not drop a guard by letting go of back, so one would outlast the order to hold it.
    if (ControlsScript* dummy = Kordo::GetControlsScript(2))
        dummy->state.potentialBlock = dummy->state.isBlocking = false;
    if (!level) return;
    Kordo::SetTrainingAIDifficulty(*level);
    Kordo::SetFuzzyAI(2, Kordo::GetPlayer2());
}
