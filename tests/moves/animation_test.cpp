/*
 * Plays clips on the fighters of a fight stepped frame by frame and checks what the animation
 * layer leaves behind. The first tests drive a fighter's legacy control directly or cast altered
 * copies of moves; the event tests reach the event manager through a move or by a direct call. The
 * last test restarts the battle with both fighters set to state machine animation, then fights
 * with scripted input.
 */
#include <cmath>

#include "core/players.h"
#include "fighters/animation/animation_events.h"
#include "platform/render/camera.h"
#include "platform/render/image_effect.h"
#include "support/move_fixture.h"

namespace {

using Clips = MoveTest;

TEST_F(Clips, ABlendIsNoLongerThanItsClipAndZerosStayFinite) {
    LegacyControl& control = *P1().MoveSet().legacyControl;
    const Ref<AnimationClip> clip = CopyOf("StandHeavy")->animationClip;
    control.AddClip(clip, "Short", 1, WrapMode::Once, 0.1f);
    control.Play("Short", 0.2f, 0);
    // Seven frames at 60 a second are about 0.117 s, past the clip's 0.1 s but short of the 0.2 s
    // blend asked for, so a blend not cut to the clip would still be running.
    for (int frame = 0; frame < 7; ++frame) control.DoFixedUpdate();
    EXPECT_FALSE(control.state.FIsBlend);

    control.AddClip(clip, "Empty", 0, WrapMode::Loop, 0);
    control.Play("Empty", 0.2f, 0.5f);
    control.SetSpeed("Empty", 2);
    control.SetNormalizedSpeed("Empty", Math::Infinity, true);
    control.DoFixedUpdate();
    // One sum checks both values, since an infinity or NaN in either makes it non-finite.
    EXPECT_TRUE(std::isfinite(control.state.time + control.GetNormalizedSpeed()));
    EXPECT_TRUE(std::isfinite(P1().HitBoxes().GetPosition(BodyPart::head).y));
}

TEST_F(Clips, TheFightersOwnMovementIsNoRootMotion) {
    const Ref<MoveInfo> dash = CopyOf("DashForward");
    float travelled[2];
    for (const bool rootMotion : {false, true}) {
        Reset(-8, 8);
        dash->applyRootMotion = rootMotion;
        P1().CastMove(dash, true);
        Step(30);
        travelled[rootMotion] = P1().TPosition().x;
    }
    EXPECT_FLOAT_EQ(travelled[0], travelled[1]);
}

TEST_F(Clips, EventsSwitchPropsAndSkipBadParameters) {
    SceneObject* sword = SceneObject::Create("Sword", P2().character);
    P2().character->GetOrAdd<AnimationEventReference>()->GameObjParameters["SuperStartSwitchWeaponForName_0"] = sword;
    const struct {
        Names parameters;
        bool shown;
        const char* complaint;
    } cases[] = {{{"0"}, false, nullptr},
                 {{}, false, "must has 3 parameters"},
                 {{"on"}, false, "is not a number"},
                 {{"1"}, true, nullptr}};
    // The order matters: the first case hides the sword, so the two bad parameter lists must leave
    // it hidden, and only the last shows it again.
    for (const auto& c : cases) {
        const Ref<MoveInfo> move = CopyOf("StandLight");
        move->moveName = "Super Start";
        move->MoveAnimationEvents.resize(2);
        move->MoveAnimationEvents[1].AniEventInfo = {"SwitchWeaponForName", c.parameters};
        P2().CastMove(move, true);
        Step(2);
        EXPECT_EQ(sword->IsActive(), c.shown);
        EXPECT_TRUE(!c.complaint || game->log.Count(c.complaint) == 1) << c.complaint;
    }
    // The sword is registered only under the key ending in 0, so the 7 finds no prop and the final
    // 0 hides nothing.
    AnimationEventManager::Ins->HandleEvent("SuperStart", "SwitchWeaponForName", {"Player2", "7", "0"});
    EXPECT_TRUE(sword->IsActive());
}

TEST_F(Clips, TheGreyScaleEventLeavesTheCameraAsItFoundIt) {
    Camera& camera = *Camera::Main();
    const LayerMask before = camera.cullingMask;
    for (const bool on : {true, false}) {
        AnimationEventManager::Ins->HandleEvent("Rage", "GrayscaleEffect", {"Player1", "0", on ? "1" : "0"});
        EXPECT_EQ(camera.Object().Get<Grayscale>()->IsEnabled(), on);
        EXPECT_EQ(camera.cullingMask.Has(Layer::Player), !on);
    }
    EXPECT_EQ(camera.cullingMask, before);
}

using StateMachine = FightTest;

TEST_F(StateMachine, AFighterAnimatedByOneFightsFromEitherSide) {
    Start({.p2 = 0});
    for (const int player : {1, 2}) Kordo::GetPlayer(player)->animationType = AnimationType::StateMachine;
    Kordo::RepeatBattle();
    // While the battle restarts, player 2's script may not exist yet, so the pointer is tested
    // before P2() is used.
    ASSERT_TRUE(StepUntil([] { return Kordo::p2ControlsScript && P2().FIsStart && IsFighting(); }, 900));

    int clipsEnded = 0;
    StateMachineControl::OnAnimationEnd.Subscribe(
        &P1(), [&](const AnimationData& data) { clipsEnded += data.clipName == "fallDown"; });
    for (const int player : {1, 2}) {
        ASSERT_TRUE(Fighter(player).MoveSet().stateMachineControl);
        for (const char* script : {"L", "2*3 2M", "H", "6 2 3 3H"}) {
            Reset(-1.6f, 1.6f);
            PlayAs(player, script);
            Step(30);
            EXPECT_GT(DamageTaken(3 - player), 0) << script << " of player " << player;
        }
    }
    // An end raised by Reset counts for the last script too, as it did for the earlier ones.
    Reset();
    EXPECT_EQ(clipsEnded, 2) << "once for each knock-down";
}

}  // namespace
