/// Combines the ratings of a move's properties into one score.
#pragma once

#include "fighters/ai/ai_info.h"

class ControlsScript;

struct MoveRater {
    const InferenceSystem::Ratings& ratings;
    const AIAdvancedOptions& options;
    /// The scales on which a move's cost and damage are put into words.
    const LinguisticVariable& gaugeVar;
    const LinguisticVariable& damageVar;

    float Score(const MoveInfo& move, const ControlsScript& self) const;

private:
    float Rating(std::string_view output) const;
    /// The rating of that value, or else the average of all of its kind.
    template <NamedEnum E>
    float RatingOf(E value, std::string_view (*outputOf)(E) = OutputOf) const;
    /// The ratings of all of a kind, each as far as the amount deserves its label.
    template <NamedEnum E>
    float Blend(const LinguisticVariable& scale, float amount) const;
};
