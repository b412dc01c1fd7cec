#include <gtest/gtest.h>

#include "core/seams/frame_loop_status.h"
#include "core/seams/screen_flow.h"
#include "core/seams/stage_scripts.h"
#include "core/seams/watched_match.h"

namespace {

// No fixture: nothing above core has installed its answers in this process.
TEST(Seams, BeforeTheFoldersAboveAreThereTheFightFindsNothingToDoAndNothingKept) {
    const FrameLoopStatus& loop = Kordo::FrameLoop();
    EXPECT_EQ(loop.NowApplyFrame(), 0);
    EXPECT_FALSE(loop.IsUseRollback() || loop.IsTryMode());
    EXPECT_TRUE(loop.IsCanSee());

    // A fighter that asks whether to start the intro is told that there is none to start.
    StageScripts& stage = Kordo::Stage();
    stage.RunStageScriptByName("IntroScript");
    stage.SetPlayIntro(false);
    EXPECT_TRUE(stage.IsPlayIntro());
    Kordo::Flow().HideCurrentScreen();

    float gauge = 7;
    int roundsWon = 2;
    EXPECT_FALSE(Kordo::Watched().TakeKeptStanding(2, gauge, roundsWon));
    EXPECT_EQ(gauge, 7);
    EXPECT_EQ(roundsWon, 2);
}

}  // namespace
