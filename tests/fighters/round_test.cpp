/*
 * Plays matches across the ends of their rounds, by knock-out, on time, through skipped intros and
 * into a rematch, and checks the score, the rounds announced and the state in which the next one
 * starts. The game's events fill roundsBegun and winner while the fight is stepped, and the tests
 * read them afterwards. KnockOut or a blow of the test's own ends a round, and only then may
 * AwaitNextRound be called. Scores carry over from round to round within a test, so the expected
 * pairs add up.
 */
#include "attack_fixture.h"
#include "core/match_events.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "sim/child_process.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// The most steps to wait for a round to end and the next to start: 25 seconds at 60 steps a
// second.
constexpr int WholeRoundEnd = 1500;

class Rounds : public AttackTest {
protected:
    Rounds() {
        // Subscribed in the constructor, before a test launches its fight, so that the very first
        // round is recorded too.
        Kordo::OnRoundBegins.Subscribe([this](int round) { roundsBegun.push_back(round); });
        Kordo::OnGameEnds.Subscribe([this](Kordo::CharacterArg won, Kordo::CharacterArg) { winner = won->playerNum; });
    }

    void KnockOut(int loser) {
        Reset();
        Life(loser) = 1;
        // 3 - loser is the other player: 2 for 1, and 1 for 2.
        Attack(3 - loser, Strike());
    }

    void AwaitNextRound() {
        // The flag is set when a round ends, not only at the end of the match, so a blow that
        // failed to finish the round shows here at once. A failed ASSERT leaves this helper only,
        // and the calling test goes on.
        ASSERT_TRUE(Kordo::IsGameEnd);
        ASSERT_TRUE(StepUntil(IsFighting, WholeRoundEnd));
        EXPECT_EQ(DamageTaken(1) + DamageTaken(2), 0);
        EXPECT_EQ(P1().TPosition().x, Rules().roundOptions.p1XPosition);
        EXPECT_TRUE(IsIdle(1) && IsIdle(2)) << Animation(1) << ", " << Animation(2);
    }

    /// Runs well past the start of the fight, so that a second cast would show.
    bool StartsOnce() {
        // The outcome is returned rather than asserted, because one of the tests runs this in a
        // child process and needs a result to hand back.
        const bool started = StepUntil(IsFighting, WholeRoundEnd);
        Step(300);
        return started && IsFighting() && roundsBegun == std::vector{1} && IsIdle(1) && IsIdle(2);
    }

    static std::pair<int, int> Score() { return {P1().state.roundsWon, P2().state.roundsWon}; }

    std::vector<int> roundsBegun;
    int winner = 0;
};

TEST_F(Rounds, ABestOfThreeEndsWithTheWinnersOutroAndARematchStillHasItsCamera) {
    Start();
    KnockOut(2);
    EXPECT_THAT(alerts, Contains(testing::StartsWith(Words().ko)));
    AwaitNextRound();
    KnockOut(1);
    AwaitNextRound();
    EXPECT_EQ(Score(), std::pair(1, 1));

    const Ref<MoveInfo>& outro = P2().MoveSet().GetOutro();
    // A shot of 100 seconds outlasts the longest wait, 25 seconds. It therefore still holds the
    // camera when the match ends, and the rematch has to take the camera back.
    outro->cameraMovements = {{.position = {6, 4, -12}, .duration = 100, .fieldOfView = 20}};
    KnockOut(1);
    // Gives the rematch some rage to clear, which the last check looks for.
    Rage(2) = 10;
    ASSERT_TRUE(StepUntil([this] { return winner != 0; }, WholeRoundEnd));
    EXPECT_EQ(winner, 2);
    EXPECT_THAT(roundsBegun, ElementsAre(1, 2, 3));
    EXPECT_THAT(movesPlayed[1], Contains("Outro"));

    // The handle tells whether this very camera outlives the restart: it turns false once its
    // object is gone.
    const Handle<Camera> camera = Camera::Main();
    Kordo::RepeatBattle();
    ASSERT_TRUE(StepUntil(IsFighting, WholeRoundEnd));
    ASSERT_TRUE(camera);
    EXPECT_NEAR(camera->Object().Position().x, 0, 0.1f);
    EXPECT_EQ(Score(), std::pair(0, 0));
    EXPECT_EQ(Rage(2), 0);
}

TEST_F(Rounds, ADoubleKnockOutCountsForBothUnlessItWouldDecideTheMatch) {
    Start();
    for (int draws = 0; draws < 2; ++draws) {
        Reset();
        Life(1) = Life(2) = 1;
        // Player 2's move is started first and then runs along while Attack steps player 1's, so
        // both strikes land before either knock-out can prevent the other.
        P2().CastMove(Move({Strike()}), true);
        Attack(1, Strike());
        AwaitNextRound();
        // The first draw gives each player a win. At 1:1 another win for both would decide the
        // match for both, so the second draw leaves the score alone.
        EXPECT_EQ(Score(), std::pair(1, 1));
    }
    // A draw that counts moves the round number on by two, from 1 to 3. The one that does not
    // count moves it on by one.
    EXPECT_THAT(roundsBegun, ElementsAre(1, 3, 4));
}

TEST_F(Rounds, AfterADoubleKnockOutBothStartAliveEvenWhereLifeCarriesOver) {
    Start();
    Rules().roundOptions.resetLifePoints = false;
    Reset();
    Life(1) = Life(2) = 1;
    P2().CastMove(Move({Strike()}), true);
    Attack(1, Strike());
    AwaitNextRound();
    // Fighters who carried over a life of zero would end the new round at once, so the fight has
    // to hold for another second.
    Step(60);
    EXPECT_TRUE(IsFighting());
    EXPECT_EQ(Score(), std::pair(1, 1));
}

TEST_F(Rounds, WhenTimeRunsOutTheGreaterShareOfLifeWins) {
    Start();
    Reset();
    Attack(2, Strike());
    Kordo::SetTimer(0.5f);
    // Half a second is 30 steps, so after 40 time is up and the strike that follows must do no
    // damage.
    Step(40);
    Attack(1, Strike());
    EXPECT_EQ(DamageTaken(2), 0);
    AwaitNextRound();
    EXPECT_EQ(Score(), std::pair(0, 1));
}

TEST_F(Rounds, ABossWhoOutlastsTheTimeIsJudgedByItsRaisedLife) {
    Start();
    Rules().bossBattleStartLife = 2;
    const GameMode usualMode = Kordo::gameMode;
    // Player 2 keeps all of its own life and player 1 three quarters: a win for player 2 only while its life counts
    // as it is, and not as a share of the doubled life that a boss begins with.
    const struct {
        GameMode mode;
        std::pair<int, int> score;
    } cases[] = {{usualMode, {0, 1}}, {GameMode::BossBattle, {1, 1}}};
    // Player 1 holds 0.75 of its life in both cases. In the usual mode player 2 holds 1.0 and
    // wins, for 0:1. As a boss its full life is 1 / 2 = 0.5 of the raised one, so player 1 wins
    // and the score becomes 1:1.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", Name(c.mode)));
        Reset();
        Kordo::gameMode = c.mode;
        Life(1) = 0.75f * static_cast<float>(P1().myInfo->lifePoints);
        Life(2) = static_cast<float>(P2().myInfo->lifePoints);
        Kordo::SetTimer(0.1f);
        Step(Kordo::config->fps * 4);
        // Put back before the next round begins, so that it does not open under the boss's rules.
        Kordo::gameMode = usualMode;
        EXPECT_EQ(Score(), c.score);
        AwaitNextRound();
    }
}

TEST_F(Rounds, NoMashingLeavesAFighterStuckHiddenOrOffTheStage) {
    // Without a time limit no bout can be cut short by the clock.
    Start({.settings = {"debug.timer=inf"}});
    Random random(7);
    const auto mash = [&random] {
        // The empty entries are weights: three presses in seven have no button, and three motions
        // in eight are a single direction from 1 to 9. The upper bound of Range is left out, so 0
        // to 8 covers the eight motions. One piece of the script may read "2 3 6L*5".
        const char* buttons[] = {"", "", "", "L", "M", "H", "T"};
        const char* motions[] = {"", "", "", "2 3 6", "2 1 4", "6 2 3", "2 5 2", "6 5 6"};
        std::string script;
        for (int input = 0; input < 30; ++input) {
            const std::string motion = motions[random.Range(0, 8)];
            script += fmt::format("{}{}*{} ", motion.empty() ? std::to_string(random.Range(1, 10)) : motion,
                                  buttons[random.Range(0, 7)], random.Range(1, 12));
        }
        return script;
    };
    const float wall = Rules().selectedStage->rightBoundary;
    for (int bout = 0; bout < 60; ++bout) {
        SCOPED_TRACE(fmt::format("bout {}", bout));
        // Each third bout starts with player 2 against the wall and player 1 three units before
        // it. The others start at 0 and 3.
        const float x = bout % 3 == 0 ? wall - 3 : 0;
        Reset(x, x + 3);
        for (const int player : {1, 2}) {
            // Enough life that no blow ends the round, and full bars so that moves with a cost can
            // come out as well.
            Life(player) = 1e6f;
            Fighter(player).RefillGauge();
            Fighter(player).RefillRage();
        }
        // Drawn in a statement of its own, since the language does not fix which of two mash()
        // arguments would be evaluated first.
        const std::string first = mash();
        Play(first, mash());
        ASSERT_TRUE(StepUntil([] { return IsIdle(1) && IsIdle(2); })) << Animation(1) << ", " << Animation(2);
        for (const int player : {1, 2}) {
            const ControlsScript& fighter = Fighter(player);
            EXPECT_LE(Math::Abs(fighter.TPosition().x), wall + 1);
            EXPECT_FALSE(fighter.HitBoxes().hitBoxes.front().hide || fighter.state.isAirRecovering ||
                         fighter.state.IsCanNotTechable || Kordo::freeCamera || Kordo::freezePhysics);
        }
    }
}

TEST_F(Rounds, TheFirstStartsOnceAfterBothIntros) {
    Launch();
    EXPECT_TRUE(StartsOnce());
    for (const auto& moves : movesPlayed) EXPECT_THAT(moves, Contains("Intro"));
}

TEST_F(Rounds, TheFirstStartsOnceWhenAFighterHasNoIntro) {
    for (const std::vector<int>& without : {std::vector{1}, {2}, {1, 2}}) {
        // Each case launches a game of its own in a child process, so nothing is left over from
        // the case before.
        EXPECT_TRUE(RunInChild([&] {
            Launch();
            // Has to happen between Launch and the first step, before an intro can be cast.
            for (const int player : without) Fighter(player).MoveSet().intro = nullptr;
            return StartsOnce();
        })) << testing::PrintToString(without);
    }
}

TEST_F(Rounds, TheFirstStartsOnceWhicheverFrameOfTheIntroIsSkipped) {
    Launch();
    bool introIsOver = false;
    // Each pass lets the intro run one frame longer than the last before skipping it. The loop
    // ends with the pass in which the intro is over by itself, where nothing is skipped.
    for (int frame = 0; !introIsOver; ++frame) {
        Step(frame);
        introIsOver = Kordo::newRoundCasted;
        if (!introIsOver) Play("S");
        ASSERT_TRUE(StepUntil([this] { return !roundsBegun.empty(); })) << frame;
        Step(10);
        ASSERT_THAT(roundsBegun, ElementsAre(1)) << frame;
        ASSERT_TRUE(IsIdle(1) && IsIdle(2) && !Kordo::freeCamera) << frame;

        // Cleared before the rematch, whose first round must again be the only one recorded.
        roundsBegun.clear();
        Kordo::RepeatBattle();
        // The rematch builds its fighters anew, and the next pass must not step or press anything
        // before player 2 exists.
        ASSERT_TRUE(StepUntil([] { return Kordo::p2ControlsScript != nullptr; }));
    }
}

}  // namespace
