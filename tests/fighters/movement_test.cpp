/*
 * Feeds scripted stick input to the fighters and compares where they end up, how they are animated
 * and where the camera stands with values worked out from the character's physics and the stage's
 * options. Directions are number-pad digits seen from the fighter, so 6 is forward and 4 is back
 * on either side, 5 is neutral, and "*n" holds an input for n steps. Reset places both fighters
 * first, as the expected distances count from there.
 */
#include "attack_fixture.h"
#include "core/fighter_status.h"
#include "fighters/camera_script.h"

namespace {

using Movement = AttackTest;
using testing::ElementsAre;

TEST_F(Movement, EitherSideWalksAtItsOwnSpeedsAndCrouches) {
    Start();
    for (const int player : {1, 2}) {
        const PhysicsData& body = Fighter(player).myInfo->physics;
        // Friction takes its share of every step.
        const float loss = Rules().selectedStage->groundFriction / 60;
        // Speeds are per second and the test walks for 30 steps, hence the halves.
        const struct {
            const char* input;
            float advance;
            const char* animation;
        } cases[] = {
            {"6", (body.moveForwardSpeed - loss) / 2, "moveForward"},
            {"4", -(body.moveBackSpeed - loss) / 2, "moveBack"},
            {"2", 0, "crouching"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("player {} holds {}", player, c.input));
            Reset(-6, 6);
            Hold(player, c.input);
            Step(30);
            // Both start 6 units from the centre, so 6 - |x| is the way gained towards it. It is
            // positive for a walk forward and negative for a walk back, whichever side the player
            // is on.
            EXPECT_NEAR(6 - Math::Abs(Fighter(player).TPosition().x), c.advance, 0.01f);
            EXPECT_EQ(Animation(player), c.animation);
        }
    }
}

TEST_F(Movement, AMissingWalkClipIsReportedOnceAndTheFighterWalksAllTheSame) {
    Start();
    MoveSetScript& moveSet = P1().MoveSet();
    // The clip is taken out of a copy, so that anyone else holding the original set of moves keeps
    // it.
    auto moves = std::make_shared<BasicMoves>(*moveSet.basicMoves);
    moves->moveForward.clip1 = nullptr;
    moveSet.basicMoves = moves;
    Reset(-6, 6);
    Hold(1, "6");
    Step(30);
    EXPECT_GT(P1().TPosition().x, -5.9f);
    // The walk lasts 30 steps, so a message written at each step would be counted 30 times.
    EXPECT_EQ(game->log.Count("Move Forward animation not found! Make sure you have it set on Character -> Basic "
                              "Moves -> Move Forward"),
              1);
}

TEST_F(Movement, AForwardJumpCoversTwiceItsDistanceAndCrossingOverTurnsBothFighters) {
    Start();
    Reset(-2, 2);
    // What the folders below the fighters are told, as the touch controls' dash buttons ask it.
    EXPECT_EQ(Kordo::Fighters().FacesRight(1), true);
    Play("9*2");
    ASSERT_TRUE(StepUntil([] { return P1().TPosition().y > 0; }));
    const float before = P1().TPosition().x;
    Step();
    // The step that leaves the floor still feels its friction.
    const float speed = 2 * P1().myInfo->physics.jumpDistance - Rules().selectedStage->groundFriction / 60;
    EXPECT_NEAR(P1().TPosition().x - before, speed / 60, 0.001f);

    EXPECT_THAT(AnimationsUntilIdle(1), ElementsAre("jumpForward", "fallForward", "landing", "idle"));
    EXPECT_GT(P1().TPosition().x, P2().TPosition().x);
    Step(60);
    // Mirror is 1 for a fighter facing left and -1 for one facing right, the opposite sign of the
    // model's x scale checked below.
    EXPECT_EQ(P1().state.mirror, 1);
    EXPECT_EQ(P2().state.mirror, -1);
    EXPECT_EQ(Kordo::Fighters().FacesRight(1), false);
    EXPECT_EQ(Kordo::Fighters().FacesRight(2), true);
    EXPECT_NEAR(P1().character->Forward().x, -1, 0.01f);
    EXPECT_EQ(P1().character->LocalScale().x, -1);
    EXPECT_EQ(P2().character->LocalScale().x, 1);
}

TEST_F(Movement, OnlyACharacterWithMoreJumpsJumpsAgainInTheAir) {
    Start();
    for (const int jumps : {1, 2}) {
        Reset(-6, 6);
        P1().myInfo->physics.multiJumps = jumps;
        // Up is pressed three times with neutral in between. The jump off the floor counts as
        // well, so a limit of 1 leaves no jump in the air and a limit of 2 leaves one. The third
        // press shows that it is the limit that holds, not the number of presses.
        Play("8*2 5*12 8*2 5*6 8*2");
        EXPECT_EQ(P1().Physics().state.currentAirJumps, jumps);
    }
}

TEST_F(Movement, BodiesWallsAndTheGreatestDistanceHoldFightersIn) {
    Start();
    const StageOptions& stage = *Rules().selectedStage;
    Reset(stage.rightBoundary - 6, stage.rightBoundary - 2);
    Play("6*180");
    EXPECT_NEAR(P2().TPosition().x, stage.rightBoundary, 0.05f);
    // Player 1 keeps walking into an opponent who is held by the wall, and the bodies must not
    // slide into each other.
    EXPECT_GT(P2().TPosition().x - P1().TPosition().x, 1.5f);
    EXPECT_NEAR(Kordo::cameraScript->CameraPosition().x, stage.rightBoundary - 8, 0.01f);

    Reset(-8, 8);
    Play("4*180", "4*180");
    Step(60);
    const CameraOptions& camera = Rules().cameraOptions;
    EXPECT_NEAR(P2().TPosition().x - P1().TPosition().x, camera.maxDistance, 0.01f);
    // The camera draws back by one unit for each unit that the fighters stand further apart than
    // standardDistance, until maxZoom stops it. It stands at negative z, hence the changed signs.
    const float depth = -camera.initialDistance.z + camera.maxDistance - Kordo::cameraScript->standardDistance;
    EXPECT_NEAR(-Kordo::cameraScript->CameraPosition().z, std::min(depth, camera.maxZoom), 0.01f);
}

TEST_F(Movement, RootMotionAddsTheClipsTravelButNotTheFightersOwn) {
    Start();
    Reset(-10, 10);
    // The move has to start out of a walk. Were the walking speed kept during it, 30 steps would
    // add about half of moveForwardSpeed, as in the first test, instead of leaving the fighter in
    // place.
    Play("6*20");
    const Ref<MoveInfo> move = Move({}, 30);
    move->applyRootMotion = true;
    P1().CastMove(move, true, true);
    const float before = P1().TPosition().x;
    Step(30);
    EXPECT_NEAR(P1().TPosition().x, before, 0.2f);
}

}  // namespace
