/*
 * Checks what happens when the local side plays on without the peer's inputs and these arrive
 * later. Step advances on predicted inputs; SendInputs then brings the real ones, which either
 * confirm the frames or cause a restore and a replay. BeginCloseFight gives several tests the same
 * start, with the fighters in reach and nothing predicted. The last tests cover the sending and
 * timing of inputs and how a side catches up or waits.
 */
#include "fighters/projectiles/obj_stack_data.h"
#include "fighters/projectiles/spawned_objects.h"
#include "netcode/rollback/rollback_mgr.h"
#include "platform/audio/audio.h"
#include "support/room_fixture.h"

namespace {

using Button = NetworkButtonPress;

class PredictionTest : public RoomTest {
protected:
    /// With a peer who keeps up and does nothing.
    void StepInPace(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The input has to be there before the step, or the frame would be predicted.
            SendInputs(Second, 1);
            Step();
        }
    }
    /// Runs until the fighters are free, within reach of each other, and nothing is predicted.
    void BeginCloseFight() {
        // A failed assertion here leaves only this helper, and the calling test goes on.
        BeginRound();
        StepInPace(200);
        ASSERT_FALSE(Rollback().IsUse);
        Place(-1.5f, 1.5f);
    }
    static RollbackMgr& Rollback() { return RollbackMgr::Ins(); }
};

TEST_F(PredictionTest, ARightPredictionStandsAndAWrongOneIsUndone) {
    BeginCloseFight();
    Loop().StartRecording();
    const std::int64_t firstRecorded = Loop().GetPlayFrame();
    const int restoresBefore = Rollback().restoreCount;
    Step(6);
    // The confirmed frame stays where it was while steps run ahead on predictions.
    EXPECT_EQ(Rollback().PlayFrame, 200);
    EXPECT_EQ(Rollback().UseFrameNum, 5) << "the newest own frame stays unplayed";

    // Nine idle inputs match the prediction, so no restore is needed and the confirmed frame
    // passes the five that were predicted.
    SendInputs(Second, 9);
    Step(3);
    EXPECT_EQ(Rollback().restoreCount, restoresBefore);
    EXPECT_GT(Loop().GetPlayFrame(), 205);
    EXPECT_EQ(std::ssize(Loop().GetRecInputFrame().FPlayerInput1), Loop().GetPlayFrame() - firstRecorded)
        << "accepted frames are recorded";

    Step(6);
    SendInputs(Second, 6, Button::Down);
    Step(2);
    // Six wrong frames arrive together and cost a single restore.
    EXPECT_EQ(Rollback().restoreCount, restoresBefore + 1);
    EXPECT_EQ(P2().state.currentState, PossibleStates::Crouch);
}

TEST_F(PredictionTest, AMispredictedKOEndsNothingAndItsSoundsStop) {
    BeginCloseFight();
    // With so little life left, a single hit knocks out.
    Life(2) = 1;
    std::vector<Voice> voices;
    const Tracked ear;
    Audio::OnVoiceStarted.Subscribe(&ear, [&](const AudioClip&, Voice voice) { voices.push_back(voice); });
    Play("L*2");
    ASSERT_TRUE(StepUntil([] { return P2().state.isDead; }, 30));
    // The knockout rests on predicted inputs, so the round must not end yet.
    EXPECT_FALSE(Kordo::IsGameEnd);
    ASSERT_FALSE(voices.empty());
    const Voice hitSound = voices.back();
    EXPECT_TRUE(hitSound.IsPlaying());

    // Away from player 1 is along +x, which guards.
    SendInputs(Second, 30, Button::Forward);
    Step(2);
    EXPECT_FALSE(P2().state.isDead);
    EXPECT_FALSE(Kordo::IsGameEnd);
    EXPECT_FALSE(hitSound.IsPlaying());
    // Kind 66 carries the result, which must not go out for a knockout that was undone.
    EXPECT_THAT(TakeSentKinds(), testing::Not(testing::Contains(66)));
}

TEST_F(PredictionTest, AConfirmedKOEndsTheRoundOnce) {
    BeginCloseFight();
    Life(2) = 1;
    Play("L*2 5*30");
    // The real inputs are idle as predicted, which confirms the knockout.
    SendInputs(Second, 40);
    Step(3);
    EXPECT_TRUE(Kordo::IsGameEnd);
    EXPECT_FALSE(Loop().UsesRollback());
    EXPECT_THAT(TakeSentKinds(), testing::Contains(66).Times(1));
}

TEST_F(PredictionTest, AConfirmedKOClearsAwayAllThatUndoneFramesLeft) {
    BeginCloseFight();
    Life(2) = 1;
    Play("L*2 5*30");
    // As a restore leaves what only the undone frames had spawned.
    SceneObject* spark = SceneObject::Create("Spark");
    // Handles, because the objects may be gone by the time they are checked.
    std::vector<Handle<SceneObject>> leftovers;
    for (int i = 0; i < 3; ++i) {
        SceneObject* leftover = SpawnedObjects::Spawn(spark, 1);
        leftover->Get<RObjStackData>()->Data.reset();
        leftovers.emplace_back(leftover);
    }
    SendInputs(Second, 40);
    Step(3);
    ASSERT_TRUE(Kordo::IsGameEnd);
    for (const Handle<SceneObject>& leftover : leftovers) {
        EXPECT_TRUE(!leftover || leftover->IsBeingDestroyed()) << "no later step clears it before the next round";
    }
}

TEST_F(PredictionTest, TheLocalSidePlaysWhatThePeerDecodesAtTheFramesOwnTime) {
    BeginRound();
    // Half speed shows that the stored time comes from the frame number and not from the running
    // clock.
    Kordo::SetTimeScale(0.5f);
    Hold(1, "LS");
    Step(20);
    const FrameInput stored = *Buffer(1).TryGetInput(5);
    EXPECT_EQ(stored.buttons, Button::Button1);
    EXPECT_EQ(stored.time, OnlineFrameTime(5));
    // 16 is Button1 alone.
    EXPECT_EQ(service->sent[5].bytes, (Bytes{0, 16, 0})) << "the whole set is encoded, and Start does not survive it";
}

TEST_F(PredictionTest, APauseUsesUpNoInput) {
    BeginRound();
    Kordo::PauseGame(true);
    StepInPace(20);
    EXPECT_EQ(Loop().GetPlayFrame(), 0);
    // The peer's inputs still arrive and wait for play to resume.
    EXPECT_EQ(Buffer(2).Count(), 20);
}

TEST_F(PredictionTest, ASideThatIsBehindForASecondMakesUpTheFramesAtOnce) {
    BeginRound();
    // This lead of 120 lasts through 58 steps, as each step brings one input and uses one.
    SendInputs(Second, 120);
    StepInPace(58);
    EXPECT_EQ(Kordo::currentFrame, 58);
    StepInPace(6);
    // 64 steps and the 120 frames made up give 184.
    EXPECT_EQ(Kordo::currentFrame, 184);
    // Own inputs go out for the frames made up as well.
    EXPECT_THAT(TakeSentKinds(), testing::Contains(10).Times(184));
}

TEST_F(PredictionTest, ASideThatLeadsTooFarGivesUpOneFrameForEachReport) {
    BeginRound();
    Step(6);
    const struct {
        std::optional<std::uint8_t> reportedLead;
        int framesGivenUp;
    } cases[] = {{std::nullopt, 0}, {4, 0}, {3, 1}, {std::nullopt, 0}};
    // A reported lead of 3 costs one frame and 4 costs none. The last case reports nothing and
    // loses nothing, so a report is used up once.
    for (const auto& c : cases) {
        const std::int64_t before = Kordo::currentFrame;
        if (c.reportedLead) service->Receive(Second, {55, *c.reportedLead});
        StepInPace(30);
        EXPECT_EQ(before + 30 - Kordo::currentFrame, c.framesGivenUp) << "case " << &c - cases;
    }
}

}  // namespace
