/*
 * Scores a move by the ratings that the rules gave to its properties. Score makes one part for
 * each property, using RatingOf where the move names a value and Blend where it has an amount, and
 * Combine folds the parts into one number. An output without a rating counts as 0 throughout.
 */
#include "fighters/ai/move_rater.h"

#include "fighters/ai/measurements.h"
#include "fighters/controls_script.h"
#include "moves/move_info.h"

namespace {

struct Part {
    bool isEnabled;
    /// A move without hits has no rating for what only a hit can have.
    bool applies;
    float rating;
    // Off for recovery speed, which therefore never decides the score under Min.
    bool countsForMin = true;
};

float Combine(std::span<const Part> parts, AIAttackDesirabilityCalculation method) {
    float count = 0;
    float sum = 0;
    float largest = -Math::Infinity;
    float smallest = Math::Infinity;
    for (const Part& part : parts) {
        const bool counts = part.isEnabled && part.applies;
        // A part that does not count enters as 0. Take ratings of 0.6 and 0.8 and an enabled
        // filter that does not apply: the average stays 1.4 / 2 = 0.7, but Min becomes 0.
        const float rating = counts ? part.rating : 0;
        if (counts) ++count;
        sum += rating;
        largest = std::max(largest, rating);
        if (part.isEnabled && part.countsForMin) smallest = std::min(smallest, rating);
    }
    // With nothing counted, the average would divide by zero and the smallest could still be
    // infinite.
    if (count == 0) return 0;
    switch (method) {
        case AIAttackDesirabilityCalculation::Average: return sum / count;
        case AIAttackDesirabilityCalculation::ClampedSum: return Math::Clamp01(sum);
        case AIAttackDesirabilityCalculation::Max: return largest;
        case AIAttackDesirabilityCalculation::Min: return smallest;
    }
    return 0;
}

}  // namespace

float MoveRater::Rating(std::string_view output) const {
    const auto found = ratings.find(output);
    return found == ratings.end() ? 0 : found->second;
}

template <NamedEnum E>
float MoveRater::RatingOf(E value, std::string_view (*outputOf)(E)) const {
    // A value without an output of its own takes the average of its kind: with three outputs rated
    // 0.9, 0.3 and not at all, that is 0.4.
    if (!outputOf(value).empty()) return Rating(outputOf(value));
    const std::vector<std::string_view> outputs = OutputsOf(outputOf);
    float sum = 0;
    for (const std::string_view output : outputs) sum += Rating(output);
    return sum / static_cast<float>(outputs.size());
}

template <NamedEnum E>
float MoveRater::Blend(const LinguisticVariable& scale, float amount) const {
    // The memberships are used as they are, not scaled to add up to 1. A gauge cost of 0.5 is
    // fully Half and half Quarter, so ratings of 0.8 and 0.4 give 0.8 + 0.2 = 1.
    float sum = 0;
    for (const E label : EnumValues<E>()) sum += scale.Membership(Name(label), amount) * Rating(OutputOf(label));
    return sum;
}

float MoveRater::Score(const MoveInfo& move, const ControlsScript& self) const {
    const AIReactionParameters& filters = options.reactionParameters;
    const MoveClassification& kind = move.moveClassification;
    const bool hasHits = !move.hits.empty();
    // One filter switches both speeds, so they take two shares of the average together.
    const Part parts[] = {
        {filters.enableAttackTypeFilter, true, RatingOf(kind.attackType)},
        {filters.enableGaugeFilter, true, Blend<GaugeUsage>(gaugeVar, GaugeShare(move, *self.myInfo))},
        {filters.enableDistanceFilter, true, RatingOf(kind.preferableDistance)},
        {filters.enableDamageFilter, hasHits,
         Blend<AIDamage>(damageVar, DamageShare(move, *self.opControlsScript->myInfo))},
        {filters.enableHitConfirmTypeFilter, hasHits, RatingOf(kind.hitConfirmType)},
        {filters.enableAttackSpeedFilter, hasHits, RatingOf(kind.startupSpeed, StartupOutputOf)},
        {filters.enableAttackSpeedFilter, hasHits, RatingOf(kind.recoverySpeed, RecoveryOutputOf), false},
        {filters.enableHitTypeFilter, hasHits, RatingOf(kind.hitType)},
    };
    return Combine(parts, options.attackDesirabilityCalculation);
}
