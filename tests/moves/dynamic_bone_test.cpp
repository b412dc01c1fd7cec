/*
 * Hangs secondary bones on small spawned objects and checks where the tip is drawn after gravity
 * has pulled at it. The swing is laid on for the draw and is gone from the transform afterwards,
 * so the tests sample the tip in a draw callback and not after the frame.
 */
#include "moves/animation/dynamic_bone.h"

#include "platform/scene/main_loop.h"
#include "support/runtime_fixture.h"

namespace {

/// A tail that sticks out level and that gravity pulls down.
class DynamicBoneTest : public RuntimeTest {
protected:
    DynamicBoneTest() {
        MainLoop::OnDraw.Subscribe(object, [this] { drawnTip = tip->Position(); });
        bone->Init();
    }

    // Declared first because bone and tip are initialised from it. The two animation entries
    // differ only in case and give weights 0 and 1, so a lookup that ignores case must take the
    // first.
    SceneObject* object = Spawn(R"(
position: [0, 5, 0]
DynamicBone: {roots: [Tail], weight: 0.8, DynamicBoneDatas: [{AniName: Intro, Weight: 0}, {AniName: intro, Weight: 1}]}
children: {Tail: {children: {Tip: {position: [1, 0, 0]}}}}
)");
    DynamicBone* bone = object->Get<DynamicBone>();
    SceneObject* tip = object->FindDescendant("Tip");
    Vector3 drawnTip{0};
};

TEST_F(DynamicBoneTest, SwingsInThePictureOnlyAndAlsoWhenMirrored) {
    for (const float side : {1.0f, -1.0f}) {
        object->SetLocalScale({side, 1, 1});
        bone->SetInit();
        RunFrames(60);
        EXPECT_LT(drawnTip.y, 4.9f);
        EXPECT_GT(drawnTip.x * side, 0.9f);
        EXPECT_EQ(tip->Position(), Vector3(side, 5, 0));
    }
}

TEST_F(DynamicBoneTest, DrivenByTheFightItMovesOnlyWhenStepped) {
    bone->IsDoFixedUpdate = true;
    RunFrames(10);
    EXPECT_FLOAT_EQ(drawnTip.y, 5);
    bone->DoFixedUpdate();
    RunFrames(1);
    const Vector3 stepped = drawnTip;
    EXPECT_LT(stepped.y, 5);
    RunFrames(10);
    EXPECT_EQ(drawnTip, stepped);
}

TEST_F(DynamicBoneTest, AnAnimationChoosesTheWeight) {
    DynamicBone::ObjAniPlay(*object, "INTRO");
    RunFrames(10);
    EXPECT_EQ(drawnTip.y, 5);
    bone->Init();
    bone->AniPlay("idle");
    EXPECT_EQ(bone->weight, 0.8f);
}

using SpringColliders = RuntimeTest;

TEST_F(SpringColliders, ACapsuleHoldsAChainUpAlongItsLengthWhereASphereOnlyHoldsItsEnd) {
    SceneObject* tip = nullptr;
    Vector3 drawnTip{0};
    // The capsule runs beneath the whole chain, its top at 5 - 0.4 + 0.35 = 4.95, so the tip stays
    // above 4.9. Without an end it is a sphere reaching only to x = 0.35, and the tip at x = 1
    // drops past it.
    for (const bool capsule : {true, false}) {
        const std::string end = capsule ? ", end: [1.2, -0.4, 0]" : "";
        SceneObject* object = Spawn(R"(
position: [0, 5, 0]
SpringChain: {roots: [Tail], colliders: [{bone: Tail, center: [0, -0.4, 0])" +
                                    end + R"(, radius: 0.35}]}
children: {Tail: {children: {Tip: {position: [1, 0, 0]}}}}
)");
        tip = object->FindDescendant("Tip");
        MainLoop::OnDraw.Subscribe(object, [&] { drawnTip = tip->Position(); });
        RunFrames(60);
        EXPECT_EQ(drawnTip.y > 4.9f, capsule) << drawnTip.y;
        // The draw callback refers to locals of this test, so its owner goes while they still
        // exist.
        object->Destroy();
        RunFrames(1);
    }
}

}  // namespace
