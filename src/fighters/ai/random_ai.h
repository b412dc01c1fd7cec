/// The computer opponent that needs no rules: now and then it presses things at random, for one step.
#pragma once

#include "input/abstract_input_controller.h"
#include "platform/math/math.h"
#include "platform/math/random.h"

class ControlsScript;

class RandomAI : public AbstractInputController {
public:
    using AbstractInputController::Initialize;
    void Initialize(std::vector<InputReferences*> references, int bufferSize = MinBufferSize) override;
    void DoUpdate() override;
    InputEvents ReadInput(InputReferences* reference) override;

protected:
    /// This controller's fighter, or null unless both fighters are there.
    ControlsScript* Fighter() const;
    /// 1 when the opponent is to the right or level, else -1.
    static float DirectionOfOpponent(const ControlsScript& self);

    /// In real time.
    float timeLastDecision = -Math::Infinity;
    /// Apart from the fight's, which the frame loop reseeds.
    Random random{Random::FreshSeed()};

private:
    /// 1, 0 or -1 from two independent draws.
    float DrawAxis(float positiveChance, float negativeChance);
};
