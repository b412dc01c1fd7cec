/*
 * Feeds button scripts, or bare press buffers, to the move set and checks which move comes out.
 * The script tests place the fighters, set gauge or rage where needed, play a script and compare
 * the full list of moves played, so an extra move fails as surely as a wrong one. In a script the
 * digits are directions seen from the fighter's own side, letters are buttons and a star gives a
 * number of frames. The other tests call the matching functions directly and set the state those
 * read.
 */
#include "platform/math/random.h"
#include "support/move_fixture.h"

namespace {

using MoveChoice = MoveTest;
using enum ButtonPress;

TEST(Motion, LeniencyForgivesStrayPressesButNotTheOrder) {
    // Presses before the motion cost nothing, but strays inside it use up the leniency: Down,
    // Back, Foward passes with 1, and one more stray fails. Even a leniency of 3 does not help a
    // reversed order, or two presses against a sequence of three.
    const struct {
        ButtonPresses buffer, sequence;
        int leniency;
        bool matches;
    } cases[] = {
        {{Back, Down, Foward}, {Down, Foward}, 0, true},    {{Down, Back, Foward}, {Down, Foward}, 0, false},
        {{Down, Back, Foward}, {Down, Foward}, 1, true},    {{Down, Back, Up, Foward}, {Down, Foward}, 1, false},
        {{Foward, Down}, {Down, Foward}, 3, false},         {{Back, Down, Button1}, {Down, Down, Button1}, 3, true},
        {{Down, Button1}, {Down, Down, Button1}, 3, false},
    };
    for (const auto& c : cases) {
        MoveInfo move;
        move.allowInputLeniency = c.leniency > 0;
        move.leniencyBuffer = c.leniency;
        EXPECT_EQ(MoveSetScript::ChkButtonSequence(move, c.buffer, c.sequence), c.matches) << &c - cases;
    }
}

TEST_F(MoveChoice, ThePressBufferKeepsWhatNoMotionHasUsedUp) {
    using Buffer = std::vector<std::pair<ButtonPress, float>>;
    MoveSetScript& moveSet = P1().MoveSet();
    // The gaps in the cases fall round these two limits. After 0.1 s the motion still counts;
    // after 0.25 s it no longer completes a move but its presses stay; after 0.4 s they are
    // dropped before the new press is stored.
    P1().myInfo->executionTiming = 0.3f;
    P1().myInfo->ButtonExecutionTiming = 0.2f;
    const auto make = [](const char* name, ButtonPresses sequence, ButtonPresses execution) {
        auto move = std::make_shared<MoveInfo>();
        move->name = move->moveName = name;
        move->buttonSequence = std::move(sequence);
        move->buttonExecution = std::move(execution);
        return move;
    };
    const std::vector<Ref<MoveInfo>> authored = moveSet.moves;
    moveSet.moves = {make("Motion", {Down, Foward}, {Button1}), make("Press", {}, {Button2})};

    // A buffer at its limit of 50, with one Down at the front to show which press goes: the result
    // keeps the other 49 and ends in Button3.
    Buffer full{{Down, 0}};
    full.resize(50, {Up, 0});
    Buffer pushed(full.begin() + 1, full.end());
    pushed.emplace_back(Button3, 0);
    // A held direction is stored ahead of the button. Motion empties the buffer when it comes out,
    // while Press, which has no sequence, leaves its button there. A release after a charge of 0.2
    // is not stored, but one after 0.5 is stored with its charge.
    const struct {
        Buffer before;
        float sinceLastPress;
        ButtonPress held;
        ButtonPresses input;
        bool inputUp;
        float charge;
        const char* move;
        Buffer after;
    } cases[] = {
        {{}, 0.1f, NoDirection, {Button3}, false, 0, "", {{Button3, 0}}},
        {{}, 0.1f, Down, {Button3}, false, 0, "", {{Down, 0}, {Button3, 0}}},
        {{}, 0.1f, NoDirection, {Button2}, false, 0, "Press", {{Button2, 0}}},
        {{{Down, 0}, {Foward, 0}}, 0.1f, NoDirection, {Button1}, false, 0, "Motion", {}},
        {{{Down, 0}, {Foward, 0}}, 0.25f, NoDirection, {Button1}, false, 0, "", {{Down, 0}, {Foward, 0}, {Button1, 0}}},
        {{{Down, 0}, {Foward, 0}}, 0.4f, NoDirection, {Button3}, false, 0, "", {{Button3, 0}}},
        {{{Down, 0}}, 0.1f, NoDirection, {Button3}, true, 0.2f, "", {{Down, 0}}},
        {{{Down, 0}}, 0.1f, NoDirection, {Button3}, true, 0.5f, "", {{Down, 0}, {Button3, 0.5f}}},
        {full, 0.1f, NoDirection, {Button3}, false, 0, "", pushed},
    };
    for (const auto& c : cases) {
        MoveSetScript::State& state = moveSet.state;
        state.lastButtonPresses.clear();
        for (const auto& [button, charge] : c.before) state.lastButtonPresses.push_back({button, charge});
        state.time = 10;
        state.lastTimePress = state.time - c.sinceLastPress;
        P1().state.AxisHeldDownButton = c.held;

        const Ref<MoveInfo> move = moveSet.GetMove(c.input, c.charge, nullptr, c.inputUp);
        EXPECT_EQ(move ? move->moveName : "", c.move) << &c - cases;
        Buffer after;
        for (const ButtonSequenceRecord& record : state.lastButtonPresses) {
            after.emplace_back(record.buttonPress, record.chargeTime);
        }
        EXPECT_EQ(after, c.after) << &c - cases;
    }
    // The moves were swapped on the live move set, so both they and the buffer are put back.
    moveSet.moves = authored;
    moveSet.ClearLastButtonSequence();
}

TEST_F(MoveChoice, StanceMotionAndMeterDecideTheMove) {
    const struct {
        const char* script;
        float gauge;
        const char* move;
    } cases[] = {
        {"L", 0, "StandLight"},      {"2*3 2L", 0, "CrouchLight"},      {"8*12 L", 0, "JumpLight"},
        {"2 3 6 6L", 0, "Fireball"}, {"2 3 6 5*30 L", 0, "StandLight"}, {"6 2 3 3H", 0, "Uppercut"},
        {"6 5 6", 0, "DashForward"}, {"2 3 6 6T", 99, "Throw"},         {"2 3 6 6T", 100, "SuperPalm"},
    };
    for (const auto& c : cases) {
        for (const int player : {1, 2}) {
            // A projectile from the case before could still hit during the next one.
            StepUntil([] { return IsIdle(1) && P1().projectiles.empty() && P2().projectiles.empty(); });
            Reset(-8, 8);
            Gauge(player) = c.gauge;
            PlayAs(player, c.script);
            Step(2);
            EXPECT_EQ(movesPlayed[player - 1], Names{c.move}) << c.script << " of player " << player;
        }
    }
}

TEST_F(MoveChoice, AChargeMustBeLongAndFreshAndIsSpent) {
    const Ref<MoveInfo> move = CopyOf("SpinKick");
    move->chargeMove = true;
    move->buttonSequence = {Back, Foward};
    Teach(1, move);
    // At 60 frames a second, 30 frames of Back are too short and 45 enough; down-back charges as
    // well, and 32 frames of neutral let the charge go stale.
    const struct {
        const char* script;
        const char* move;
    } cases[] = {{"4*30 6 6M", "StandMedium"},
                 {"4*45 6 6M", "SpinKick"},
                 {"1*45 6 6M", "SpinKick"},
                 {"4*45 5*32 6 6M", "StandMedium"}};
    for (const auto& c : cases) {
        Reset(-4, 4);
        Play(c.script);
        Step(2);
        EXPECT_EQ(movesPlayed[0], Names{c.move}) << c.script;
        // The hold is removed when the move comes out, so the same charge cannot pay for a second
        // one.
        if (MoveName(1) == "SpinKick") {
            EXPECT_FALSE(P1().state.ButtonHoldDown.contains(Back));
        }
    }
}

TEST_F(MoveChoice, NormalsCancelUpwardsOnlyOnContact) {
    const char* chain = "L 5*7 M 5*14 H 5*14 2 3 6 6L";
    Reset(-1.2f, 1.2f);
    Play(chain);
    StepUntil([] { return P2().state.comboHits == 4; }, 60);
    EXPECT_EQ(movesPlayed[0], (Names{"StandLight", "StandMedium", "StandHeavy", "Fireball"}));
    EXPECT_EQ(P2().state.comboHits, 4);

    Reset(-8, 8);
    Play("M 5*8 H 5*4");
    EXPECT_EQ(movesPlayed[0], Names{"StandMedium"}) << "a whiff cancels into nothing";
    Reset(-1.2f, 1.2f);
    Play("H 5*14 L 5*8");
    EXPECT_EQ(movesPlayed[0], Names{"StandHeavy"}) << "nor a heavy into a light";
}

TEST_F(MoveChoice, RageReplacesASpecialAndUnlocksTheRageMove) {
    Reset(-8, 8);
    Play("2 5 2 2T 5*40 2 1 4 4T 5*40");
    EXPECT_EQ(movesPlayed[0], (Names{"Throw", "Throw"}));

    Reset(-8, 8);
    Rage(1) = 100;
    Play("2 5 2 2T 5*50 2 3 6 6L 5*50 2 1 4 4T 5*20");
    EXPECT_EQ(movesPlayed[0], (Names{"Rage", "FlameWave", "RageFlurry"}));
    EXPECT_FALSE(P1().state.rageParticleIsUsing);
}

TEST_F(MoveChoice, AFastRecoveryTurnsRoundOnlyForTheFighterWhoWasCrossed) {
    const auto recovery = Content::Load<MoveInfo>("characters/aldren/moves/FastRecovery_Backward");
    Reset();
    P1().SetTPosition({5, 0, 0});
    P2().state.mirror = -1;
    EXPECT_EQ(P1().MoveSet().ExecutionButtons(*recovery), ButtonPresses{Foward});
    EXPECT_EQ(P2().MoveSet().ExecutionButtons(*recovery), ButtonPresses{Back});
    // The turned buttons are a copy; the loaded asset itself must keep its own.
    EXPECT_EQ(recovery->buttonExecution, ButtonPresses{Back});
}

TEST_F(MoveChoice, ARandomFollowUpGoesByItsRates) {
    MoveInfo move;
    move.frameLinks.emplace_back().IsUseRandomForChainMove = true;
    move.frameLinks.back().ignoreInputs = true;
    // The entry with rate 100 has no move, so a draw above 30 ends at the default move.
    move.RandomMoves = {{CopyOf("Throw"), 30}, {nullptr, 100}};
    move.DefaultRandomMove = CopyOf("Tech");
    for (int seed = 0; seed < 50; ++seed) {
        Random::Fight().Seed(seed);
        // A fresh generator with the same seed repeats the draw, so GetNextMove must take its
        // number as the first one from the fight's generator.
        EXPECT_EQ(P1().MoveSet().GetNextMove(move)->name, Random(seed).Range(0, 100) <= 30 ? "Throw" : "Tech");
    }
}

TEST_F(MoveChoice, AStanceChangeSwapsMovesAndClipsAndARestoreSwapsThemBack) {
    MoveSetData second = P1().myInfo->moves.front();
    // Copying the set copies only the pointer to its basic moves, so they need a copy of their own
    // or the first stance would change too.
    auto basicMoves = std::make_shared<BasicMoves>(*second.basicMoves);
    // Crouching for idle lowers the head, which makes the swap of clips measurable.
    basicMoves->idle.clip1 = basicMoves->crouching.clip1;
    basicMoves->parryHigh.clip1 = nullptr;
    second.combatStance = CombatStances::Stance2;
    second.basicMoves = basicMoves;
    second.attackMoves = {CopyOf("StandHeavy")};
    P1().myInfo->moves.push_back(second);
    MoveSetScript& moveSet = P1().MoveSet();
    const auto headHeight = [] { return P1().HitBoxes().GetPosition(BodyPart::head).y; };

    Reset(-8, 8);
    MoveSetScript::Snapshot before;
    moveSet.Save(before);
    const float standing = headHeight();
    const std::size_t secondaryBones = moveSet.legacyControl->DynamicBones.size();
    ASSERT_GT(secondaryBones, 0u);

    moveSet.ChangeMoveStances(CombatStances::Stance2);
    Play("L 5*20");
    EXPECT_EQ(movesPlayed[0], Names{});
    EXPECT_LT(headHeight(), standing - 1);
    EXPECT_EQ(moveSet.GetBasicAnimationInfo(BasicMoveReference::ParryHigh), nullptr);
    // An unchanged count shows that the swap did not gather the bones a second time.
    EXPECT_EQ(moveSet.legacyControl->DynamicBones.size(), secondaryBones);

    moveSet.Restore(before);
    // No frame is stepped here, so Restore has to pose the fighter itself.
    EXPECT_EQ(headHeight(), standing);
    EXPECT_TRUE(moveSet.HasMove("StandLight"));
}

}  // namespace
