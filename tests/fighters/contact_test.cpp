/*
 * Plays out what happens when an attack meets a fighter: guard, parry, throw, trade, counter hit,
 * armour, hit stop, corner push and combo scaling. Most tests build a hit with Strike, change the
 * one property in question and let Attack run it to its contact frame, then read damage, stun,
 * position or alerts. Reset puts the fighters back between cases, while changes to the Rules stay
 * in force for the rest of a test.
 */
#include "attack_fixture.h"
#include "platform/render/renderer.h"

namespace {

using Contacts = AttackTest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

TEST_F(Contacts, StanceDecidesWhatIsBlockedOnEitherSide) {
    Start();
    const struct {
        HitType type;
        bool standing, crouching;
    } cases[] = {
        {HitType::Mid, true, true},    {HitType::Low, false, true},           {HitType::Overhead, true, false},
        {HitType::Sweep, false, true}, {HitType::HighKnockdown, true, false}, {HitType::Launcher, true, true},
    };
    for (const int defender : {1, 2}) {
        for (const auto& c : cases) {
            // Back alone guards standing, down and back guards crouching, and the neutral stick
            // guards nothing. The inputs serve both defenders unchanged, so they count relative to
            // the way a fighter faces.
            for (const auto& [input, blocks] : {std::pair("4", c.standing), {"1", c.crouching}, {"5", false}}) {
                SCOPED_TRACE(fmt::format("{} against player {} holding {}", Name(c.type), defender, input));
                Reset();
                Hold(defender, input);
                Step(20);
                Hit hit = Strike(c.type);
                hit.damageOnBlock = 3;
                // The attacker is the other player: 3 - 1 is 2 and 3 - 2 is 1.
                Attack(3 - defender, hit);
                EXPECT_EQ(Fighter(defender).state.blockStunned, blocks);
                EXPECT_EQ(DamageTaken(defender), blocks ? hit.damageOnBlock : Damage);
            }
        }
    }
}

TEST_F(Contacts, AGuardFailsAgainstAnUnblockableAndAgainstChipDamageThatWouldKill) {
    Start();
    Hit unblockable = Strike();
    unblockable.unblockable = true;
    Hit chip = Strike();
    chip.damageOnBlock = 5;
    // The second victim has 5 points left and the chip damage is 5, so a block would cost the last
    // point. The guard then fails as it does against the unblockable hit.
    for (const auto& [hit, life] : {std::pair(unblockable, 500.0f), {chip, chip.damageOnBlock}}) {
        Reset();
        Life(2) = life;
        Hold(2, "4");
        Step(20);
        Attack(1, hit);
        EXPECT_TRUE(P2().IsStunned());
    }
}

TEST_F(Contacts, AParryNeedsATimelyTapAndItsHighlightLeavesEachRendererAsItWas) {
    Start();
    BlockOptions& guard = Rules().blockOptions;
    guard.parryType = ParryType::TapForward;
    guard.parryTiming = FramesToSeconds(8);
    guard.highlightWhenParry = true;
    guard.parryColor = {0, 1, 1, 1};
    // Taken before the renderer without a material is added, because that one becomes the first
    // child and a later search could find it instead.
    Renderer& body = *P2().character->GetInChildren<Renderer>();
    SceneObject::Create("Without material", P2().character)->Add<MeshRenderer>()->Object().SetSiblingIndex(0);
    // A copy by value: the highlight changes the colour seen through the renderer, and the test
    // needs the former one to compare with.
    const Material normal = *body.SharedMaterial();

    Reset();
    // The tap is followed by eight neutral frames and the hit needs four more, which is past the
    // window of eight. In the next case the hit follows the tap directly and arrives in time.
    Play({}, "6 5*8");
    Attack(1, Strike());
    EXPECT_EQ(DamageTaken(2), Damage);

    Reset();
    Play({}, "6");
    Attack(1, Strike());
    EXPECT_EQ(DamageTaken(2), 0);
    EXPECT_THAT(alerts, ElementsAre(Alert(Words().parry, 2)));
    EXPECT_EQ(body.SharedMaterial()->color, guard.parryColor);

    // The reset comes while the highlight is still on, and it has to bring back both the colour
    // and the shader.
    Reset();
    EXPECT_EQ(body.SharedMaterial()->color, normal.color);
    EXPECT_EQ(body.SharedMaterial()->shader, normal.shader);
}

TEST_F(Contacts, AThrowBeatsAGuardButNotAJumpAndAThrowInReturnEscapesIt) {
    Start();
    for (const int thrower : {1, 2}) {
        const int victim = 3 - thrower;
        SCOPED_TRACE(fmt::format("player {} throws", thrower));
        const auto attempt = [&](const char* attack, const char* answer) {
            Reset(-1.1f, 1.1f);
            // The first argument is player 1's input, so attack and answer swap places when player
            // 2 throws.
            Play(thrower == 1 ? attack : answer, thrower == 1 ? answer : attack);
            EXPECT_TRUE(StepUntil([] { return IsIdle(1) && IsIdle(2); }));
        };
        attempt("T", "1*20");
        EXPECT_GT(DamageTaken(victim), 0);
        // The thrower waits eight frames, by which time the victim has left the ground.
        attempt("5*8 T", "8*2");
        EXPECT_EQ(DamageTaken(victim), 0);
        // The answer may come in the same frame as the throw or two frames later. Either way
        // nobody is hurt and both fighters play a move with "Tech" in its name.
        for (const char* answer : {"T", "5*2 T"}) {
            attempt("T", answer);
            EXPECT_EQ(DamageTaken(1) + DamageTaken(2), 0);
            for (const auto& moves : movesPlayed) EXPECT_THAT(moves, Contains(testing::HasSubstr("Tech")));
        }
    }
}

TEST_F(Contacts, StrikesInTheSameFrameTradeAndShareTheFirstHit) {
    Start();
    Reset();
    // This cast runs no frame of its own. Attack casts the other move and then steps the fight, so
    // both hits come out in the same frame.
    P2().CastMove(Move({Strike()}), true);
    Attack(1, Strike());
    EXPECT_EQ(DamageTaken(1), Damage);
    EXPECT_EQ(DamageTaken(2), Damage);
    EXPECT_THAT(alerts, UnorderedElementsAre(Alert(Words().firstHit, 1), Alert(Words().firstHit, 2)));

    Reset();
    // The first hit was already announced before the reset, and a reset does not make it available
    // again.
    Attack(1, Strike());
    EXPECT_THAT(alerts, Not(Contains(Alert(Words().firstHit, 1))));
}

TEST_F(Contacts, ARunningMoveIsCounterHitOrShrugsTheHitOffOrAnswersIt) {
    Start();
    Rules().counterHitOptions = {};
    const Ref<MoveInfo> slow = Move({}, 60);
    // The hit arrives in frame 4, long before this startup ends, so it catches the move while it
    // is still starting.
    slow->startUpFrames = 50;
    const auto interrupt = [&] {
        Reset();
        P2().CastMove(slow, true);
        Attack(1, Strike());
    };

    interrupt();
    EXPECT_THAT(alerts, Contains(Alert(Words().counterHit, 1)));
    // The default options add a tenth for a counter hit: 50 becomes 55.
    EXPECT_FLOAT_EQ(DamageTaken(2), Damage * 1.1f);
    EXPECT_EQ(MoveName(2), "");

    // The armour absorbs one hit and half of its damage, so 25 of 50 points remain and the move
    // goes on. The next hit stuns.
    slow->armorOptions = {.activeFramesEnds = 60, .hitAbsorption = 1, .damageAbsorption = 50};
    interrupt();
    EXPECT_EQ(DamageTaken(2), Damage / 2);
    EXPECT_FALSE(P2().IsStunned());
    WaitOutHitStop();
    Attack(1, Strike());
    EXPECT_TRUE(P2().IsStunned()) << "the armour took a second hit";

    const Ref<MoveInfo> answer = Move({Strike()});
    // The armour from above is still set, but the counter link answers first: the defender loses
    // nothing instead of 25 points, and the answering move strikes the attacker.
    slow->frameLinks = {{.linkType = LinkType::CounterMove,
                         .activeFramesEnds = 60,
                         .anyStrokeHitBox = true,
                         .linkableMoves = {answer}}};
    interrupt();
    Step(AttackFrames);
    EXPECT_EQ(DamageTaken(2), 0);
    EXPECT_GT(DamageTaken(1), 0);
}

TEST_F(Contacts, HitStopFreezesBothAndAdvancesTheMoveOneFrame) {
    Start();
    Reset();
    // At 60 frames a second 0.2 seconds are 12 frames, and at a tenth of the speed the move
    // advances about one frame in that time. After 11 steps the victim still stands where it was
    // hit; the twelfth sets it moving.
    Rules().hitOptions.weakHit.freezingTime = 0.2f;
    Rules().hitOptions.weakHit.animationSpeed = 0.1f;
    Attack(1, Strike(HitType::Mid, {20, 0}));
    const float x = P2().TPosition().x;
    Step(11);
    EXPECT_EQ(P1().state.currentMove->state.currentFrame, HitFrame + 1);
    EXPECT_EQ(P2().TPosition().x, x);
    Step();
    EXPECT_EQ(P1().state.currentMove->state.currentFrame, HitFrame + 2);
    EXPECT_GT(P2().TPosition().x, x);
}

TEST_F(Contacts, InTheCornerThePushMovesTheAttacker) {
    Start();
    const float wall = Rules().selectedStage->rightBoundary;
    for (const float victimX : {wall - 10, wall}) {
        Reset(victimX - 3, victimX);
        Attack(1, Strike(HitType::Mid, {20, 0}));
        Step(40);
        // The attacker starts 3 units from the victim. Only when the victim stands at the wall and
        // cannot give way does the push carry the attacker back beyond 4 units.
        EXPECT_EQ(P1().TPosition().x < victimX - 4, victimX == wall);
    }
}

TEST_F(Contacts, RepeatedHitsOfOnePercentageDealTheSameAndCombosScaleDownToTheMinimum) {
    Start();
    Rules().comboOptions.damageDeterioration = Sizes::High;
    const auto life = static_cast<float>(P2().myInfo->lifePoints);
    const float least = Rules().comboOptions.minDamage;
    const std::vector<float> flat(4, life / 10);
    // Each further hit loses 4 percent of the full life. With 1000 points the hits deal 100, 60
    // and 20; the fourth would fall below zero, so the minimum applies.
    const std::vector<float> scaled{life / 10, life * 0.06f, life * 0.02f, least};

    for (const bool damageScaling : {false, true}) {
        Reset();
        Hit hit = Strike();
        hit.damageType = DamageType::Percentage;
        hit.damageOnHit = 10;
        hit.damageScaling = damageScaling;
        // One hit that stays active up to frame 60 and may connect repeatedly supplies the whole
        // combo, so all four hits have the same base damage.
        hit.continuousHit = true;
        hit.activeFramesEnds = 60;
        P1().CastMove(Move({hit}, 60), true);
        std::vector<float> dealt;
        for (int hits = 1; hits <= 4; ++hits) {
            ASSERT_TRUE(StepUntil([hits] { return P2().state.comboHits == hits; }));
            dealt.push_back(P2().state.comboHitDamage);
        }
        P1().KillCurrentMove();
        EXPECT_THAT(dealt, testing::Pointwise(testing::FloatNear(0.01f), damageScaling ? scaled : flat));
    }
}

}  // namespace
