/*
 * Checks animation playback at two levels: a player that samples named clips, and a controller
 * whose states choose and blend them. Objects are spawned from YAML, then time moves either by
 * hand, through Sample and Update, or through RunFrames at 60 frames a second. The results are
 * read back from what playback wrote into the scene: positions, fields, active flags and log
 * lines. Keys are round numbers, so an expected value can be worked out from them.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/spring_chain.h"
#include "platform/content/reflection.h"
#include "support/runtime_fixture.h"

namespace {

/// Two bones of a pair, and a root that walks 2 units in its one second.
class Stride : public MotionSource {
public:
    Stride() {
        motion.frameCount = 61;
        motion.positions.bones = {"Root", "LeftFoot"};
        for (int frame = 0; frame < motion.frameCount; ++frame) {
            // Values lie frame by frame, with the bones in the order named above, so Root has to
            // be pushed before LeftFoot. The last frame, 60, gives Root z = 60 / 30 = 2.
            motion.positions.values.push_back({0, 0, static_cast<float>(frame) / 30});
            motion.positions.values.push_back({-1, 3, 0});
        }
    }
    const Motion* FindMotion(std::string_view) override { return &motion; }

private:
    Motion motion;
};

class AnimationTest : public RuntimeTest {
protected:
    /// A player, driven by hand, whose clips "Slide" and "Far" move its object along x.
    static ClipPlayer& SpawnPlayer() {
        auto* player = Spawn(R"(
ClipPlayer:
  clips:
    - {tracks: {". position.x": [[0, 0], [2, 10]]}}
    - {tracks: {". position.x": [[0, 100], [1, 100]]}}
)")
                           ->Get<ClipPlayer>();
        // Disabled, so that frames do not advance it and a test decides when to sample.
        player->SetEnabled(false);
        player->AddClip(player->clips[0], "Slide");
        player->AddClip(player->clips[1], "Far");
        return *player;
    }
};

// Slide climbs 5 units a second for 2 seconds. Loop at 2.5 wraps to 0.5 and gives 2.5, Loop at
// -0.5 wraps to 1.5 and gives 7.5, and PingPong at 2.5 is on its way back at 1.5. An infinite time
// has no remainder and lands on the end, 10. The state must still hold the unwrapped time
// afterwards.
TEST_F(AnimationTest, WrapModeAppliesAtSamplingAndLeavesTheTime) {
    const struct {
        WrapMode mode;
        float time, x;
    } cases[] = {
        {WrapMode::Once, 0.5f, 2.5f},    {WrapMode::Once, 9, 10},
        {WrapMode::Once, -1, 0},         {WrapMode::Loop, 2.5f, 2.5f},
        {WrapMode::Loop, -0.5f, 7.5f},   {WrapMode::PingPong, 2.5f, 7.5f},
        {WrapMode::ClampForever, 3, 10}, {WrapMode::Loop, Math::Infinity, 10},
    };
    ClipPlayer& player = SpawnPlayer();
    for (const auto& c : cases) {
        player.Play(player.AddClip(player.clips[0], "Slide", 1, c.mode), c.time);
        player.Sample();
        EXPECT_FLOAT_EQ(player.Object().Position().x, c.x) << Name(c.mode) << " at " << c.time;
        EXPECT_EQ(player.state.time, c.time);
        EXPECT_TRUE(player.IsPlaying("Slide"));
    }
}

TEST_F(AnimationTest, ARestoredStateGivesTheSameBlend) {
    ClipPlayer& player = SpawnPlayer();
    player.Play("Far");
    // Far stands at 100 and Slide, 2 seconds in, at 10. With a quarter of the blend done, the
    // sample is 0.25 * 100 + 0.75 * 10 = 32.5.
    player.BlendFrom(player.Find("Slide"), 2, 0.25f);
    const ClipPlayer::State saved = player.state;

    player.Play("Slide");
    player.Sample();
    // Unknown names have to be refused without upsetting the player.
    player.RemoveClip("Missing");
    EXPECT_FALSE(player.Play("Missing"));
    // Assigning the copy has to bring back the clips, their times and the blend, whatever was
    // played in between.
    player.state = saved;
    player.Sample();
    EXPECT_FLOAT_EQ(player.Object().Position().x, 32.5f);
}

TEST_F(AnimationTest, AClipSetsFieldsSwitchesObjectsAndFiresEvents) {
    SceneObject* object = Spawn(R"(
ClipPlayer:
  clip:
    tracks:
      "Lamp active": [[0, false], [0.5, true]]
      "Lamp SpringChain.force.y": [[0, 0], [1, 8]]
      "Nobody scale": [[0, 1]]
    events: [[0.9, SetActive, false]]
children:
  Lamp: {SpringChain: {force: [3, 0, 0]}}
)");
    SceneObject* lamp = object->FindChild("Lamp");
    // A quarter of a second: force.y is 8 * 0.25 = 2, give or take one frame's 0.13, and is
    // written although Lamp is still switched off. The track names y alone, so x keeps its 3.
    RunFrames(15);
    EXPECT_FALSE(lamp->IsActiveSelf());
    EXPECT_NEAR(lamp->Get<SpringChain>()->force.y, 2, 0.15f);
    EXPECT_EQ(lamp->Get<SpringChain>()->force.x, 3);
    RunFrames(30);
    EXPECT_TRUE(lamp->IsActive());
    // One second in all, which passes the event at 0.9 that switches off the player's own object.
    RunFrames(15);
    EXPECT_FALSE(object->IsActiveSelf());
    // The track without a target is sampled on many frames but reported once.
    EXPECT_EQ(log.Count("Nobody"), 1);
}

TEST_F(AnimationTest, FaultyClipsAreReported) {
    // In turn: a field that does not exist, keys that go back in time, a key without a value, and
    // an unknown word after the value. Each is valid YAML, so the fault has to come from Read, and
    // exactly one for each clip.
    for (const char* yaml : {R"({tracks: {". colour": [[0, 1]]}})", R"({tracks: {". scale": [[1, 1], [0, 2]]}})",
                             R"({tracks: {". scale": [[0]]}})", R"({tracks: {". scale": [[0, 1, Wobble]]}})"}) {
        std::string error;
        Reader reader;
        AnimationClip clip;
        Read(clip, *ParseYaml(yaml, "clip", error), reader);
        EXPECT_EQ(reader.Faults().size(), 1u) << yaml;
    }
}

TEST_F(AnimationTest, AnimatorFollowsBooleansTriggersAndExitTimes) {
    SceneObject* object = Spawn(R"(
Animator:
  controller:
    anyState: [{to: Gone, trigger: Leave}]
    states:
      - {name: Rest, clip: {tracks: {". position.x": [[0, 0]]}}, transitions: [{to: Hurt, when: {Hit: true}, duration: 1}]}
      - {name: Hurt, clip: {tracks: {". position.x": [[0, 8], [2, 8]]}}, transitions: [{to: Rest, exitTime: 1}]}
      - {name: Gone}
)");
    Animator& animator = *object->Get<Animator>();
    animator.SetBool("Hit", true);
    // The transition starts at once and is a quarter done after 0.25 of its 1 second, so x = 0.75
    // * 0 + 0.25 * 8 = 2.
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(object->Position().x, 2);
    EXPECT_FLOAT_EQ(animator.WeightOf(animator.controller->states[0].clip.get()), 0.75f);

    // Cleared first, or Rest would go straight back to Hurt once it is reached.
    animator.SetBool("Hit", false);
    animator.Update(1);
    animator.Update(1);
    EXPECT_TRUE(animator.IsInState("Hurt"));
    // Exit times are judged by the time reached before an update. The last one began at 1.25 of
    // Hurt's 2 seconds, too early to leave; this one finds the clip past its end and leaves
    // without any time passing.
    animator.Update(0);
    EXPECT_TRUE(animator.IsInState("Rest"));

    animator.SetTrigger("Leave");
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Gone"));
    // Taking the transition uses the trigger up, so it cannot fire twice.
    EXPECT_FALSE(animator.GetBool("Leave"));
    object->SetActive(false);
    // Switching the object on again restarts the controller in its first state.
    object->SetActive(true);
    EXPECT_TRUE(animator.IsInState("Rest"));
}

TEST_F(AnimationTest, AnimatorMirrorsAnOverrideAndCarriesRootMotionOverTheLoop) {
    SceneObject* object = Spawn(R"(
rotation: [0, 90, 0]
Animator: {controller: {states: [{name: Slot, mirror: true}]}}
children: {Root: {}, LeftFoot: {}, RightFoot: {}}
)");
    auto clip = std::make_shared<AnimationClip>();
    clip->model = std::make_shared<Stride>();
    clip->wrapMode = WrapMode::Loop;
    // Called by hand once the model is set, as this clip is built in code.
    clip->OnLoaded();
    Animator& animator = *object->Get<Animator>();
    animator.SetOverride("Slot", clip);
    animator.state.applyRootMotion = true;
    animator.Update(0.75f);
    // The clock goes from 0.75 to 1.25 and wraps to 0.25. Root covers the 0.5 units left before
    // the end and 0.5 after the start, so the step is 1 and not the -1 that subtracting the two
    // places would give. Turned by 90 degrees, the walk along z becomes one along x, 1.5 + 1 = 2.5
    // in all.
    animator.Update(0.5f);

    EXPECT_NEAR(animator.state.deltaPosition.x, 1, 1e-4f);
    EXPECT_NEAR(object->Position().x, 2.5f, 1e-4f);
    // The object has taken over the walk, so the bone must not make it a second time.
    EXPECT_EQ(object->FindChild("Root")->LocalPosition(), Vector3(0));
    // Mirroring hands LeftFoot's (-1, 3, 0) to the other foot with x negated. The motion has no
    // RightFoot, so LeftFoot receives nothing and stays put.
    EXPECT_EQ(object->FindChild("RightFoot")->LocalPosition(), Vector3(1, 3, 0));
    EXPECT_EQ(object->FindChild("LeftFoot")->LocalPosition(), Vector3(0));
}

}  // namespace
