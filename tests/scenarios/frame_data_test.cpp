// The shipped frame data as it plays: what is safe, what combos, and that a combo ends.
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/image_effect.h"
#include "support/fight_fixture.h"

namespace {

// Plays written inputs through real fights and measures the outcome in frames, hits, distance or
// life. AdvantageOnBlock and Combo each reset the fight, so a test can call them repeatedly after
// one Start. The tests of single fighters pin exact hit counts, while EveryFighter holds the whole
// cast to looser bounds. A change to a move's timing, force or hits can therefore fail several
// tests here.
class FrameData : public FightTest {
protected:
    static bool IsFree(int player) { return !Fighter(player).state.currentMove && !Fighter(player).IsHeldByStun(); }

    /// By how many frames player 1 recovers before player 2, who guards with that input.
    int AdvantageOnBlock(const char* attack, const char* guard) {
        Reset();
        // The guard is held before the attack starts, so that it is already up when the blow
        // lands.
        Hold(2, guard);
        Play(attack);
        EXPECT_TRUE(StepUntil([] { return P2().state.blockStunned; }, 60)) << attack;
        int advantage = 0;
        for (int frame = 0; frame < 200 && !(IsFree(1) && IsFree(2)); ++frame) {
            // Adds 1 for a frame on which only player 1 is free, takes 1 away when only player 2
            // is, and adds nothing while both are busy. If player 1 is free from frame 10 and
            // player 2 from frame 13, the advantage is 3; the other way round it is -3.
            advantage += IsFree(1) - IsFree(2);
            Step();
        }
        return advantage;
    }

    /// Plays each input as soon as the one before has hit, and gives the length of the combo.
    int Combo(const std::vector<std::string>& inputs) {
        Reset(-1.25f, 1.25f);
        // A full gauge lets the combos that end in a super pay for it.
        Gauge(1) = 100;
        int hits = 0;
        // Keeps the highest count seen, because the fighter's own count can fall back before the
        // combo has been read.
        const auto count = [&] { return hits = std::max(hits, P2().state.comboHits); };
        for (const std::string& input : inputs) {
            const int before = P2().state.comboHits;
            Play(input);
            // The result is not checked: an input that misses is given up after 90 frames, and the
            // combo simply comes out shorter than the test expects.
            StepUntil([&] { return count() > before; }, 90);
        }
        // The last move may hit several times, so counting goes on until player 2 is free again.
        // That is how three inputs can give 4 hits.
        StepUntil([&] { return count() > 0 && IsFree(2); });
        return hits;
    }

    /// A jab strikes on its fifth frame.
    static constexpr int Punishable = -5;
};

TEST_F(FrameData, LightsAreSafeAndHeaviesAndAntiAirsAreNot) {
    Start({.p2 = 0});
    // The bound is strict: -4 passes as safe, -5 does not.
    for (const char* attack : {"L", "2*3 2L", "M", "2*3 2M"})
        EXPECT_GT(AdvantageOnBlock(attack, "1"), Punishable) << attack;
    for (const char* attack : {"H", "2*3 2H", "6 2 3 3H"})
        EXPECT_LT(AdvantageOnBlock(attack, "1"), Punishable) << attack;
}

TEST_F(FrameData, AldrensCombosConnect) {
    Start();
    EXPECT_EQ(Combo({"2*3 2L", "2M", "2 3 6 6L"}), 3);
    EXPECT_EQ(Combo({"L", "M", "2 1 4 4M"}), 4);
    EXPECT_EQ(Combo({"M", "6 2 3 3H"}), 2);
    EXPECT_EQ(Combo({"M", "H", "2 3 6 6T"}), 7);
}

TEST_F(FrameData, BoruunsCombosConnect) {
    Start({.p1 = 1, .p2 = 0});
    EXPECT_EQ(Combo({"L", "M", "H", "2 3 6 6L"}), 4);
    EXPECT_EQ(Combo({"H", "2 3 6 6T"}), 2);
    EXPECT_EQ(Combo({"2 1 4 4M", "5*34 H"}), 2) << "the bounce leaves time for a blow";
}

TEST_F(FrameData, KaxossCombosConnect) {
    Start({.p1 = 2, .p2 = 0});
    EXPECT_EQ(Combo({"L", "M", "H", "2 3 6 6L", "L", "L"}), 6);
    EXPECT_EQ(Combo({"2 3 6 6L", "L", "M"}), 3);
    EXPECT_EQ(Combo({"2 3 6 6L", "L", "2 3 6 6T"}), 9);
    EXPECT_EQ(Combo({"8*6 5*24 L", "M"}), 2) << "normals chain in the air";
}

TEST_F(FrameData, KaxossPounceCarriesItsLeapUntilTheDive) {
    Start({.p1 = 2, .p2 = 0});
    // The fighters start 16 units apart, which leaves room to measure the leap.
    Reset(-8, 8);
    const auto named = [](const std::string& name) {
        for (const Ref<MoveInfo>& move : P1().MoveSet().moves) {
            if (move && move->moveName == name) return move;
        }
        return Ref<MoveInfo>();
    };
    const Ref<MoveInfo> pounce = named("Pounce");
    const Ref<MoveInfo> swoop = named("Swoop");
    ASSERT_TRUE(pounce && swoop);
    const float leap = pounce->appliedForces.front().force.x;
    // The last force applied by Swoop marks the start of the dive, and the leap is measured only
    // up to there.
    const int dive = swoop->appliedForces.back().castingFrame;

    P1().CastMove(pounce, true);
    ASSERT_TRUE(StepUntil([] { return !P1().Physics().IsGrounded(); }, 10));
    const float takeOff = P1().TPosition().x;
    int steps = 0;
    // Only Pounce is cast by the test, so Swoop has to follow from it without an input.
    const auto isDiving = [dive] {
        const Ref<MoveInfo>& move = P1().state.currentMove;
        return move && move->moveName == "Swoop" && move->state.currentFrame >= dive;
    };
    while (!isDiving() && steps < 60) {
        Step();
        ++steps;
    }
    ASSERT_TRUE(isDiving());
    // The force is a speed in units per second and a step is a sixtieth of one: a leap of 12 over
    // 30 steps should cover 6 units.
    EXPECT_NEAR(P1().TPosition().x - takeOff, leap * steps / 60, 0.2f) << "over " << steps << " frames";
}

TEST_F(FrameData, VethrasCombosConnectAndHerSuperGivesTheColourBack) {
    Start({.p1 = 3, .p2 = 0});
    EXPECT_EQ(Combo({"L", "M", "H", "2 3 6 6L"}), 4);
    EXPECT_EQ(Combo({"2*3 2M", "2 1 4 4M"}), 4);
    EXPECT_EQ(Combo({"H", "2 3 6 6T"}), 6);

    const Grayscale& grey = *Camera::Main()->Object().Get<Grayscale>();
    // The super is met by a fighter who stands idle, guards or jumps, since the colour has to come
    // back whether or not it connects.
    for (const char* answer : {"5", "1", "8"}) {
        Reset();
        Gauge(1) = 100;
        Hold(2, answer);
        Play("2 3 6 6T 5*10");
        EXPECT_TRUE(grey.IsEnabled()) << answer;
        StepUntil([] { return IsFree(1); });
        EXPECT_FALSE(grey.IsEnabled()) << answer;
    }
}

TEST_F(FrameData, HaldriksCombosConnect) {
    Start({.p1 = 4, .p2 = 0});
    EXPECT_EQ(Combo({"1*40 1M 1*8", "6 6L"}), 2);
    EXPECT_EQ(Combo({"1*40 6 6H", "5*60 H"}), 3) << "the wall bounce leaves time for a blow";
    EXPECT_EQ(Combo({"H", "2 3 6 6T"}), 4);
}

TEST_F(FrameData, MirellesCombosConnectAndHerSpellsTakeHold) {
    Start({.p1 = 5, .p2 = 0});
    EXPECT_EQ(Combo({"L", "M", "2 1 4 4L"}), 3);
    EXPECT_EQ(Combo({"H", "2 3 6 6T"}), 6);

    // The first spell takes hold of an idle fighter but not of one holding 1; the second gets
    // through 1 and is stopped by 4.
    const struct {
        const char* spell;
        const char* answer;
        bool drains;
    } cases[] = {{"2 1 4 4L", "5", true}, {"2 1 4 4L", "1", false}, {"2 1 4 4M", "1", true}, {"2 1 4 4M", "4", false}};
    for (const auto& c : cases) {
        // A projectile left from the case before could otherwise strike during this one.
        StepUntil([] { return P1().projectiles.empty(); });
        Reset();
        Hold(2, c.answer);
        Play(c.spell);
        Step(150);
        // Life is read 150 frames after the spell, so that the damage of its first hit is left out
        // and only a continuing drain shows as a loss.
        const float life = Life(2);
        Step(60);
        EXPECT_EQ(Life(2) < life, c.drains) << c.spell << " against " << c.answer;
    }
}

class EveryFighter : public FrameData, public testing::WithParamInterface<int> {};

TEST_P(EveryFighter, AChainCombosIntoASpecial) {
    Start({.p1 = GetParam(), .p2 = 0, .settings = {"debug.timer=inf"}});
    // The best of the routes counts, as the fighters need not all combo into the same special.
    int longest = 0;
    for (const char* special : {"2 3 6 6L", "2 3 6 6M", "2 1 4 4M", "6 2 3 3H"})
        longest = std::max(longest, Combo({"L", "M", special}));
    longest = std::max(longest, Combo({"1*40 1L 1*6", "1M 1*8", "6 6L"}));
    EXPECT_GE(longest, 3);
}

TEST_P(EveryFighter, ItsNormalsCanBeGuardedAndItsThrowEscaped) {
    Start({.p1 = GetParam(), .p2 = 0, .settings = {"debug.timer=inf"}});
    for (const char* attack : {"L", "2*3 2L", "2*3 2M"}) EXPECT_GT(AdvantageOnBlock(attack, "1"), Punishable) << attack;
    // Here exactly -5 is enough, since a jab that strikes on its fifth frame just reaches.
    EXPECT_LE(AdvantageOnBlock("H", "4"), Punishable);
    EXPECT_LE(AdvantageOnBlock("2*3 2H", "1"), Punishable);
    Reset(-1.25f, 1.25f);
    // Player 2 answers the throw with a T of its own; an escape costs no life and shows up as the
    // move Tech.
    Play("T", "5*3 T");
    Step(60);
    EXPECT_EQ(DamageTaken(2), 0);
    EXPECT_THAT(movesPlayed[0], testing::Contains("Tech"));
}

TEST_P(EveryFighter, MashingInTheCornerIsNoEndlessCombo) {
    constexpr int LongestFairCombo = 12;
    Start({.p1 = GetParam(), .p2 = 0, .settings = {"debug.timer=inf"}});
    for (const char* loop : {"L 5", "2L 2", "L 5 M 5", "6L 6", "6H 6", "2 3 6 6L", "2 3 6 6M", "6 2 3 3H",
                             "2 1 4 4M 5 L", "2 3 6 6L 5 L 5 M"}) {
        StepUntil([] { return P1().projectiles.empty(); });
        // Both fighters stand close together at the far end of the stage, where the pushback of
        // each hit gains the defender little room.
        Reset(35.5f, 38);
        int longest = 0;
        for (int repeat = 0; repeat < 180; ++repeat) {
            Play(loop);
            // Life is refilled on each pass so that a knockout cannot cut a long combo short and
            // hide it.
            P2().RefillLife();
            longest = std::max(longest, P2().state.comboHits);
        }
        EXPECT_LE(longest, LongestFairCombo) << loop;
    }
}

// The end of the range is left out, so this runs fighters 0 to 10.
INSTANTIATE_TEST_SUITE_P(, EveryFighter, testing::Range(0, 11));

}  // namespace
