/*
 * Lands hits made for each case and follows the struck fighter through hit stop, stun, fall or
 * bounce until it is idle again. Attack delivers the blow and WaitOutHitStop passes the pause
 * after it, so that stun and flight are measured from the moment the fighter moves. Where a test
 * depends on a combo, bounce or knock-down rule, it sets that rule itself before the blow that
 * needs it.
 */
#include "attack_fixture.h"

namespace {

using Stun = AttackTest;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Matched by its beginning, so that a test need not know which of the stand-up animations follows
// a given fall.
const auto StandsUp = StartsWith("standUp");

TEST_F(Stun, LastsItsFramesAfterTheHitStopAndEvenNoneAtAllIsReleased) {
    Start();
    // Otherwise the rules could shorten the stun, and the frames would not match the hit's own
    // numbers.
    Rules().comboOptions.hitStunDeterioration = Sizes::None;
    // Half a second is 30 frames. With FrameAdvantage the stun covers what is left of the
    // attacker's move after the hit, AttackFrames - HitFrame, plus the advantage of 3, and
    // hitStunOnHit plays no part.
    const struct {
        HitStunType type;
        float stun;
        int frames;
    } cases[] = {
        {HitStunType::Frames, 20, 20},
        {HitStunType::Seconds, 0.5f, 30},
        {HitStunType::Seconds, 0, 1},
        {HitStunType::FrameAdvantage, 0, AttackFrames - HitFrame + 3},
    };
    for (const auto& c : cases) {
        Reset();
        Hit hit = Strike();
        hit.hitStunType = c.type;
        hit.hitStunOnHit = c.stun;
        hit.frameAdvantageOnHit = 3;
        Attack(1, hit);
        WaitOutHitStop();
        // Counting from 1 makes a stun that is already over come out as 1, which is what the case
        // of zero seconds expects. The limit of 100 ends the loop if the fighter is never
        // released.
        int frames = 1;
        for (; P2().IsStunned() && frames < 100; ++frames) Step();
        EXPECT_NEAR(frames, c.frames, 1) << Name(c.type);
    }
}

TEST_F(Stun, EveryKnockDownRunsThroughToStandingUp) {
    Start();
    Hit crumple = Strike();
    // A crumple is chosen by the strength of the hit, whereas the other falls come from its type.
    crumple.hitStrength = HitStrengh::Crumple;
    const std::pair<Hit, const char*> cases[] = {
        {Strike(HitType::Sweep), "getHitSweep"},
        {Strike(HitType::HighKnockdown), "getHitHighKnockdown"},
        {Strike(HitType::MidKnockdown), "getHitMidKnockdown"},
        {crumple, "getHitCrumple"},
    };
    for (const auto& [hit, fall] : cases) {
        Reset();
        Attack(2, hit);
        // ElementsAre allows nothing in between: the fall must lead straight to standing up, and
        // that to idle.
        EXPECT_THAT(AnimationsUntilIdle(1), ElementsAre(fall, StandsUp, "idle"));
        EXPECT_EQ(P1().state.currentState, PossibleStates::Stand);
    }
}

TEST_F(Stun, ALaunchedFighterCanBeJuggledButNotStruckOnTheFloor) {
    Start();
    Reset();
    Rules().comboOptions.airRecoveryType = AirRecoveryType::DontRecover;
    Rules().comboOptions.airJuggleDeterioration = Sizes::High;
    const Hit launcher = Strike(HitType::Launcher, {1, 25});
    Attack(1, launcher);
    EXPECT_EQ(P2().Physics().state.verticalForce, 25);
    // Waits until the fighter is falling, so the upward force checked next can only come from the
    // second hit.
    ASSERT_TRUE(StepUntil([] { return P2().Physics().state.verticalForce < 0; }));
    Attack(1, launcher);
    EXPECT_EQ(P2().state.comboHits, 2);
    // The second hit of a juggle keeps 0.7 of its push under this rule: 25 * 0.7 = 17.5.
    EXPECT_FLOAT_EQ(P2().Physics().state.verticalForce, 25 * 0.7f);

    ASSERT_TRUE(StepUntil([] { return P2().state.currentState == PossibleStates::Down; }));
    Attack(1, launcher);
    // The third strike finds the fighter on the floor and, without downHit, adds nothing to the
    // damage of the first two.
    EXPECT_EQ(DamageTaken(2), 2 * Damage);
    EXPECT_THAT(AnimationsUntilIdle(2), ElementsAre(testing::_, StandsUp, "idle"));
    EXPECT_EQ(P2().state.comboHits, 0);
}

TEST_F(Stun, HardHitsBounceOffTheFloorAndTheWall) {
    Start();
    Rules().comboOptions.airRecoveryType = AirRecoveryType::DontRecover;
    for (BounceOptions* bounce : {&Rules().groundBounceOptions, &Rules().wallBounceOptions}) {
        bounce->bounceForce = Sizes::Small;
        bounce->minimumBounceForce = 20;
    }

    Reset();
    // Thrown up with 35, the fighter comes down about as fast, which is above the minimum of 20. A
    // small bounce then returns 35 / 2.4, or about 14.6.
    Hit slam = Strike(HitType::Launcher, {0, 35});
    slam.groundBounce = true;
    Attack(1, slam);
    ASSERT_TRUE(StepUntil([] { return P2().Physics().state.isGroundBouncing; }));
    EXPECT_NEAR(P2().Physics().state.verticalForce, 35 / 2.4f, 1);
    EXPECT_THAT(AnimationsUntilIdle(2), testing::AllOf(Contains("groundBounce"), Contains(StandsUp)));

    const float wall = Rules().selectedStage->rightBoundary;
    Reset(wall - 8, wall - 5);
    Hit blast = Strike(HitType::KnockBack, {28, 20});
    blast.wallBounce = true;
    Attack(1, blast);
    WaitOutHitStop();
    // Read after the hit stop, when the flight has begun, as the speed at the wall is compared
    // with it. A flight at 28 would come back at 28 / 1.4 = 20, with the sign turned.
    const float flightSpeed = P2().Physics().state.horizontalForce;
    ASSERT_TRUE(StepUntil([] { return P2().Physics().state.isWallBouncing; }));
    EXPECT_FLOAT_EQ(P2().Physics().state.horizontalForce, -flightSpeed / 1.4f);
    EXPECT_THAT(AnimationsUntilIdle(2), testing::AllOf(Contains("airWallBounce"), Contains(StandsUp)));
}

TEST_F(Stun, AFighterKnockedDownDuringAirRecoveryCanAttackAfterStandingUp) {
    Start();
    Reset();
    Rules().comboOptions.airRecoveryType = AirRecoveryType::CantMove;
    Hit pop = Strike(HitType::Launcher, {0, 30});
    pop.instantAirRecovery = true;
    Attack(1, pop);
    ASSERT_TRUE(StepUntil([] { return P2().state.isAirRecovering; }));
    // The sweep has to land while the air recovery is still running, so that the knock-down must
    // end it. A recovery left over would keep the fighter from attacking, which the press of L
    // below finds out.
    Attack(1, Strike(HitType::Sweep));
    ASSERT_EQ(P2().state.currentState, PossibleStates::Down);

    Reset();
    Play({}, "L 5*2");
    EXPECT_NE(MoveName(2), "");
}

TEST_F(Stun, AFighterKnockedOutOnItsFeetHoldsTheHitReaction) {
    Start();
    // Without a push upwards, and with no rule that launches the knocked out.
    Rules().comboOptions.airRecoveryType = AirRecoveryType::CantMove;
    Rules().comboOptions.minPushForce = 0;
    Reset();
    Life(2) = 1;
    Attack(1, Strike());
    WaitOutHitStop();
    Step(60);
    ASSERT_TRUE(P2().state.isDead);
    EXPECT_EQ(Animation(2), "getHitHigh");
    // The animation's name stays the same whether it is playing or held. Only the speed near zero
    // shows that the fighter is kept in the reaction.
    EXPECT_LT(P2().MoveSet().GetAnimationSpeed(), 0.01f) << "played through, the knocked out would stand unhurt";
}

TEST_F(Stun, TheInvincibilityOfStandingUpEndsWhenAMoveStarts) {
    Start();
    Reset();
    for (SubKnockdownOptions* knockDown : {&Rules().knockDownOptions.air, &Rules().knockDownOptions.sweep}) {
        knockDown->hideHitBoxes = true;
    }
    Hit meaty = Strike(HitType::Sweep);
    Attack(1, meaty);
    ASSERT_TRUE(StepUntil([] { return Animation(2).starts_with("standUp"); }));
    // With downHit the strike may hit a fighter who is down, so only the hidden hit boxes can keep
    // the damage at that of the first blow.
    meaty.downHit = true;
    Attack(1, meaty);
    EXPECT_EQ(DamageTaken(2), Damage);

    ASSERT_TRUE(StepUntil([] { return !P2().IsStunned(); }));
    // Starting a move must bring the hit boxes back, so the next strike adds to the damage.
    P2().CastMove(Move({}, 60), true);
    Attack(1, Strike());
    EXPECT_GT(DamageTaken(2), Damage);
}

}  // namespace
