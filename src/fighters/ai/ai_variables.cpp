/// The labels of each kind of measurement.

#include "fighters/ai/ai_info.h"

namespace {

using Variable = LinguisticVariable;

// The label's text is the enum member's own name. MoveRater looks memberships up by that same
// name, so a label written by hand in another spelling would not be found.
Variable::Label Labelled(NamedEnum auto member, FuzzySet set) { return {std::string(Name(member)), set}; }

/// A label for each member from `first` to `last`, at its value plus `shift`.
template <NamedEnum E>
Variable Members(std::string_view name, float start, float end, E first, E last, int shift = 0) {
    Variable variable{std::string(name), start, end};
    // Counts through the numbers between the two members, so `first` must not be numbered above
    // `last`: the loop would not run and the variable would have no labels.
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
        // A singleton holds at one exact value. Measurements therefore pass whole member numbers,
        // and a number outside this span, such as NoValue, belongs to no label.
        variable.labels.push_back(
            Labelled(static_cast<E>(value), FuzzySet::Singleton(static_cast<float>(value + shift))));
    }
    return variable;
}

/// A label for each peak, named after the members from `first` on in `direction`. Each fades out at its neighbours'
/// peaks, and the outer two hold to the ends of the range.
template <NamedEnum E, std::size_t Size>
Variable Scale(std::string_view name, float start, float end, E first, const std::array<float, Size>& peaks,
               int direction = 1) {
    // Widened by one on both sides to leave room for the outer slopes of the first and last set: a
    // range of 0 to 1 becomes -1 to 2.
    Variable variable{std::string(name), start - 1, end + 1};
    for (std::size_t i = 0; i < Size; ++i) {
        // With start 0 and peaks 0.1, 0.3 and 0.5, the first label holds fully from 0 to 0.1 and
        // is gone at 0.3, where the second is at its peak. An amount of 0.2 belongs half to each.
        // The outer sets read a neighbouring peak, so there must be at least two peaks.
        const FuzzySet set = i == 0          ? FuzzySet{start - 1, start, peaks[i], peaks[i + 1]}
                             : i == Size - 1 ? FuzzySet{peaks[i - 1], peaks[i], end, end + 1}
                                             : FuzzySet::Triangle(peaks[i - 1], peaks[i], peaks[i + 1]);
        // The peaks ascend while the member numbers may run either way, hence `direction`. The
        // members have to be numbered without gaps in the order of the peaks.
        variable.labels.push_back(
            Labelled(static_cast<E>(static_cast<int>(first) + direction * static_cast<int>(i)), set));
    }
    return variable;
}

}  // namespace

// Relies on TRUE being numbered no higher than FALSE, since the labels are made by counting
// upwards from it.
Variable AIInfo::DefineBooleanVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, AIBoolean::TRUE, AIBoolean::FALSE);
}

Variable AIInfo::DefineAttackTypeVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, AttackType::Neutral, AttackType::Projectile);
}

Variable AIInfo::DefineHitConfirmTypeVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, HitConfirmType::Hit, HitConfirmType::Throw);
}

/// The labels lie one below the members' values, so a move of Normal speed reads as Fast.
Variable AIInfo::DefineFrameSpeedVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, FrameSpeed::VerySlow, FrameSpeed::VeryFast, -1);
}

Variable AIInfo::DefineHitTypeVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, HitType::Mid, HitType::Sweep);
}

Variable AIInfo::DefineFrameDataVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, CurrentFrameData::StartupFrames, CurrentFrameData::RecoveryFrames);
}

Variable AIInfo::DefineBlockingVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, AIBlocking::Air, AIBlocking::Low);
}

Variable AIInfo::DefineHorizontalMovementVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, AIHorizontalMovement::MovingForward, AIHorizontalMovement::MovingBack);
}

Variable AIInfo::DefineVerticalMovementVariable(std::string_view name, float start, float end) const {
    return Members(name, start, end, AIVerticalMovement::Crouching, AIVerticalMovement::Jumping);
}

Variable AIInfo::DefineGaugeVariable(std::string_view name, float start, float end) const {
    return {std::string(name),
            start,
            end,
            {Labelled(GaugeUsage::None, {start, 0, 0.24f, 0.26f}),
             Labelled(GaugeUsage::Quarter, {0.25f, 0.25f, 0.49f, 0.51f}),
             Labelled(GaugeUsage::Half, {0.5f, 0.5f, 0.74f, 0.76f}),
             Labelled(GaugeUsage::ThreeQuarters, {0.75f, 0.75f, 0.99f, 1.01f}),
             Labelled(GaugeUsage::All, FuzzySet::Triangle(1, 1, end))}};
}

// Neighbouring labels cross on shared slopes, so their memberships add up to 1 within the arc: at
// 0.6, Jumping and Top hold by one half each. If one corner moves, the matching corner of the
// neighbour has to move with it.
Variable AIInfo::DefineJumpArcVariable(std::string_view name, float start, float end) const {
    return {std::string(name),
            start - 1,
            end + 1,
            {Labelled(JumpArc::TakeOff, {start - 1, start, 0.3f, 0.4f}),
             Labelled(JumpArc::Jumping, {0.3f, 0.4f, 0.55f, 0.65f}),
             Labelled(JumpArc::Top, FuzzySet::Triangle(0.55f, 0.65f, 0.75f)),
             Labelled(JumpArc::Falling, {0.65f, 0.75f, 0.85f, 0.95f}),
             Labelled(JumpArc::Landing, {0.85f, 0.95f, end, end + 1})}};
}

Variable AIInfo::DefineDamageVariable(std::string_view name, float start, float end) const {
    const DamageDefinitions& d = aiDefinitions.damage;
    return Scale(name, start, end, AIDamage::VeryWeak,
                 std::array{d.veryWeak, d.weak, d.medium, d.strong, d.veryStrong});
}

Variable AIInfo::DefineDistanceVariable(std::string_view name, float start, float end) const {
    const DistanceDefinitions& d = aiDefinitions.distance;
    return Scale(name, start, end, CharacterDistance::VeryClose,
                 std::array{d.veryClose, d.close, d.mid, d.far, d.veryFar});
}

// The peaks are in distance units per second and without sign, as the speed is measured; the
// direction is a variable of its own.
Variable AIInfo::DefineMovementSpeedVariable(std::string_view name, float start, float end) const {
    const SpeedDefinitions& s = aiDefinitions.speed;
    return Scale(name, start, end, AIMovementSpeed::VerySlow,
                 std::array{s.verySlow, s.slow, s.normal, s.fast, s.veryFast});
}

Variable AIInfo::DefineHealthVariable(std::string_view name, float start, float end) const {
    const HealthDefinitions& h = aiDefinitions.health;
    const std::array peaks{
        h.dead,      h.almostDead, h.criticallyWounded, h.seriouslyWounded, h.moderatelyWounded, h.lightlyWounded,
        h.scratched, h.healthy};
    // Health is numbered downwards: the peaks climb from dead to healthy while the member numbers
    // fall, so the eighth peak gets the number of Dead minus 7.
    Variable variable = Scale(name, start, end, HealthStatus::Dead, peaks, -1);
    if (h.healthy <= start) variable.labels.front().set = FuzzySet::Singleton(start);
    // With the healthy peak at the end of the range, only completely full life counts as healthy.
    // Otherwise the label would already begin to hold just above the scratched peak, after the
    // first small loss.
    if (end <= h.healthy) variable.labels.back().set = FuzzySet::Singleton(end);
    return variable;
}

// The scores have to come in ascending order, starting with that of the worst option, as the names
// are handed out from there.
Variable AIInfo::DefineOutputVariable(std::string_view name) const {
    return Scale(name, 0, 1, AIDesirability::TheWorstOption, aiDefinitions.desirability.Scores());
}
