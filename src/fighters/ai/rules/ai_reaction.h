/// What a rule makes desirable, and the names of the ratings that rules conclude on.
#pragma once

#include <span>

#include "core/config/ai_options.h"
#include "core/fight/button_press.h"
#include "fighters/ai/rules/ai_condition.h"

// The Ref member below needs no more than the name. Code that looks inside a move includes
// moves/move_info.h itself, as simulated_inputs.cpp does.
class MoveInfo;

// SimulatedInputs keeps its button steps in a map under these values, and a value without an entry
// there yields no steps at all. A new member that the fighter should act out needs an entry there,
// besides a rating from OutputOf.
KORDO_ENUM(AIReactionType, Idle, MoveForward, MoveBack, Crouch, JumpStraight, JumpForward, JumpBack, CrouchBlock,
           StandBlock, JumpBlock, PlayMove, ChangeBehavior);

// AIRule::ReactionToStrings asks each reaction for its outputs and writes one conclusion per
// output, all with the same desirability. A PlayMove reaction that yields three ratings therefore
// ends as three separate rules under one condition, not as one rule that demands all three at
// once.
struct AIReaction {
    AIReactionType reactionType = AIReactionType::Idle;
    /// The kind of move that PlayMove wants. Each property that is given is rated on its own.
    MoveClassification moveClassification;
    AIDamage moveDamage = AIDamage::Any;
    /// These two are kept with the record; no rule text uses them.
    Ref<MoveInfo> specificMove;
    ButtonPress buttonPress = ButtonPress::Foward;
    AIBehavior behavior = AIBehavior::Aggressive;
    // The name of this value becomes the label after IS, as in "002_Idle IS NotBad".
    AIDesirability desirability = AIDesirability::NotBad;
    KORDO_FIELDS(reactionType, moveClassification, moveDamage, specificMove, buttonPress, behavior, desirability)

    /// The ratings that it concludes on.
    std::vector<std::string_view> Outputs() const;

    // These texts are the variables that stand before IS in a rule, so the rules and whatever
    // evaluates them must agree on the exact spelling. The identifier may differ from the text, as
    // JumpBackward does from "003_JumpBack". All are literals, so a string_view of one stays valid
    // for the whole run.
    static constexpr std::string_view Crouch = "000_Crouch";
    static constexpr std::string_view CrouchBlock = "001_CrouchBlock";
    static constexpr std::string_view Idle = "002_Idle";
    static constexpr std::string_view JumpBackward = "003_JumpBack";
    static constexpr std::string_view JumpBlock = "004_JumpBlock";
    static constexpr std::string_view JumpForward = "005_JumpForward";
    static constexpr std::string_view JumpStraight = "006_JumpStraight";
    static constexpr std::string_view MoveForward = "007_MoveForward";
    // The generator passes this with a multiplier of -1, so the wish to step back grows as the
    // distance shrinks, the reverse of MoveForward.
    static constexpr std::string_view MoveBackward = "008_MoveBack";
    // addBlockReaction compares its reaction with this text and with CrouchBlock to choose which
    // hit types to rule out. Another reaction gets no test of the hit type.
    static constexpr std::string_view StandBlock = "009_StandBlock";
    static constexpr std::string_view PlayMove_AttackType_AntiAir = "010_PlayMove_AttackType_AntiAir";
    static constexpr std::string_view PlayMove_AttackType_BackLauncher = "011_PlayMove_AttackType_BackLauncher";
    static constexpr std::string_view PlayMove_AttackType_Dive = "012_PlayMove_AttackType_Dive";
    static constexpr std::string_view PlayMove_AttackType_ForwardLauncher = "013_PlayMove_AttackType_ForwardLauncher";
    static constexpr std::string_view PlayMove_AttackType_Neutral = "014_PlayMove_AttackType_Neutral";
    static constexpr std::string_view PlayMove_AttackType_NormalAttack = "015_PlayMove_AttackType_NormalAttack";
    static constexpr std::string_view PlayMove_AttackType_Projectile = "016_PlayMove_AttackType_Projectile";
    static constexpr std::string_view PlayMove_Damage_VeryWeak = "020_PlayMove_AIDamage_VeryWeak";
    static constexpr std::string_view PlayMove_Damage_Weak = "021_PlayMove_AIDamage_Weak";
    static constexpr std::string_view PlayMove_Damage_Medium = "022_PlayMove_AIDamage_Medium";
    static constexpr std::string_view PlayMove_Damage_Strong = "023_PlayMove_AIDamage_Strong";
    static constexpr std::string_view PlayMove_Damage_VeryStrong = "024_PlayMove_AIDamage_VeryStrong";
    static constexpr std::string_view PlayMove_HitType_HighKnockdown = "030_PlayMove_HitType_HighKnockdown";
    static constexpr std::string_view PlayMove_HitType_HighLow = "031_PlayMove_HitType_Mid";
    static constexpr std::string_view PlayMove_HitType_KnockBack = "032_PlayMove_HitType_KnockBack";
    static constexpr std::string_view PlayMove_HitType_Launcher = "033_PlayMove_HitType_Launcher";
    static constexpr std::string_view PlayMove_HitType_Low = "034_PlayMove_HitType_Low";
    static constexpr std::string_view PlayMove_HitType_MidKnockdown = "035_PlayMove_HitType_MidKnockdown";
    static constexpr std::string_view PlayMove_HitType_Overhead = "036_PlayMove_HitType_Overhead";
    static constexpr std::string_view PlayMove_HitType_Sweep = "037_PlayMove_HitType_Sweep";
    static constexpr std::string_view PlayMove_StartupSpeed_VeryFast = "040_PlayMove_StartupSpeed_VeryFast";
    static constexpr std::string_view PlayMove_StartupSpeed_Fast = "041_PlayMove_StartupSpeed_Fast";
    static constexpr std::string_view PlayMove_StartupSpeed_Normal = "042_PlayMove_StartupSpeed_Normal";
    static constexpr std::string_view PlayMove_StartupSpeed_Slow = "043_PlayMove_StartupSpeed_Slow";
    static constexpr std::string_view PlayMove_StartupSpeed_VerySlow = "044_PlayMove_StartupSpeed_VerySlow";
    // Startup and recovery are rated apart, so one move can be VeryFast in the first and Slow in
    // the second.
    static constexpr std::string_view PlayMove_RecoverySpeed_VeryFast = "050_PlayMove_RecoverySpeed_VeryFast";
    static constexpr std::string_view PlayMove_RecoverySpeed_Fast = "051_PlayMove_RecoverySpeed_Fast";
    static constexpr std::string_view PlayMove_RecoverySpeed_Normal = "052_PlayMove_RecoverySpeed_Normal";
    static constexpr std::string_view PlayMove_RecoverySpeed_Slow = "053_PlayMove_RecoverySpeed_Slow";
    static constexpr std::string_view PlayMove_RecoverySpeed_VerySlow = "054_PlayMove_RecoverySpeed_VerySlow";
    static constexpr std::string_view PlayMove_HitConfirmType_Hit = "060_PlayMove_HitConfirmType_Hit";
    static constexpr std::string_view PlayMove_HitConfirmType_Throw = "061_PlayMove_HitConfirmType_Throw";
    // The numbers follow the alphabet, not the amount: None is 072, between Half and Quarter.
    static constexpr std::string_view PlayMove_GaugeUsage_All = "070_PlayMove_GaugeUsage_All";
    static constexpr std::string_view PlayMove_GaugeUsage_Half = "071_PlayMove_GaugeUsage_Half";
    static constexpr std::string_view PlayMove_GaugeUsage_None = "072_PlayMove_GaugeUsage_None";
    static constexpr std::string_view PlayMove_GaugeUsage_Quarter = "073_PlayMove_GaugeUsage_Quarter";
    static constexpr std::string_view PlayMove_GaugeUsage_ThreeQuarters = "074_PlayMove_GaugeUsage_ThreeQuarters";
    // These rate moves by the distance they are made for, while AICondition::Distance_Self tests
    // the distance at hand. AddAttackRules ties the two together: with attackFrequency 5 and a
    // distance of Mid, moves for Mid get 5, those for Close or Far 4, and those for VeryClose or
    // VeryFar 3.
    static constexpr std::string_view PlayMove_PreferableDistance_VeryClose =
        "080_PlayMove_CharacterDistance_VeryClose";
    static constexpr std::string_view PlayMove_PreferableDistance_Close = "081_PlayMove_CharacterDistance_Close";
    static constexpr std::string_view PlayMove_PreferableDistance_Mid = "082_PlayMove_CharacterDistance_Mid";
    static constexpr std::string_view PlayMove_PreferableDistance_Far = "083_PlayMove_CharacterDistance_Far";
    static constexpr std::string_view PlayMove_PreferableDistance_VeryFar = "084_PlayMove_CharacterDistance_VeryFar";
    static constexpr std::string_view PlayMove_RandomAttack = "090_PlayMove_Random";
    static constexpr std::string_view ChangeBehaviour_Aggressive = "A00_ChangeBehavior_Aggressive";
    static constexpr std::string_view ChangeBehaviour_Any = "A01_ChangeBehavior_Any";
    static constexpr std::string_view ChangeBehaviour_Balanced = "A02_ChangeBehavior_Balanced";
    static constexpr std::string_view ChangeBehaviour_Defensive = "A03_ChangeBehavior_Defensive";
    static constexpr std::string_view ChangeBehaviour_VeryAggressive = "A04_ChangeBehavior_VeryAggressive";
    static constexpr std::string_view ChangeBehaviour_VeryDefensive = "A105_ChangeBehavior_VeryDefensive";
};

/// The rating that stands for a value; empty where none does. PlayMove stands for the random attack.
std::string_view OutputOf(AIReactionType type);
std::string_view OutputOf(AIBehavior behavior);
std::string_view OutputOf(AttackType type);
std::string_view OutputOf(AIDamage damage);
std::string_view OutputOf(GaugeUsage usage);
std::string_view OutputOf(HitConfirmType type);
std::string_view OutputOf(HitType type);
std::string_view OutputOf(CharacterDistance distance);
// Startup and recovery share the type FrameSpeed, which overloads could not tell apart, so each
// has a name of its own. OutputsOf has to be given one of the two for FrameSpeed, since no
// OutputOf takes it.
std::string_view StartupOutputOf(FrameSpeed speed);
std::string_view RecoveryOutputOf(FrameSpeed speed);

/// The ratings of all members of an enumeration.
template <NamedEnum E>
std::vector<std::string_view> OutputsOf(std::string_view (*outputOf)(E) = OutputOf) {
    std::vector<std::string_view> outputs;
    for (const E value : EnumValues<E>()) {
        // A member without a rating gives an empty text, which would otherwise end up as an output
        // without a name. The function is called twice for a value that is kept, so it must answer
        // the same both times.
        if (!outputOf(value).empty()) outputs.push_back(outputOf(value));
    }
    return outputs;
}

/// The ratings of the move properties whose filters are switched on.
std::vector<std::string_view> MoveFilterOutputs(const AIReactionParameters& filters);
std::vector<std::string_view> AllOutputs();
