/*
 * Casts hand-built moves through the shared attack fixture and steps the fight frame by frame, to
 * check what a move does over time to the camera, rage, facing and life. Start or Launch has to
 * run before a fighter is touched, and CastMove only sets a move going: its effects show in the
 * steps that follow. The step counts are therefore part of each check. They are worked out at 60
 * steps a second from the durations that the test sets, with a few steps to spare.
 */
#include "attack_fixture.h"
#include "fighters/camera_script.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace {

using Timeline = AttackTest;

TEST_F(Timeline, ACameraShotIsRelativeToItsFighterFreezesTheFightAndLetsGo) {
    Start();
    const Ref<MoveInfo> move = Move({}, 90);
    move->cameraMovements = {
        {.position = {4, 3, -10}, .duration = 1, .fieldOfView = 35, .camSpeed = 20, .freezePhysics = true}};
    // Run from both sides because the shot's offset has to be mirrored for the fighter on the
    // right.
    for (const int player : {1, 2}) {
        Reset(10, 16);
        const float timeLeft = Kordo::timer;
        Fighter(player).CastMove(move, true);
        // The shot lasts one second, or 60 steps, so after 50 it still holds the camera. The 120
        // steps further down bring the total to 170, well past its end.
        Step(50);
        // The offset's x of 4 counts towards the opponent: 10 + 4 = 14 for player 1, but 16 - 4 =
        // 12 for player 2.
        EXPECT_LT(Math::Distance(Kordo::cameraScript->CameraPosition(), {player == 1 ? 14 : 12, 3, -10}), 0.01f);
        EXPECT_NEAR(Camera::Main()->fieldOfView, 35, 0.01f);
        EXPECT_TRUE(Fighter(3 - player).Physics().state.freeze);
        // The freeze holds the opponent's body, not the round clock, which must go on falling
        // during the shot.
        EXPECT_LT(Kordo::timer, timeLeft);

        Step(120);
        EXPECT_FALSE(Kordo::freezePhysics || Fighter(3 - player).Physics().state.freeze);
        // Once released, the camera returns to the middle between the fighters: (10 + 16) / 2 =
        // 13.
        EXPECT_NEAR(Kordo::cameraScript->CameraPosition().x, 13, 0.01f);
        EXPECT_NEAR(Camera::Main()->fieldOfView, Rules().cameraOptions.initialFieldOfView, 0.01f);
    }
}

TEST_F(Timeline, AnAnimatedShotFollowsItsClipStepByStepAndLastsAsLong) {
    Start();
    Reset(10, 16);
    PropertyTrack glide{.path = ".", .property = "position"};
    // Channel 0 is x. Its keys pair a time with a value, so the clip glides from 0 to 8 in two
    // seconds.
    glide.channels[0] = {{{0, 0}, {2, 8}}};
    const auto clip = std::make_shared<AnimationClip>();
    clip->length = 2;
    clip->tracks.list = std::make_shared<std::vector<PropertyTrack>>(1, glide);
    const Ref<MoveInfo> move = Move({}, 90);
    // No duration is given, because the clip sets it: a length of 2 played at speed 2 takes one
    // second.
    move->cameraMovements = {{.cinematicType = CinematicType::AnimationFile,
                              .animationClip = clip,
                              .camAnimationSpeed = 2,
                              .position = {0, 3, -10},
                              .fieldOfView = 35}};
    P1().CastMove(move, true);
    Step(32);
    // Half of the glide, 4 units, is reached at clip time 1, which at double speed is 30 steps.
    // Added to the fighter's x it gives 10 + 4 = 14, while y and z stay as the shot's own position
    // has them.
    EXPECT_LT(Math::Distance(Kordo::cameraScript->CameraPosition(), {14, 3, -10}), 0.01f);
    // Brings the total to 63 steps, just past the 60 that the clip takes.
    Step(31);
    EXPECT_FALSE(Kordo::freeCamera);
}

TEST_F(Timeline, RageDrainsOverItsDurationAndWearsItsEffectsMeanwhile) {
    Start();
    Reset(10, 16);
    CharacterInfo& info = *P1().myInfo;
    info.RageDurationTime = 2;
    info.particleEffectsOptions = true;
    info.RageParticleCreateType = ParticleTimeType::Frame;
    info.RageParticleCreateFrame = 10;
    info.rageParticleEffect = {
        {.prefab = SceneObject::Create("Aura"), .offSet = {0, 1, 0}, .bodyPart = BodyPart::root}};
    // The effect objects are built ahead of the rage, from the character's list. A list changed
    // after Start counts only once the old objects are cleared and new ones made.
    P1().ClearRageParticle();
    P1().CreateRageParticles();
    // One reference serves the whole test, as the same object is switched on and off rather than
    // made anew for the rage.
    const SceneObject& aura = *P1().rageSystemParticle.front().rageParticle;
    EXPECT_LT(Math::Distance(aura.Position(), {10, 1, 0}), 0.01f);

    const Ref<MoveInfo> burst = Move();
    burst->RageSkill = true;
    P1().CastMove(burst, true);
    // The effect is due at frame 10, so it must still be hidden after 5 steps.
    Step(5);
    EXPECT_FALSE(aura.IsActive());
    Step(55);
    EXPECT_TRUE(aura.IsActive());
    // Two seconds of rage are 120 steps. After 5 + 55 = 60 of them half of the bar is left, and
    // the last 65 steps carry the drain past its end.
    EXPECT_NEAR(Rage(1) / static_cast<float>(info.MaxRagePower), 0.5f, 0.02f);
    Step(65);
    EXPECT_FALSE(P1().state.rageParticleIsUsing);
    EXPECT_FALSE(aura.IsActive());
}

TEST_F(Timeline, RageEffectsDueOnlyAfterRageHasEndedStayHidden) {
    Start();
    Reset(10, 16);
    CharacterInfo& info = *P1().myInfo;
    info.RageDurationTime = 0.2f;
    info.particleEffectsOptions = true;
    info.RageParticleCreateType = ParticleTimeType::Time;
    info.RageParticleCreateTime = 0.5f;
    info.rageParticleEffect = {{.prefab = SceneObject::Create("Aura"), .bodyPart = BodyPart::root}};
    P1().ClearRageParticle();
    P1().CreateRageParticles();
    const SceneObject& aura = *P1().rageSystemParticle.front().rageParticle;

    const Ref<MoveInfo> burst = Move();
    burst->RageSkill = true;
    P1().CastMove(burst, true);
    // Rage lasts 0.2 seconds, about 12 steps, and the effect is due at 0.5 seconds, step 30. Rage
    // has to be over within 20 steps, so that the 60 that follow cross the due time without it.
    ASSERT_TRUE(StepUntil([] { return !P1().state.rageParticleIsUsing; }, 20));
    Step(60);
    EXPECT_FALSE(aura.IsActive()) << "nothing would hide it before the next rage had run out";
}

TEST_F(Timeline, WithoutARageBarNoMoveStartsRage) {
    Start();
    Reset(10, 16);
    P1().myInfo->MaxRagePower = 0;
    P1().CastMove(Move(), true);
    Step();
    EXPECT_FALSE(P1().state.rageParticleIsUsing) << "a move that costs no rage would pay for a full bar";
}

TEST_F(Timeline, RageWithoutADurationEndsAtOnce) {
    Start();
    Reset(10, 16);
    for (const float seconds : {0.0f, -1.0f}) {
        P1().myInfo->RageDurationTime = seconds;
        const Ref<MoveInfo> burst = Move();
        burst->RageSkill = true;
        P1().CastMove(burst, true);
        Step(2);
        EXPECT_FALSE(P1().state.rageParticleIsUsing) << seconds << ": the drain would divide by it";
        EXPECT_EQ(Rage(1), 0) << seconds;
        // Lets the first burst run out before the next duration is tried.
        Step(AttackFrames);
    }
}

TEST_F(Timeline, AMoveThatGivesWayBeforeItsFirstFrameLeavesTheFacingAsItWas) {
    Start();
    Reset(10, 16);
    const float facing = P1().state.standardYRotation;
    const Ref<MoveInfo> turn = Move({}, 20);
    // Both sides are inverted, so the turn happens whichever way the fighter is facing.
    turn->invertRotationLeft = turn->invertRotationRight = true;
    P1().CastMove(turn, true);
    Step();
    EXPECT_EQ(P1().state.standardYRotation, -facing);
    // Outlasts the move of 20 frames, whose end has to undo the turn.
    Step(30);
    EXPECT_EQ(P1().state.standardYRotation, facing);

    // In rage mode the move makes way for its rage version as it is set, so it never turned the fighter.
    turn->OverrideMoveOnRaged = true;
    turn->MoveOnRaged = Move({}, 20);
    P1().StartRageMode();
    P1().CastMove(turn, true);
    Step(30);
    // Undoing a turn that never took place would leave the fighter at -facing.
    EXPECT_EQ(P1().state.standardYRotation, facing);
}

TEST_F(Timeline, TrainingRefillsLifeOnceTheHitsHaveStoppedAndNobodyDies) {
    Start({.training = true});
    Rules().trainingModeOptions.p2Life = LifeBarTrainingMode::Refill;
    Rules().trainingModeOptions.refillTime = 1;
    Reset();
    for (int hits = 1; hits <= 3; ++hits) {
        Attack(1, Strike());
        // The refill waits one second, or 60 steps, after a hit. Blows 50 steps apart keep
        // starting that wait again, so the damage adds up over three hits. The 15 steps after the
        // loop make 65 since the last blow, and life is full again.
        Step(50);
        EXPECT_EQ(DamageTaken(2), static_cast<float>(hits) * Damage);
    }
    Step(15);
    EXPECT_EQ(DamageTaken(2), 0);

    // With one point left the strike would kill. Here life is back as soon as Attack returns,
    // without the second's wait.
    Life(2) = 1;
    Attack(1, Strike());
    EXPECT_EQ(DamageTaken(2), 0);
    EXPECT_TRUE(IsFighting());
}

TEST_F(Timeline, AMirrorMatchWearsTwoSkinsAndAnUnknownOneIsTheFirst) {
    // Both players take character 0. Player 1 asks for skin 7, which does not exist, and must get
    // skins[0], while player 2 gets skins[1] as asked. Were the texture set on a material that
    // both fighters share, one of them would wear the other's skin.
    Launch({.p1 = 0, .p2 = 0, .settings = {"debug.p1Skin=7", "debug.p2Skin=1"}});
    const std::vector<SkinGroup>& skins = P1().myInfo->customSkin.CharacherSkins;
    for (const int player : {1, 2}) {
        EXPECT_EQ(Fighter(player).character->GetInChildren<Renderer>()->SharedMaterial()->mainTexture,
                  skins[player - 1].ColorSkin.m_SkinTexture);
    }
}

}  // namespace
