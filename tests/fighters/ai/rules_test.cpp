/*
 * Checks how AI records turn into fuzzy rule texts, and those texts into an inference system. An
 * AIRule writes its conditions and reactions as "IF ... THEN ..." strings, AIRulesGenerator
 * produces further strings from a few preferences, and AIInfo builds the system that has to
 * understand the labels in them. The expected texts are compared character by character, so
 * doubled spaces count too.
 */
#include <gmock/gmock.h>

#include "fighters/ai/ai_info.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Opponent = TargetCharacter::Opponent;

AIRule RuleOf(std::vector<AICondition> conditions, std::vector<AIReaction> reactions = {{}}) {
    // All conditions land in one group, whose members are joined with AND. Without a second
    // argument the rule gets one default reaction, not an empty list.
    return {"Test", {{.conditions = std::move(conditions)}}, std::move(reactions)};
}

std::vector<std::string> Conclusions(const std::vector<std::string>& rules, std::string_view output) {
    std::vector<std::string> labels;
    for (const std::string& rule : rules) {
        // The grade is the last word of a rule text: "... THEN 008_MoveBack IS Desirable" yields
        // "Desirable". The order of the rules is kept, which lets the callers compare grades by
        // position.
        if (Contains(rule, output)) labels.push_back(Split(rule, ' ').back());
    }
    return labels;
}

TEST(AIRules, RecordsBecomeRuleTexts) {
    const AICondition close{.targetCharacter = Opponent,
                            .conditionType = AIConditionType::Distance,
                            .playerDistance = CharacterDistance::Close};
    const AICondition attacking{.targetCharacter = Opponent, .conditionType = AIConditionType::Attacking};
    EXPECT_THAT(
        RuleOf({close, attacking},
               {{.reactionType = AIReactionType::MoveBack, .desirability = AIDesirability::Desirable}})
            .ToRules(),
        ElementsAre(
            "IF  (023_Distance_Opponent IS Close AND 001_AttackingOpponent IS TRUE)  THEN 008_MoveBack IS Desirable"));
    EXPECT_EQ(
        RuleOf({{.boolean = AIBoolean::FALSE, .conditionType = AIConditionType::HealthStatus}}).ConditionToString(),
        "IF  (028_HealthStatus_Self IS  NOT Healthy)  THEN ");
    // A reaction without a stated desirability is graded NotBad.
    EXPECT_THAT(RuleOf({close}, {{.reactionType = AIReactionType::PlayMove}}).ReactionToStrings(),
                ElementsAre("090_PlayMove_Random IS NotBad"));

    // Three ways to end up with no text at all: the only condition is disabled, the distance is
    // Any and so restricts nothing, or the reaction changes the behaviour instead of grading an
    // action.
    EXPECT_THAT(RuleOf({{.enabled = false}}).ToRules(), IsEmpty());
    EXPECT_THAT(
        RuleOf({{.conditionType = AIConditionType::Distance, .playerDistance = CharacterDistance::Any}}).ToRules(),
        IsEmpty());
    EXPECT_THAT(
        RuleOf({close}, {{.reactionType = AIReactionType::ChangeBehavior, .behavior = AIBehavior::Stand}}).ToRules(),
        IsEmpty());
}

TEST(AIRules, TheGeneratorGradesByDistance) {
    EXPECT_THAT(AIRulesGenerator().GenerateRules(), IsEmpty());
    AIRulesGenerator generator{
        .preferableCombatDistance = CharacterDistance::Mid, .autoMove = true, .autoBlock = true, .autoAttack = true};
    const std::vector<std::string> rules = generator.GenerateRules();
    // The third of the five grades belongs to the preferred distance, Mid. There a step either way
    // is VeryUndesirable while an attack is at its best. The grades for moving backward are those
    // for moving forward in reverse order.
    EXPECT_THAT(Conclusions(rules, AIReaction::MoveForward),
                ElementsAre("Undesirable", "NotBad", "VeryUndesirable", "VeryDesirable", "TheBestOption"));
    EXPECT_THAT(Conclusions(rules, AIReaction::MoveBackward),
                ElementsAre("TheBestOption", "VeryDesirable", "VeryUndesirable", "NotBad", "Undesirable"));
    EXPECT_THAT(Conclusions(rules, AIReaction::PlayMove_RandomAttack),
                ElementsAre("NotBad", "Desirable", "VeryDesirable", "Desirable", "NotBad"));
    // Standing does not stop low hits or sweeps, so the rule for the standing block excludes both.
    // It applies during the startup and the active frames of the attack.
    EXPECT_THAT(rules,
                testing::Contains(
                    "IF 001_AttackingOpponent IS TRUE AND  (009_Attacking_HitType_Opponent IS  NOT Low AND "
                    "009_Attacking_HitType_Opponent IS  NOT Sweep)  AND  (017_Attacking_CurrentFrameData_Opponent IS "
                    "StartupFrames OR "
                    "017_Attacking_CurrentFrameData_Opponent IS ActiveFrames)  THEN 009_StandBlock IS TheBestOption"));
}

TEST(AIRules, TheSystemKeepsItsOddScalesAndNumbersItsRules) {
    AIInfo info;
    const AIReaction twoProperties{.reactionType = AIReactionType::PlayMove,
                                   .moveClassification = {.startupSpeed = FrameSpeed::Fast},
                                   .moveDamage = AIDamage::Weak};
    // The second rule's reaction names two properties, a speed and a damage, and becomes two rules
    // with the suffixes _1 and _2. The first rule yields a single one and keeps its plain name.
    info.aiRules = {RuleOf({{}}), RuleOf({{}}, {twoProperties})};
    const InferenceSystem system = info.GenerateInferenceSystem().value();
    EXPECT_THAT(system.RuleNames(), ElementsAre("User Rule: Test", "User Rule: Test_1", "User Rule: Test_2"));

    const LinguisticVariable& health = *system.GetInputVariable(AICondition::Health_Self);
    // Healthy means full health and nothing less: 1 belongs completely, 0.99 not at all. Dead
    // fades out instead, and at 0.05 it holds by half.
    EXPECT_EQ(health.Membership("Healthy", 1), 1);
    EXPECT_EQ(health.Membership("Healthy", 0.99f), 0);
    EXPECT_FLOAT_EQ(health.Membership("Dead", 0.05f), 0.5f);
    // The number behind FrameSpeed::Normal already counts as completely Fast.
    EXPECT_EQ(system.GetInputVariable(AICondition::Attacking_StartupSpeed_Self)
                  ->Membership("Fast", static_cast<float>(FrameSpeed::Normal)),
              1);

    const Log::Capture log;
    // The condition leaves its gauge at the default, which is written as "Any". The system has no
    // such label for a gauge, so the result is empty and one message is logged.
    info.aiRules = {RuleOf({{.conditionType = AIConditionType::GaugeStatus}})};
    EXPECT_FALSE(info.GenerateInferenceSystem());
    EXPECT_EQ(log.Count("unknown label at \"Any\""), 1);
}

}  // namespace
