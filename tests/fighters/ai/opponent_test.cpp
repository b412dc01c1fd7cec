/*
 * Lets the computer play player 2 in whole fights and judges it by what the fighter does: posture,
 * guarding, moves played and damage. Some tests start the fight with the computer already in
 * charge, others call HandOver once the battle runs. The tests of rule changes reach through the
 * controller to the rule-based brain and swap its AIInfo while the fight goes on.
 */
#include <gmock/gmock.h>

#include "core/ai_settings.h"
#include "core/match_events.h"
#include "core/players.h"
#include "fighters/ai/computer_players.h"
#include "fighters/ai/rule_based_ai.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/base/lists.h"
#include "platform/content/content.h"
#include "support/fight_fixture.h"

namespace {

class ComputerOpponent : public FightTest {
protected:
    /// Hands player 2 to the computer in the middle of the battle.
    static void HandOver(AIDifficultyLevel level) {
        Kordo::SetCPU(2, true);
        Kordo::SetTrainingAIDifficulty(level);
        Kordo::SetFuzzyAI(2, Kordo::GetPlayer2());
    }
    static RuleBasedAI& Brain() { return dynamic_cast<RuleBasedAI&>(*Kordo::GetController(2)->cpuController()); }
    static Ref<AIInfo> CopyOfRules(const std::string& name) {
        // The tests edit the rules they get, so they work on a copy and leave the object that
        // Content::Load returned as it was.
        return std::make_shared<AIInfo>(*Content::Load<AIInfo>("characters/shared/ai/" + name));
    }
};

TEST_F(ComputerOpponent, ApproachesUsesSpecialsAndWinsByKO) {
    Start({.p2 = 0, .settings = {"debug.p2Cpu=true", "debug.difficulty=Hard"}});
    // Player 1 gets no input, so the computer has to cross the distance and win by itself within
    // 90 seconds of 60 frames.
    EXPECT_TRUE(StepUntil([] { return P1().state.isDead; }, 60 * 90));
    EXPECT_THAT(movesPlayed[1], testing::Contains(testing::AnyOf("Fireball", "SpinKick", "Uppercut")));
}

TEST_F(ComputerOpponent, GuardsAgainstAttacks) {
    Start({.settings = {"debug.p2Cpu=true", "debug.difficulty=Impossible"}});
    bool guarded = false;
    // A single fireball proves little, because the computer need not guard each time. One guard
    // within twenty attempts is enough, and the loop stops there.
    for (int attempt = 0; attempt < 20 && !guarded; ++attempt) {
        Place(-6, 6);
        Play("2 3 6L");
        guarded = StepUntil([] { return P2().state.blockStunned; }, 60);
    }
    EXPECT_TRUE(guarded);
}

TEST_F(ComputerOpponent, TheDummysBehavioursChangeAtOnce) {
    const struct {
        AIDifficultyLevel level;
        PossibleStates posture;
        const char* attack;
        bool guards;
    } cases[] = {
        {AIDifficultyLevel::StandBlock, PossibleStates::Stand, "L", true},
        {AIDifficultyLevel::Crouch, PossibleStates::Crouch, "2M", false},
        {AIDifficultyLevel::CrouchBlock, PossibleStates::Crouch, "2M", true},
        {AIDifficultyLevel::Stand, PossibleStates::Stand, "M", false},
        {AIDifficultyLevel::Jump, PossibleStates::StraightJump, nullptr, false},
    };
    Start();
    for (const auto& c : cases) {
        // Player 2 is taken from the computer before the reset and handed over again after it, so
        // each case begins without the previous behaviour in charge.
        Kordo::SetCPU(2, false);
        Reset();
        HandOver(c.level);
        Step(20);
        EXPECT_EQ(P2().state.currentState, c.posture) << Name(c.level);
        // The jumping dummy has no attack to face; its posture is the whole check.
        if (!c.attack) continue;
        Play(c.attack);
        Step(30);
        EXPECT_EQ(DamageTaken(2) == 0, c.guards) << Name(c.level);
    }
    EXPECT_TRUE(movesPlayed[1].empty());
}

TEST_F(ComputerOpponent, ANewRoundRestoresTheRulesLastAssignedAndUndoesItsOwnChanges) {
    Start();
    HandOver(AIDifficultyLevel::Crouch);
    Step(10);
    const Ref<AIInfo> restless = CopyOfRules("Crouch");
    // This reaction makes the brain replace its own rules while it runs. Ten frames later it uses
    // the character's first instruction set instead of the assigned one, and the start of round 2
    // must bring the assigned one back.
    restless->aiRules[0].reactions = {
        {.reactionType = AIReactionType::ChangeBehavior, .behavior = AIBehavior::Balanced}};
    Brain().SetAIInformation(restless);
    Step(10);
    EXPECT_EQ(Brain().GetAIInformation(), P2().myInfo->aiInstructionsSet[0].aiInfo);
    Kordo::FireRoundBegins(2);
    EXPECT_EQ(Brain().GetAIInformation(), restless);
}

TEST_F(ComputerOpponent, MissingOrRejectedRulesAreLoggedAndTheBattleGoesOn) {
    Start();
    HandOver(AIDifficultyLevel::Crouch);
    const Ref<AIInfo> faulty = CopyOfRules("Jump");
    faulty->rulesGenerator.autoMove = true;
    Brain().SetAIInformation(faulty);
    Step(20);
    // The rejected set is reported once although twenty frames pass. The fighter still crouches,
    // so the earlier rules stayed in force; had the new ones been taken, it would jump.
    EXPECT_EQ(game->log.Count("Generated Rule: 1"), 1);
    EXPECT_EQ(P2().state.currentState, PossibleStates::Crouch);

    Brain().SetAIInformation(nullptr);
    Step(120);
    // Missing rules are also logged once, not in each of the 120 frames, and the fighter comes to
    // rest instead of keeping its crouch.
    EXPECT_EQ(game->log.Count("AI Instruction file for character 'Boruun' not found!"), 1);
    EXPECT_TRUE(IsIdle(2));
}

TEST_F(ComputerOpponent, TheRandomEngineActsWhenSelected) {
    Start();
    Kordo::SetAIEngine(AIEngine::RandomAI);
    HandOver(AIDifficultyLevel::Stand);
    Step(600);
    EXPECT_GT(Count(movesPlayed[1]), 3);
    EXPECT_FALSE(Kordo::isPaused());
}

}  // namespace
