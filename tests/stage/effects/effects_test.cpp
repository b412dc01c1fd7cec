/*
 * Spawns small scene objects from YAML text, runs the game a counted number of frames and compares
 * what the effect components left on their objects with worked-out values. In that text "$" stands
 * for the spawned object and "$/Bow" for its child Bow. Times turn into frames at 60 a second, so
 * a delay of 0.5 is 30 frames. Tests with a table name the failing row in their message. The
 * Bezier test is plain arithmetic and needs no fixture.
 */
#include "core/match_state.h"
#include "fighters/effects/auto_rotate.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/effects/item_enable.h"
#include "fighters/projectiles/bezier_curve.h"
#include "platform/scene/scenes.h"
#include "stage/effects/attachments.h"
#include "stage/effects/ghost_shadow.h"
#include "stage/effects/lifetimes.h"
#include "stage/environment/motion.h"
#include "support/runtime_fixture.h"

namespace {

using Effects = RuntimeTest;

TEST_F(Effects, MirroringFlipsOnceAndUnmirroringRestores) {
    const struct {
        std::string fields;
        Vector3 scale;
        float yaw;
        float childScaleX;
    } cases[] = {
        {"", {-1, 1, 1}, 0, -1},
        {"MirrorChild: false, EnableScale_z: true", {-1, 1, -1}, 0, 1},
        {"MirrorSelf: false", {1, 1, 1}, 0, -1},
        {"EnbableRotation: true, EnableScale_z: true, Rotation3DValue: [0, 90, 0]", {1, 1, -1}, 90, 1},
    };
    for (const auto& c : cases) {
        SceneObject* effect = Spawn("{EffectMirrorController: {" + c.fields + "}, children: {Child: {}}}");
        auto* mirror = effect->Get<EffectMirrorController>();
        mirror->SetMirror(false);
        // The repeated call must change nothing: a second flip would bring x back from -1 to 1 and
        // fail the scale check.
        mirror->SetMirror(false);
        EXPECT_EQ(effect->LocalScale(), c.scale) << c.fields;
        EXPECT_NEAR(Math::EulerAngles(effect->LocalRotation()).y, c.yaw, 0.01f) << c.fields;
        // In the last row the mirror is a turn of 90 degrees, and there neither x nor the child is
        // flipped, although MirrorChild is not switched off.
        EXPECT_EQ(effect->FindChild("Child")->LocalScale().x, c.childScaleX) << c.fields;

        mirror->UnMirror();
        EXPECT_EQ(effect->LocalScale(), Vector3(1)) << c.fields;
        EXPECT_LT(Math::Angle(effect->LocalRotation(), Quaternion()), 0.1f) << c.fields;
        EXPECT_EQ(mirror->MirrorState, 0);
    }
}

TEST_F(Effects, AForcedMirrorFlipsBackYetStaysMirrored) {
    SceneObject* effect = Spawn("EffectMirrorController: {}");
    auto* mirror = effect->Get<EffectMirrorController>();
    mirror->SetMirror(false);
    // Passing true flips even an effect that is already mirrored, so x goes 1, -1, 1 while
    // MirrorState stays 1. UnMirror must therefore put the original scale back; negating the
    // present one would leave -1.
    mirror->SetMirror(true);
    EXPECT_EQ(effect->LocalScale().x, 1);
    EXPECT_EQ(mirror->MirrorState, 1);
    mirror->UnMirror();
    EXPECT_EQ(effect->LocalScale().x, 1);
}

TEST_F(Effects, UnmirroringRestoresARotatorsAxis) {
    SceneObject* effect = Spawn(
        "{AutoRotate: {axis: [1, 2, 3]}, EffectMirrorController: {MirrorType: ForAutoRotate, RotateMirror: [-1, 0, "
        "1]}}");
    effect->Get<EffectMirrorController>()->SetMirror(false);
    // Each part of the axis is multiplied by its part of RotateMirror: (1 * -1, 2 * 0, 3 * 1). The
    // 0 wipes out y, so UnMirror cannot divide its way back and depends on a kept copy of the
    // axis.
    EXPECT_EQ(effect->Get<AutoRotate>()->axis, Vector3(-1, 0, 3));
    effect->Get<EffectMirrorController>()->UnMirror();
    EXPECT_EQ(effect->Get<AutoRotate>()->axis, Vector3(1, 2, 3));
}

TEST_F(Effects, AMirroredEffectFollowsTheFirstBoneOfItsNameTheOtherWayRound) {
    SceneObject* effect = Spawn(R"(
rotation: [0, 10, 0]
children:
  Arm: {children: {Hand: {rotation: [0, 30, 0]}}}
  Hand: {rotation: [0, 80, 0]}
  Effect: {EffectMirrorController: {MirrorType: ForQuaternion, Binding: Hand, MirrorQuaternionVector: [1, -1, -1, 1]}}
)")
                              ->FindChild("Effect");
    // Two bones are called Hand. The one inside Arm comes first in the search and has a world yaw
    // of 10 + 30 = 40, which mirrors to -40. Taking the direct child instead would give -90.
    effect->Get<EffectMirrorController>()->SetMirror(false);
    RunFrames(1);
    EXPECT_LT(Math::Angle(effect->Rotation(), Math::Euler(0, -40, 0)), 0.1f);
}

TEST_F(Effects, EverythingHoldsDuringAFreezeAndGoesOnAfterIt) {
    SceneObject* effect = Spawn(R"(
MeshRenderer: {materials: {shader: Dissolve}}
DissolvingController: {FadeSpeed: -1, DelayPlaySec: 0.25}
ScrollUV: {}
AutoRotate: {}
children:
  Sparks: {ParticleSystem: {duration: 0.1, burst: 3, lifetime: 1}, FreezeParticle: {}}
  Trail: {TrailRenderer: {time: 0.7}, FreezeTrail: {}}
  Bob: {ClipPlayer: {clip: {tracks: {". position.y": [[0, 0], [10, 10]]}}}, FreezeAnimation: {}}
)");
    const auto slice = [&] { return effect->Get<Renderer>()->SharedMaterial()->GetFloat("_SliceAmount"); };
    // One value from each component that advances by itself: the dissolve, the scrolling texture,
    // the rotation and the animation clip.
    const auto progress = [&] {
        return std::vector{slice(), effect->Get<Renderer>()->SharedMaterial()->mainTextureOffset.x,
                           effect->LocalRotation().z, effect->FindChild("Bob")->LocalPosition().y};
    };
    RunFrames(30);
    const std::vector<float> before = progress();
    // 30 frames are 0.5 s. The first 0.25 s is the delay, and the other 0.25 s at a speed of -1
    // takes the slice from 1 to 0.75.
    EXPECT_NEAR(slice(), 0.75f, 0.04f);

    Kordo::freezePhysics = true;
    RunFrames(120);
    // Compared exactly, because a single step slipping through in these 120 frames would already
    // show.
    EXPECT_EQ(progress(), before);
    // The particles live 1 s and the freeze lasts 2 s, so all three are left only if their age
    // stands still too.
    EXPECT_EQ(effect->GetInChildren<ParticleSystem>()->ParticleCount(), 3);
    EXPECT_EQ(effect->GetInChildren<TrailRenderer>()->time, 0);

    Kordo::freezePhysics = false;
    RunFrames(60);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NE(progress()[i], before[i]) << i;
    // One more second would carry 0.75 down to -0.25, so the fade has to stop at 0.
    EXPECT_EQ(slice(), 0);
    EXPECT_FALSE(effect->GetInChildren<ParticleSystem>()->IsAlive());
    EXPECT_EQ(effect->GetInChildren<TrailRenderer>()->time, 0.7f);
}

TEST_F(Effects, EachRemovesItsObjectInItsOwnTime) {
    // Doubles as the limit of the loop below: an object that is still there after 300 frames
    // yields exactly this count.
    constexpr int Never = 300;
    const struct {
        std::string yaml;
        int frames;
    } cases[] = {
        {"{DestoryOnDone: {}, children: {A: {ParticleSystem: {duration: 0.1, burst: 1, lifetime: 1}}}}", 62},
        {"{DestoryOnDone: {}, ParticleSystem: {loop: true}}", Never},
        {"{StopParticleDelay: {stopDelay: 0.5}, ParticleSystem: {loop: true, rate: 5}}", 150},
        {"FTME02_DeadTime: {deadtime: 1.5}", 90},
        {"FTME01_DeadTime: {}", Never},
    };
    for (const auto& c : cases) {
        // The handle turns false once the object is destroyed, which is what ends the loop. A
        // plain pointer would be left dangling.
        const Handle<SceneObject> effect = Spawn(c.yaml);
        int frames = 0;
        for (; effect && frames < Never; ++frames) RunFrames(1);
        EXPECT_NEAR(frames, c.frames, 2) << c.yaml;
    }
}

TEST_F(Effects, AfterimagesFadeAndTakeTheirMeshAndMaterialWithThem) {
    SceneObject* runner = Spawn(R"(
GhostShadow: {duration: 1, interval: 0.1}
SkinnedMeshRenderer: {materials: {}}
children: {Sword: {scale: 0.5, MeshRenderer: {}}}
)");
    RunFrames(30);
    EXPECT_TRUE(Scenes::FindAll<GhostItem>().empty()) << "a still object leaves none";
    for (int frame = 0; frame < 10; ++frame) {
        // Moving on every frame makes copies due at the interval of 0.1 s, or 6 frames. Ten frames
        // hold two such moments, and each copies both the body and the sword, which makes four.
        runner->Translate(Math::Right);
        RunFrames(1);
    }
    const std::vector<GhostItem*> copies = Scenes::FindAll<GhostItem>();
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_EQ(copies[0]->Object().Position().x, 1);
    EXPECT_EQ(copies[1]->Object().LocalScale(), Vector3(2));
    // Weak pointers, so that the test does not itself keep the mesh and material alive and spoil
    // the check at the end.
    const std::weak_ptr<Mesh> mesh = copies[0]->meshRenderer->mesh;
    const std::weak_ptr<Material> material = copies[0]->meshRenderer->SharedMaterial();
    EXPECT_LT(material.lock()->GetColor("_RimColor").a, 0.7f);

    runner->Destroy();
    // 60 frames are the whole duration of a copy, so even the youngest must be gone by now.
    RunFrames(60);
    EXPECT_TRUE(Scenes::FindAll<GhostItem>().empty());
    EXPECT_TRUE(mesh.expired() && material.expired());
}

TEST_F(Effects, AFakeShadowShrinksAboveTheFirstUnit) {
    SceneObject* fighter = Spawn("children: {Shadow: {FakeShadow: {follow: $, baseScale: 1, offsetX: 0.5}}}");
    // Facing the other way also turns offsetX round: the shadow is expected at 3 - 0.5 = 2.5. Its
    // height stays 0.05 however high the fighter is.
    fighter->SetLocalScale({-1, 1, 1});
    // The first pair is spelled out because the element type is deduced from it; the braces after
    // it could not supply one.
    for (const auto& [height, scale] : {std::pair(1.0f, 1.0f), {6, 0.64f}}) {
        fighter->SetPosition({3, height, 0});
        RunFrames(1);
        EXPECT_FLOAT_EQ(fighter->FindChild("Shadow")->LocalScale().x, scale);
        EXPECT_LT(Math::Distance(fighter->FindChild("Shadow")->Position(), {2.5f, 0.05f, 0}), 0.001f);
    }
}

TEST_F(Effects, ItemsChangeOnlyWhenAListedMoveEnds) {
    SceneObject* fighter =
        Spawn("{ItemEnable: {Items: $/Bow, ExcludeMoves: Volley}, children: {Bow: {active: false}}}");
    auto* items = fighter->Get<ItemEnable>();
    items->CheckItemForMove("Jab");
    EXPECT_FALSE(items->Items[0]->IsActive());
    // ExcludeMoves lists the moves that do change the items: Jab, which is not in it, has left the
    // bow as it was. With Inverse set, the same move switches the bow off.
    items->CheckItemForMove("Volley");
    EXPECT_TRUE(items->Items[0]->IsActive());
    items->Inverse = true;
    items->CheckItemForMove("Volley");
    EXPECT_FALSE(items->Items[0]->IsActive());
}

TEST_F(Effects, AMissingReferenceIsLoggedOnceAndSkipped) {
    for (const char* component :
         {"DissolvingController", "FreezeAnimation", "FreezeTrail", "FTME02_MeshFadeOut", "ScrollUV",
          "EnvironmentLighting", "AzureSkyTimeController", "AzureTargetRender", "PortalContentCulling", "CameraManager",
          "WireframeInGame", "StreamSystem", "WeaponSwapper", "Dirty3DRotation", "FTME01_DeadTime: {deadtime: -1}"}) {
        // The log keeps growing through the loop, so each component is measured against the count
        // just before it was spawned.
        const std::size_t before = log.Lines(Log::Level::Warning).size();
        const std::string yaml = component;
        // A bare name needs ": {}" to become a component without fields. The entry that has a
        // colon brings its own.
        Spawn(yaml.find(':') == std::string::npos ? yaml + ": {}" : yaml);
        // Over three frames, a component that complained in every update would add more than the
        // one line allowed.
        RunFrames(3);
        EXPECT_EQ(log.Lines(Log::Level::Warning).size(), before + 1) << component;
    }
}

TEST(BezierCurve, EachKindIsOneDegreeAboveItsName) {
    BezierCurve curve({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0});
    // All four points count here: x = (3 * 8 + 8) / 8 = 4 and y = (3 * 8 + 3 * 8) / 8 = 6.
    EXPECT_EQ(curve.Handle(0.5f), Vector3(4, 6, 0));
    EXPECT_EQ(curve.Handle(1), curve.m_P3);
    curve.Btype = BezierType::Linear;
    // Linear still bends through three points: (P0 + 2 * P1 + P2) / 4 gives x = 8 / 4 = 2 and y =
    // (16 + 8) / 4 = 6. It ends at m_P2 and ignores m_P3.
    EXPECT_EQ(curve.Handle(0.5f), Vector3(2, 6, 0));
    EXPECT_EQ(curve.Handle(1), curve.m_P2);
}

}  // namespace
