/*
 * Presses buttons and axes by chance, with odds that depend on how far away the opponent is.
 * `DoUpdate` clears the presses and, once per interval of real time, lets the base controller
 * gather new ones. `ReadInput` then finds the distance band and draws against its probabilities
 * for one axis or button. Without both fighters, or without any band, it answers with the default
 * input.
 */
#include "fighters/ai/random_ai.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "platform/scene/time.h"

namespace {

/// The first band that holds the distance, or else the last of those that reach farthest.
const AIDistanceBehaviour* BehaviourAt(float normalizedDistance) {
    // Bands are compared in whole percent, so a distance of 0.254 counts as 25 and still falls in
    // a band that ends at 25.
    const int percent = Math::RoundToInt(Math::Clamp01(normalizedDistance) * 100);
    const AIDistanceBehaviour* farthest = nullptr;
    for (const AIDistanceBehaviour& band : Kordo::config->aiOptions.distanceBehaviour) {
        if (percent >= band.proximityRangeBegins && percent <= band.proximityRangeEnds) return &band;
        if (!farthest || band.proximityRangeEnds >= farthest->proximityRangeEnds) farthest = &band;
    }
    return farthest;
}

bool IsAttackButton(ButtonPress button) { return button >= ButtonPress::Button1 && button <= ButtonPress::Button12; }

}  // namespace

void RandomAI::Initialize(std::vector<InputReferences*> references, int bufferSize) {
    // Negative means that no decision was made yet; `DoUpdate` looks for exactly that.
    timeLastDecision = -Math::Infinity;
    AbstractInputController::Initialize(std::move(references), bufferSize);
}

void RandomAI::DoUpdate() {
    const float now = Time::Real();
    // The first update only starts the clock. The difference is then 0, so with a positive
    // interval the first press comes one interval later.
    if (timeLastDecision < 0) timeLastDecision = now;
    // Cleared before the early return, so that a press lasts for one update instead of the whole
    // interval.
    currentFrameInputs.Clear();
    if (now - timeLastDecision < Kordo::config->aiOptions.inputFrequency) return;
    timeLastDecision = now;
    AbstractInputController::DoUpdate();
}

InputEvents RandomAI::ReadInput(InputReferences* reference) {
    const ControlsScript* self = Fighter();
    const AIDistanceBehaviour* behaviour = self ? BehaviourAt(self->state.normalizedDistance) : nullptr;
    if (!behaviour) return InputEvents::Default;

    const AIOptions& options = Kordo::config->aiOptions;
    const bool isOpponentDown = self->opControlsScript->state.currentState == PossibleStates::Down;
    if (isOpponentDown && !(reference->IsAxis() ? options.moveWhenEnemyIsDown : options.attackWhenEnemyIsDown))
        return InputEvents::Default;

    if (reference->inputType == InputType::HorizontalAxis) {
        // The draw is relative to the opponent: a forward draw of 1 becomes -1 on the axis when
        // the opponent stands to the left.
        return InputEvents(DirectionOfOpponent(*self) *
                           DrawAxis(behaviour->movingForwardProbability, behaviour->movingBackProbability));
    }
    if (reference->inputType == InputType::VerticalAxis)
        return InputEvents(DrawAxis(behaviour->jumpingProbability, behaviour->crouchProbability));
    return InputEvents(IsAttackButton(reference->engineRelatedButton) && random.Value() < behaviour->attackProbability);
}

ControlsScript* RandomAI::Fighter() const {
    ControlsScript* self = Kordo::GetControlsScript(player());
    return self && self->opControlsScript ? self : nullptr;
}

float RandomAI::DirectionOfOpponent(const ControlsScript& self) {
    return Math::Sign(self.opControlsScript->TPosition().x - self.TPosition().x);
}

float RandomAI::DrawAxis(float positiveChance, float negativeChance) {
    // Two hits cancel out. With chances of 0.5 and 0.2 the result is 1 in 40% of draws, -1 in 10%
    // and 0 in the other half.
    const float positive = random.Value() < positiveChance ? 1 : 0;
    const float negative = random.Value() < negativeChance ? 1 : 0;
    return positive - negative;
}
