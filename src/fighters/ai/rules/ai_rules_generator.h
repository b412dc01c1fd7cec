/// The quick way to a rule asset: a few switches and frequencies that stand for whole sets of rules.
/// A frequency or accuracy is a desirability by number, from 0 (the worst option) to 6 (the best).
#pragma once

#include "fighters/ai/rules/ai_rule.h"

struct AIRulesGenerator {
    using Rules = std::vector<std::string>;

    CharacterDistance preferableCombatDistance = CharacterDistance::Any;
    /// This and jumpBlockAccuracy are kept with the record; no rule uses them.
    AIDesirability attacksAtPreferableDistance = AIDesirability::VeryDesirable;
    bool autoMove = false;
    bool restOnLocation = true;
    int moveFrequency = 4;
    bool autoJump = false;
    int jumpBackFrequency = 1;
    int jumpStraightFrequency = 2;
    int jumpForwardFrequency = 3;
    bool autoBlock = false;
    /// A guard is not wanted against the hits that it cannot stop.
    bool obeyHitType = true;
    int standBlockAccuracy = 6;
    int crouchBlockAccuracy = 6;
    int jumpBlockAccuracy = 0;
    bool autoAttack = false;
    /// Attacks go by each move's own distance, not by the combat distance.
    bool obeyPreferableDistances = false;
    int attackFrequency = 5;
    bool debugToggle = false;
    KORDO_FIELDS(preferableCombatDistance, attacksAtPreferableDistance, autoMove, restOnLocation, moveFrequency,
                 autoJump, jumpBackFrequency, jumpStraightFrequency, jumpForwardFrequency, autoBlock, obeyHitType,
                 standBlockAccuracy, crouchBlockAccuracy, jumpBlockAccuracy, autoAttack, obeyPreferableDistances,
                 attackFrequency, debugToggle)

    Rules GenerateRules() const;
    Rules ToDebugInformation() const { return AIRule::ForDisplay(GenerateRules()); }

    static AIDesirability GetDesirabilityValue(int value);
    /// The highest level whose default score the value reaches.
    static AIDesirability GetDesirabilityValue(float value);

    static Rules& addDistanceReaction(Rules& fuzzyRules, CharacterDistance distance, std::string_view reaction,
                                      int frequency);
    /// A rule for each distance. Desirability grows with distance by `multiplier`, with a dip at the preferable one;
    /// a parabola has its peak there instead.
    static Rules& addSystematicRules(Rules& fuzzyRules, CharacterDistance preferableDistance, std::string_view reaction,
                                     int multiplier, int frequencyVariant, bool parabola = false);
    static Rules& addBlockReaction(Rules& fuzzyRules, CurrentFrameData frameData1, CurrentFrameData frameData2,
                                   std::string_view reaction, int frequency, bool obeyHitType);
    static Rules& addBlockReaction(Rules& fuzzyRules, CurrentFrameData frameData1, std::string_view reaction,
                                   int frequency);

private:
    void AddMovementRules(Rules& rules) const;
    void AddAttackRules(Rules& rules) const;
    void AddBlockRules(Rules& rules) const;
};
