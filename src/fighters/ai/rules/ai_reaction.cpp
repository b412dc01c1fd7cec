/*
 * Maps reactions, and the properties wanted of a move, to the names of the outputs that the rules
 * rate. The `OutputOf` overloads look a value up by its position in a table, where an empty name
 * means that there is nothing to rate. `MoveFilterOutputs` and `AllOutputs` gather whole groups of
 * names for an evaluation. `AIReaction::Outputs` gathers those that a single reaction speaks for.
 */
#include "fighters/ai/rules/ai_reaction.h"

#include "platform/base/lists.h"

namespace {

using R = AIReaction;

/// `outputs` is in the order of the enumeration.
template <NamedEnum E>
std::string_view Pick(E value, std::initializer_list<std::string_view> outputs) {
    // The value's number is the index, so a table must change along with its enumeration. A number
    // past the end gives an empty name: with six entries, 5 is the last that finds one.
    return HasIndex(outputs, static_cast<int>(value)) ? std::data(outputs)[static_cast<int>(value)] : "";
}

// Has one entry per property, empty where the reaction leaves it open. The caller removes the
// empty ones.
std::vector<std::string_view> WantedProperties(const MoveClassification& wanted, AIDamage damage) {
    return {wanted.anyAttackType ? "" : OutputOf(wanted.attackType),
            wanted.anyHitConfirmType ? "" : OutputOf(wanted.hitConfirmType),
            StartupOutputOf(wanted.startupSpeed),
            RecoveryOutputOf(wanted.recoverySpeed),
            wanted.anyHitType ? "" : OutputOf(wanted.hitType),
            OutputOf(damage),
            OutputOf(wanted.gaugeUsage),
            OutputOf(wanted.preferableDistance)};
}

}  // namespace

// The table has eleven entries, so a type numbered 11 or higher has no name here. For `PlayMove`
// the name is that of a random attack.
std::string_view OutputOf(AIReactionType type) {
    return Pick(type, {R::Idle, R::MoveForward, R::MoveBackward, R::Crouch, R::JumpStraight, R::JumpForward,
                       R::JumpBackward, R::CrouchBlock, R::StandBlock, R::JumpBlock, R::PlayMove_RandomAttack});
}

// Unlike the move properties below, `Any` has a real output here and can be rated.
std::string_view OutputOf(AIBehavior behavior) {
    return Pick(behavior,
                {R::ChangeBehaviour_Any, R::ChangeBehaviour_VeryDefensive, R::ChangeBehaviour_Defensive,
                 R::ChangeBehaviour_Balanced, R::ChangeBehaviour_Aggressive, R::ChangeBehaviour_VeryAggressive});
}

// There is no blank entry, since an open attack type is expressed by the flag `anyAttackType` and
// not by a value.
std::string_view OutputOf(AttackType type) {
    return Pick(type, {R::PlayMove_AttackType_Neutral, R::PlayMove_AttackType_NormalAttack,
                       R::PlayMove_AttackType_ForwardLauncher, R::PlayMove_AttackType_BackLauncher,
                       R::PlayMove_AttackType_Dive, R::PlayMove_AttackType_AntiAir, R::PlayMove_AttackType_Projectile});
}

// The blank first entry belongs to `Any`. `Medium` is number 3 and so finds the fourth entry.
std::string_view OutputOf(AIDamage damage) {
    return Pick(damage, {"", R::PlayMove_Damage_VeryWeak, R::PlayMove_Damage_Weak, R::PlayMove_Damage_Medium,
                         R::PlayMove_Damage_Strong, R::PlayMove_Damage_VeryStrong});
}

// Using no gauge is a wish of its own with its own output, unlike the blank first entry, which
// asks for nothing.
std::string_view OutputOf(GaugeUsage usage) {
    return Pick(usage, {"", R::PlayMove_GaugeUsage_None, R::PlayMove_GaugeUsage_Quarter, R::PlayMove_GaugeUsage_Half,
                        R::PlayMove_GaugeUsage_ThreeQuarters, R::PlayMove_GaugeUsage_All});
}

std::string_view OutputOf(HitConfirmType type) {
    return Pick(type, {R::PlayMove_HitConfirmType_Hit, R::PlayMove_HitConfirmType_Throw});
}

std::string_view OutputOf(HitType type) {
    return Pick(type, {R::PlayMove_HitType_HighLow, R::PlayMove_HitType_Low, R::PlayMove_HitType_Overhead,
                       R::PlayMove_HitType_Launcher, R::PlayMove_HitType_HighKnockdown,
                       R::PlayMove_HitType_MidKnockdown, R::PlayMove_HitType_KnockBack, R::PlayMove_HitType_Sweep});
}

// The first entry is blank, and a distance numbered 6 or higher gives an empty name as well.
std::string_view OutputOf(CharacterDistance distance) {
    return Pick(distance, {"", R::PlayMove_PreferableDistance_VeryClose, R::PlayMove_PreferableDistance_Close,
                           R::PlayMove_PreferableDistance_Mid, R::PlayMove_PreferableDistance_Far,
                           R::PlayMove_PreferableDistance_VeryFar});
}

// Startup and recovery share the type `FrameSpeed`, so an overload of `OutputOf` could not tell
// them apart; hence the two separate names.
std::string_view StartupOutputOf(FrameSpeed speed) {
    return Pick(speed,
                {"", R::PlayMove_StartupSpeed_VerySlow, R::PlayMove_StartupSpeed_Slow, R::PlayMove_StartupSpeed_Normal,
                 R::PlayMove_StartupSpeed_Fast, R::PlayMove_StartupSpeed_VeryFast});
}

std::string_view RecoveryOutputOf(FrameSpeed speed) {
    return Pick(speed,
                {"", R::PlayMove_RecoverySpeed_VerySlow, R::PlayMove_RecoverySpeed_Slow,
                 R::PlayMove_RecoverySpeed_Normal, R::PlayMove_RecoverySpeed_Fast, R::PlayMove_RecoverySpeed_VeryFast});
}

std::vector<std::string_view> MoveFilterOutputs(const AIReactionParameters& filters) {
    // Pairs each switch with the outputs it turns on, built once at the first call. The attack
    // speed switch appears twice because it governs both startup and recovery.
    static const std::pair<bool AIReactionParameters::*, std::vector<std::string_view>> groups[] = {
        {&AIReactionParameters::enableAttackTypeFilter, OutputsOf<AttackType>()},
        {&AIReactionParameters::enableDamageFilter, OutputsOf<AIDamage>()},
        {&AIReactionParameters::enableGaugeFilter, OutputsOf<GaugeUsage>()},
        {&AIReactionParameters::enableHitConfirmTypeFilter, OutputsOf<HitConfirmType>()},
        {&AIReactionParameters::enableAttackSpeedFilter, OutputsOf(StartupOutputOf)},
        {&AIReactionParameters::enableAttackSpeedFilter, OutputsOf(RecoveryOutputOf)},
        {&AIReactionParameters::enableHitTypeFilter, OutputsOf<HitType>()},
        {&AIReactionParameters::enableDistanceFilter, OutputsOf<CharacterDistance>()},
    };
    std::vector<std::string_view> outputs;
    for (const auto& [isEnabled, group] : groups) {
        // Groups are appended in table order, and a disabled one adds nothing. With all switches
        // off the result is empty.
        if (filters.*isEnabled) outputs.insert(outputs.end(), group.begin(), group.end());
    }
    return outputs;
}

std::vector<std::string_view> AllOutputs() {
    std::vector<std::string_view> outputs;
    // Only the attack speed filter is switched on explicitly. The others keep their default
    // values, so a changed default also changes this list.
    for (const auto& group :
         {OutputsOf<AIReactionType>(), OutputsOf<AIBehavior>(), MoveFilterOutputs({.enableAttackSpeedFilter = true})}) {
        outputs.insert(outputs.end(), group.begin(), group.end());
    }
    return outputs;
}

// A move with wanted properties stands for those alone. If attack type and damage are set and the
// rest is open, the result is two names and no random attack.
std::vector<std::string_view> AIReaction::Outputs() const {
    std::vector<std::string_view> outputs;
    if (reactionType == AIReactionType::PlayMove) outputs = WantedProperties(moveClassification, moveDamage);
    // Must come before the test for emptiness below, since blank entries would count as wishes.
    std::erase(outputs, "");
    const std::string_view plain =
        reactionType == AIReactionType::ChangeBehavior ? OutputOf(behavior) : OutputOf(reactionType);
    // The fallback for a move without wishes, and the normal way for each other reaction. If there
    // is no plain name either, the result stays empty.
    if (outputs.empty() && !plain.empty()) outputs.push_back(plain);
    return outputs;
}
