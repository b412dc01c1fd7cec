#include <gmock/gmock.h>

#include "bake/figure/clip_book.h"
#include "platform/animation/clip_player.h"
#include "platform/content/content.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"
#include "support/runtime_fixture.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Node Yaml(const std::string& text) {
    std::string error;
    return ParseYaml(text, "test", error).value();
}

Vector3 MarkerAt(const Skeleton& posed, const std::string& name) {
    for (const Bone& marker : posed.BoxMarkers()) {
        if (marker.name == name) return Vector3(posed.ScaledFrame(marker.parent) * Vector4(marker.position, 1));
    }
    return Vector3(Math::Infinity);
}

TEST(FigureClips, AFistArrivesAtItsTargetWhileTheFeetStayPlanted) {
    Reader reader;
    const ClipBook book(Yaml(R"(
poses: {Guard: {hips: [0, 2.5, 0], leftFoot: [-0.3, 0, 1], rightFoot: [0.3, 0, -1], rightHand: [0.5, 3.5, 0.7]}}
clips:
  Punch: [{pose: Guard}, {at: 5, shift: [0, -0.2, 0.3], chest: [15, 60, 0], leftHand: [0, 4, 2.4]}, {at: 12, pose: Guard}]
)"),
                        reader);
    ASSERT_THAT(reader.Faults(), testing::IsEmpty());
    const KeyedClip& punch = *book.Find("Punch");
    const Skeleton athlete{Build()};
    EXPECT_LT(Math::Distance(MarkerAt(Solve(punch.PoseAt(5), athlete), "LeftHandBox"), {0, 4, 2.4f}), 0.01f);
    EXPECT_NE(punch.PoseAt(5).rightArm.hand, punch.PoseAt(0).rightArm.hand) << "an unnamed hand rides with the chest";

    for (const Skeleton& rest : {athlete, Skeleton({.size = 1.1f, .legs = 0.85f, .hips = 1.3f})}) {
        const Vector3 planted = MarkerAt(Solve(punch.PoseAt(0), rest), "RightFootBox");
        EXPECT_NEAR(planted.y, 0.16f * rest.build.size, 0.01f);
        for (int frame = 1; frame <= punch.LastFrame(); ++frame) {
            EXPECT_LT(Math::Distance(MarkerAt(Solve(punch.PoseAt(frame), rest), "RightFootBox"), planted), 0.01f);
        }
    }
}

TEST(FigureClips, FaultsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"clips: {A: [{pose: Nope}, {at: 2}]}", "unknown or circular pose"},
        {"poses: {A: {pose: A}}", "unknown or circular pose"},
        {"clips: {A: [{}, {at: 2, leftPaw: 1}]}", "unknown field"},
        {"clips: {A: [{}]}", "two keys or more"},
        {"clips: {A: [{}, {at: 4}, {at: 4}]}", "a later frame"},
    };
    for (const auto& [yaml, fault] : cases) {
        Reader reader;
        const ClipBook book(Yaml(yaml), reader);
        EXPECT_THAT(reader.Faults(), testing::Contains(HasSubstr(fault))) << yaml;
    }
}

TEST(FigureBody, FaultsAreNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {"{wrap: Arm, color: pink}", "unknown colour"},
        {"{ball: 1, bone: Tentacle, color: skin}", "unknown bone"},
        {"{ball: 1, wrap: Arm, color: skin}", "exactly one of"},
        {"{lock: [[0, 0, 0]], color: skin}", "too few points"},
    };
    for (const auto& [piece, fault] : cases) {
        Reader reader;
        const Figure figure(Yaml("{colors: {skin: '#ffffff'}, pieces: {A: " + piece + "}}"), reader);
        EXPECT_THAT(reader.Faults(), ElementsAre(HasSubstr(fault))) << piece;
    }
}

using BakedFigures = RuntimeTest;

TEST_F(BakedFigures, EveryFighterStandsOnTheFloorAndJabsForwardFromEitherSide) {
    OpenContent();
    int fighters = 0;
    for (const std::string& id : Content::List("characters/")) {
        if (!id.ends_with("/prefab")) continue;
        SCOPED_TRACE(id);
        ++fighters;
        SceneObject& model = *Instantiate(Content::LoadTemplate(id).Get());
        const Mesh& body = *model.GetInChildren<SkinnedMeshRenderer>()->mesh;
        EXPECT_THAT(body.indices.size() / 3, testing::AllOf(testing::Ge(3000u), testing::Le(6000u)));

        ClipPlayer& player = *model.Add<ClipPlayer>();
        const auto jab = Content::Load<AnimationClip>(id.substr(0, id.rfind('/')) + "/clips/StandLight");
        player.Play(player.AddClip(jab, "Jab"), 5.0f / 60);
        player.Sample();
        const SceneObject& fist = *model.FindDescendant("LeftHandBox");
        const Vector3 reach = fist.Position();
        EXPECT_GT(reach.x, 2.2f);
        EXPECT_LT(model.FindDescendant("LeftFootBox")->Position().y, 0.25f);

        model.SetLocalPlace(Vector3(0), Math::Euler(0, -90, 0), {-1, 1, 1});
        EXPECT_LT(Math::Distance(fist.Position(), reach * Vector3(-1, 1, 1)), 1e-4f);
    }
    EXPECT_EQ(fighters, 11);
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace bake
