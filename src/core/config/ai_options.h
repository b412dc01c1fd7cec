/// How the computer opponent is set up: its engine, its difficulty levels and its habits.
#pragma once

#include <memory>
#include <vector>

#include "core/fight/conditions.h"
#include "platform/base/enum.h"
#include "platform/content/asset.h"

class AIInfo;

KORDO_ENUM(AIEngine, RandomAI, FuzzyAI);
/// The levels from Stand on are the training dummy's.
KORDO_ENUM(AIDifficultyLevel, VeryEasy, Easy, Normal, Hard, VeryHard, Impossible, Stand, StandBlock, Crouch,
           CrouchBlock, Jump);
// Stand to Jump take the seventh to the eleventh place here, just as in AIDifficultyLevel, and a
// value inserted before Stand in one list alone would end that match.
KORDO_ENUM(AIBehavior, Any, VeryDefensive, Defensive, Balanced, Aggressive, VeryAggressive, Stand, StandBlock, Crouch,
           CrouchBlock, Jump);
KORDO_ENUM(AIAttackDesirabilityCalculation, Average, ClampedSum, Max, Min);
// Runs from worst to best, so a new step belongs at its rank and not at the end.
KORDO_ENUM(AIDesirability, TheWorstOption, VeryUndesirable, Undesirable, NotBad, Desirable, VeryDesirable,
           TheBestOption);

/// Each value replaces the rule asset's own where its override switch is on.
struct AIDifficultySettings {
    AIDifficultyLevel difficultyLevel = AIDifficultyLevel::VeryEasy;
    // The switch tells a value that is not set from a real zero: while it is off, the 0 below does
    // not ask for decisions without a pause, and the rule asset's own time stays in force.
    bool overrideTimeBetweenDecisions = false;
    float timeBetweenDecisions = 0;
    bool overrideTimeBetweenActions = false;
    // The five overridable values start as they do in AIAdvancedOptions (0, 0.05, 0.5, 0.9 and 1),
    // so a changed default there needs the same change here to keep them equal.
    float timeBetweenActions = 0.05f;
    bool overrideAggressiveness = false;
    float aggressiveness = 0.5f;
    bool overrideRuleCompliance = false;
    float ruleCompliance = 0.9f;
    bool overrideComboEfficiency = false;
    float comboEfficiency = 1;
    // Has no override switch, unlike the five values above.
    AIBehavior startupBehavior = AIBehavior::Any;

    KORDO_FIELDS(difficultyLevel, overrideTimeBetweenDecisions, timeBetweenDecisions, overrideTimeBetweenActions,
                 timeBetweenActions, overrideAggressiveness, aggressiveness, overrideRuleCompliance, ruleCompliance,
                 overrideComboEfficiency, comboEfficiency, startupBehavior)
};

/// What the random opponent does within one band of distance.
struct AIDistanceBehaviour {
    CharacterDistance characterDistance = CharacterDistance::Any;
    // Whole numbers, by default the full span from 0 to 100, whereas DistanceDefinitions keeps its
    // bands as fractions such as 0.25.
    int proximityRangeBegins = 0;
    int proximityRangeEnds = 100;
    // The five probabilities are separate chances and not shares of one whole: at their defaults
    // they add up to 2.5.
    float movingForwardProbability = 0.5f;
    float movingBackProbability = 0.5f;
    float jumpingProbability = 0.5f;
    float crouchProbability = 0.5f;
    float attackProbability = 0.5f;

    KORDO_FIELDS(characterDistance, proximityRangeBegins, proximityRangeEnds, movingForwardProbability,
                 movingBackProbability, jumpingProbability, crouchProbability, attackProbability)
};

struct AIOptions {
    AIEngine engine = AIEngine::RandomAI;
    bool attackWhenEnemyIsDown = false;
    bool moveWhenEnemyIsDown = false;
    float inputFrequency = 0.3f;
    bool behaviourToggle = false;
    std::vector<AIDistanceBehaviour> distanceBehaviour;
    bool multiCoreSupport = true;
    bool persistentBehavior = false;
    bool difficultyToggle = false;
    // Refs and not plain records, so that selectedDifficulty can share an entry of this list and
    // see later edits to it.
    std::vector<Ref<AIDifficultySettings>> difficultySettings;
    AIDifficultyLevel selectedDifficultyLevel = AIDifficultyLevel::Normal;
    // Null in a fresh record, although the level above already says Normal; assigning one of the
    // two does not update the other.
    Ref<AIDifficultySettings> selectedDifficulty;

    KORDO_FIELDS(engine, attackWhenEnemyIsDown, moveWhenEnemyIsDown, inputFrequency, behaviourToggle, distanceBehaviour,
                 multiCoreSupport, persistentBehavior, difficultyToggle, difficultySettings, selectedDifficultyLevel,
                 selectedDifficulty)
};

struct AIReactionParameters {
    bool attackWhenEnemyIsDown = false;
    bool attackWhenEnemyIsBlocking = true;
    bool stopBlockingWhenEnemyIsStunned = true;
    bool inputWhenDown = false;
    bool inputWhenBlocking = true;
    bool inputWhenStunned = true;
    bool enableAttackTypeFilter = true;
    bool enableGaugeFilter = true;
    bool enableDistanceFilter = true;
    bool enableDamageFilter = true;
    bool enableHitConfirmTypeFilter = true;
    // The one filter of the seven that starts switched off.
    bool enableAttackSpeedFilter = false;
    bool enableHitTypeFilter = true;

    KORDO_FIELDS(attackWhenEnemyIsDown, attackWhenEnemyIsBlocking, stopBlockingWhenEnemyIsStunned, inputWhenDown,
                 inputWhenBlocking, inputWhenStunned, enableAttackTypeFilter, enableGaugeFilter, enableDistanceFilter,
                 enableDamageFilter, enableHitConfirmTypeFilter, enableAttackSpeedFilter, enableHitTypeFilter)
};

struct AIAdvancedOptions {
    float timeBetweenDecisions = 0;
    float timeBetweenActions = 0.05f;
    float aggressiveness = 0.5f;
    float ruleCompliance = 0.9f;
    float comboEfficiency = 1;
    float movementDuration = 0.1f;
    int buttonSequenceInterval = 1;
    AIAttackDesirabilityCalculation attackDesirabilityCalculation = AIAttackDesirabilityCalculation::Max;
    // The lowest of the seven steps, so an option left at it does not rank above another.
    AIDesirability defaultDesirability = AIDesirability::TheWorstOption;
    bool playRandomMoves = false;
    AIReactionParameters reactionParameters;

    KORDO_FIELDS(timeBetweenDecisions, timeBetweenActions, aggressiveness, ruleCompliance, comboEfficiency,
                 movementDuration, buttonSequenceInterval, attackDesirabilityCalculation, defaultDesirability,
                 playRandomMoves, reactionParameters)
};

/// One of a character's rule assets, with the behaviour that it stands for.
struct AIInstructionsSet {
    // Null until a rule asset is assigned, while the behaviour below already holds Any, so an
    // entry can exist without rules.
    Ref<AIInfo> aiInfo;
    AIBehavior behavior = AIBehavior::Any;
    KORDO_FIELDS(aiInfo, behavior)
};
