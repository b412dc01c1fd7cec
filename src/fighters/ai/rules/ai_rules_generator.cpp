/*
 * Writes rule texts from the switches and frequencies of AIRulesGenerator. GenerateRules collects
 * them in one list: movement and jumps first, then attacks, then blocks. Each group picks a
 * condition, such as a distance or a phase of the opponent's attack, and passes it with a rating
 * and a number to AddRule, which clamps the number to a desirability and appends the text. Each
 * rule is complete in itself, so one group can be switched off without touching the others.
 */
#include "fighters/ai/rules/ai_rules_generator.h"

#include <algorithm>

#include "core/config/ai_definitions.h"

namespace {

using Rules = AIRulesGenerator::Rules;

constexpr CharacterDistance Distances[] = {CharacterDistance::VeryClose, CharacterDistance::Close,
                                           CharacterDistance::Mid, CharacterDistance::Far, CharacterDistance::VeryFar};

Rules& AddRule(Rules& rules, const std::string& condition, std::string_view reaction, int frequency) {
    rules.push_back(AIRule::Rule_IF + condition + AIRule::Rule_THEN +
                    AIRule::Is(reaction, Name(AIRulesGenerator::GetDesirabilityValue(frequency))));
    return rules;
}

// Each rule needs an IF part; this test serves where the reaction should not depend on the
// distance.
void AddWhileAlive(Rules& rules, std::string_view reaction, int frequency) {
    AddRule(rules, AIRule::Is(AICondition::Health_Self, Name(HealthStatus::Dead), true), reaction, frequency);
}

/// `bands` is how many distances lie between this one and the preferable one; negative when it is nearer.
int SystematicValue(int bands, int multiplier, int frequency, bool parabola) {
    // Five distances are at most four apart, so the index stays within the table. With frequency
    // 4, multiplier 1 and Mid preferred, the distances from VeryClose to VeryFar get 2, 3, 1, 5,
    // 6; multiplier -1 gives 6, 5, 1, 3, 2. A parabola with frequency 5 gives 3, 4, 5, 4, 3.
    // Results outside the scale are left to the clamp in GetDesirabilityValue.
    constexpr int Steps[] = {0, 1, 2, 3, 5};
    constexpr int Dip = 3;
    if (bands == 0) return parabola ? frequency : frequency - Dip;
    return frequency + Steps[std::abs(bands)] * (bands < 0 || parabola ? -multiplier : multiplier);
}

// Ends in AND, as NeitherOf does, so another test has to follow.
std::string OpponentAttacks() {
    return AIRule::Is(AICondition::Attacking_Opponent, Name(AIBoolean::TRUE)) + AIRule::Rule_AND;
}

std::string InPhase(CurrentFrameData phase) {
    return AIRule::Is(AICondition::Attacking_FrameData_Opponent, Name(phase));
}

std::string NeitherOf(HitType one, HitType other) {
    const auto isNot = [](HitType type) {
        return AIRule::Is(AICondition::Attacking_HitType_Opponent, Name(type), true);
    };
    return AIRule::Group(isNot(one) + AIRule::Rule_AND + isNot(other)) + AIRule::Rule_AND;
}

}  // namespace

AIDesirability AIRulesGenerator::GetDesirabilityValue(int value) {
    return static_cast<AIDesirability>(std::clamp(value, 0, static_cast<int>(AIDesirability::TheBestOption)));
}

// The search finds the first score above the value, and the one before it is the level reached;
// the scores must ascend for this. With scores of 0, 10 and 20, a value of 10 gives 2 - 1 = 1, and
// a value of -5 gives 0 - 1 = -1, which the clamp lifts to 0.
AIDesirability AIRulesGenerator::GetDesirabilityValue(float value) {
    const auto scores = DesirabilityDefinitions().Scores();
    return GetDesirabilityValue(
        static_cast<int>(std::upper_bound(scores.begin(), scores.end(), value) - scores.begin()) - 1);
}

Rules& AIRulesGenerator::addDistanceReaction(Rules& fuzzyRules, CharacterDistance distance, std::string_view reaction,
                                             int frequency) {
    return AddRule(fuzzyRules, AIRule::Is(AICondition::Distance_Self, Name(distance)), reaction, frequency);
}

Rules& AIRulesGenerator::addSystematicRules(Rules& fuzzyRules, CharacterDistance preferableDistance,
                                            std::string_view reaction, int multiplier, int frequencyVariant,
                                            bool parabola) {
    // Zero leaves the whole set out, whereas addDistanceReaction with 0 writes a rule that rates
    // the reaction worst.
    if (frequencyVariant == 0) return fuzzyRules;
    for (const CharacterDistance distance : Distances) {
        // Relies on CharacterDistance being numbered from near to far without gaps. Where the
        // preferable distance has no label, the result is not used and each distance gets 0.
        const int bands = static_cast<int>(distance) - static_cast<int>(preferableDistance);
        const int value =
            IsLabelled(preferableDistance) ? SystematicValue(bands, multiplier, frequencyVariant, parabola) : 0;
        addDistanceReaction(fuzzyRules, distance, reaction, value);
    }
    return fuzzyRules;
}

Rules& AIRulesGenerator::addBlockReaction(Rules& fuzzyRules, CurrentFrameData frameData1, CurrentFrameData frameData2,
                                          std::string_view reaction, int frequency, bool obeyHitType) {
    std::string condition = OpponentAttacks();
    if (obeyHitType && reaction == AIReaction::StandBlock) condition += NeitherOf(HitType::Low, HitType::Sweep);
    if (obeyHitType && reaction == AIReaction::CrouchBlock)
        condition += NeitherOf(HitType::Overhead, HitType::HighKnockdown);
    // The parentheses make the tests before them apply to both phases, not just to the first.
    condition += AIRule::Group(InPhase(frameData1) + AIRule::Rule_OR + InPhase(frameData2));
    return AddRule(fuzzyRules, condition, reaction, frequency);
}

Rules& AIRulesGenerator::addBlockReaction(Rules& fuzzyRules, CurrentFrameData frameData1, std::string_view reaction,
                                          int frequency) {
    return AddRule(fuzzyRules, OpponentAttacks() + InPhase(frameData1), reaction, frequency);
}

Rules AIRulesGenerator::GenerateRules() const {
    Rules rules;
    AddMovementRules(rules);
    if (autoAttack) AddAttackRules(rules);
    if (autoBlock) AddBlockRules(rules);
    return rules;
}

void AIRulesGenerator::AddMovementRules(Rules& rules) const {
    const CharacterDistance distance = preferableCombatDistance;
    if (autoMove) {
        // SystematicValue rates walking 3 lower at the preferable distance, so with the default
        // frequency Idle stands at 4 there against 1 for either direction.
        if (restOnLocation) addDistanceReaction(rules, distance, AIReaction::Idle, moveFrequency);
        addSystematicRules(rules, distance, AIReaction::MoveForward, 1, moveFrequency);
        addSystematicRules(rules, distance, AIReaction::MoveBackward, -1, moveFrequency);
    }
    if (autoJump && autoMove) {
        addDistanceReaction(rules, distance, AIReaction::JumpStraight, jumpStraightFrequency);
        addSystematicRules(rules, distance, AIReaction::JumpForward, 1, jumpForwardFrequency);
        addSystematicRules(rules, distance, AIReaction::JumpBackward, -1, jumpBackFrequency);
    } else if (autoJump) {
        // AddWhileAlive writes a rule for 0 as well, hence the tests here.
        if (jumpStraightFrequency > 0) AddWhileAlive(rules, AIReaction::JumpStraight, jumpStraightFrequency);
        if (jumpBackFrequency > 0) AddWhileAlive(rules, AIReaction::JumpBackward, jumpBackFrequency);
        if (jumpForwardFrequency > 0) AddWhileAlive(rules, AIReaction::JumpForward, jumpForwardFrequency);
    }
}

void AIRulesGenerator::AddAttackRules(Rules& rules) const {
    if (obeyPreferableDistances) {
        for (const CharacterDistance distance : Distances)
            addSystematicRules(rules, distance, OutputOf(distance), 1, attackFrequency, true);
    } else if (autoMove) {
        addSystematicRules(rules, preferableCombatDistance, AIReaction::PlayMove_RandomAttack, 1, attackFrequency,
                           true);
    } else {
        AddWhileAlive(rules, AIReaction::PlayMove_RandomAttack, attackFrequency);
    }
}

void AIRulesGenerator::AddBlockRules(Rules& rules) const {
    using Phase = CurrentFrameData;
    addBlockReaction(rules, Phase::StartupFrames, Phase::ActiveFrames, AIReaction::StandBlock, standBlockAccuracy,
                     obeyHitType);
    addBlockReaction(rules, Phase::StartupFrames, Phase::ActiveFrames, AIReaction::CrouchBlock, crouchBlockAccuracy,
                     obeyHitType);
    // The 0 is a real conclusion: both guards are rated worst while the opponent recovers.
    addBlockReaction(rules, Phase::RecoveryFrames, AIReaction::StandBlock, 0);
    addBlockReaction(rules, Phase::RecoveryFrames, AIReaction::CrouchBlock, 0);
}
