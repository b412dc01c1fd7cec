/*
 * Checks when an input or a cast move takes effect, counted in frames: two-button presses,
 * buffered moves, links, locked inputs and buttons that guard or parry. The tests put
 * made-to-measure moves into player 1's move set or cast them directly, and then step the fight to
 * either side of a limit. Moves built by Move share one name, so where two of them meet they are
 * told apart by moveName.
 */
#include "attack_fixture.h"

namespace {

using InputTiming = AttackTest;

TEST_F(InputTiming, ASecondButtonJoinsTheFirstThroughoutTheDelayAndNoLater) {
    Start();
    const Ref<MoveInfo> pair = Move();
    pair->moveName = "Pair";
    pair->buttonExecution = {ButtonPress::Button1, ButtonPress::Button2};
    pair->selfConditions.possibleMoveStates.emplace_back();
    // The new move goes in front of the fighter's own moves, so none of them comes before it in
    // the list.
    P1().MoveSet().moves.insert(P1().MoveSet().moves.begin(), pair);

    for (const int delay : {2, 3, 4}) {
        Rules().plinkingDelay = delay;
        for (const int gap : {delay - 1, delay}) {
            Reset(-6, 6);
            // The first button is held alone for the gap and then joined by the second. With a
            // delay of 2, a gap of 1 frame still gives the pair and a gap of 2 does not.
            Play(fmt::format("L*{} LH*2", gap));
            EXPECT_EQ(MoveName(1) == pair->name, gap < delay) << "delay " << delay << ", gap " << gap;
        }
    }
}

TEST_F(InputTiming, AMoveThatCancelsNothingStartsWithinTwoFramesWhateverTheBuffersLength) {
    Start();
    Rules().executionBufferType = ExecutionBufferType::OnlyMoveLinks;
    for (const int buffer : {3, 10, 18}) {
        Rules().executionBufferTime = buffer;
        for (const int framesLeft : {1, 2}) {
            Reset(-6, 6);
            P1().CastMove(Move(), true);
            Step(AttackFrames - framesLeft);
            // The first move lasts 12 frames, so this cast comes 1 or 2 frames before its end.
            // With 1 left the move starts, with 2 left the request is lost, and a buffer of 18
            // frames changes nothing about that.
            P1().CastMove(Move());
            Step(framesLeft + 1);
            EXPECT_EQ(!MoveName(1).empty(), framesLeft == 1) << "buffer " << buffer << ", left " << framesLeft;
        }
    }
}

TEST_F(InputTiming, OnlyALinkThatIsOpenStartsItsFollowUpPartWay) {
    Start();
    Rules().executionBufferType = ExecutionBufferType::OnlyMoveLinks;
    const Ref<MoveInfo> followUp = Move({}, 40);
    followUp->moveName = "FollowUp";
    for (const LinkType type : {LinkType::NoConditions, LinkType::CounterMove}) {
        Reset(-1.5f, 1.5f);
        const Ref<MoveInfo> opener = Move({}, 40);
        FrameLink& link = opener->frameLinks.emplace_back();
        link.linkType = type;
        link.activeFramesBegins = 2;
        link.activeFramesEnds = 30;
        link.anyStrokeHitBox = link.anyHitType = link.ignorePlayerConditions = true;
        link.nextMoveStartupFrame = 10;
        link.linkableMoves = {followUp};
        P1().CastMove(opener, true);
        // A counter link lets its follow-up in once it has swallowed a hit, but does not open.
        if (type == LinkType::CounterMove) Attack(2, Strike());
        // A reference, so that the condition below sees the current move change. It can be null
        // between moves, hence the check before it is used.
        const auto& running = P1().state.currentMove;
        ASSERT_TRUE(StepUntil([&] { return running && running->moveName == followUp->moveName; }, 30));
        // An open link starts the follow-up at its nextMoveStartupFrame, here 10. After a counter
        // the follow-up runs from the beginning.
        EXPECT_EQ(running->state.currentFrame, type == LinkType::NoConditions ? 10 : 1);
    }
}

TEST_F(InputTiming, WhileInputsAreLockedAFighterMayWalkButNotAttackWithADirection) {
    Start();
    const Ref<MoveInfo> lunge = Move();
    lunge->moveName = "Lunge";
    lunge->buttonExecution = {ButtonPress::Foward, ButtonPress::Button1};
    lunge->selfConditions.possibleMoveStates.emplace_back();
    P1().MoveSet().moves.insert(P1().MoveSet().moves.begin(), lunge);
    Reset(-6, 6);
    // As before the call to fight, when the round lets the fighters move.
    Rules().roundOptions.allowMovement = true;
    Rules().lockInputs = true;
    // The fighter walks for ten frames and then presses the attack with the direction still held.
    // The walk must move it while the lunge stays out.
    Play("6*10 6L 6*5");
    EXPECT_THAT(movesPlayed[0], testing::IsEmpty());
    EXPECT_GT(P1().TPosition().x, -6);

    Rules().lockInputs = false;
    Reset(-6, 6);
    // The same input now starts the lunge, which shows that the lock alone held it back before.
    Play("6*10 6L 6*5");
    EXPECT_THAT(movesPlayed[0], testing::ElementsAre(lunge->name));
}

TEST_F(InputTiming, ButtonsCanGuardAndParry) {
    Start();
    // The buttons must not attack as well.
    P2().MoveSet().moves.clear();
    Rules().blockOptions.blockType = BlockType::HoldButton1;
    Rules().blockOptions.parryType = ParryType::TapButton2;
    const struct {
        const char* input;
        int heldFor;
        bool stops;
    } cases[] = {{"L", 60, true}, {"H", 1, true}, {"H", 60, false}, {"4", 1, false}};
    // A held L guards for as long as it is down, while H parries only when it was pressed just
    // before the hit. Holding back no longer guards once a button has that role.
    for (const auto& c : cases) {
        Reset();
        Hold(2, c.input);
        Step(c.heldFor);
        Attack(1, Strike());
        EXPECT_EQ(DamageTaken(2), c.stops ? 0 : Damage) << c.input << " for " << c.heldFor;
    }
}

}  // namespace
