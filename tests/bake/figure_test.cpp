/*
 * Checks the figure pipeline from YAML to posed skeletons. A clip book turns keys into poses by
 * frame, Solve puts a pose on a skeleton of some build, and the tests measure where bones and box
 * markers end up. Figures are built from pieces that may add bones of their own, for skirts and
 * drawn strings. The last test leaves the small samples and goes through the fighters in the baked
 * content.
 */
#include <gmock/gmock.h>

#include <set>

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
    // A text that does not parse throws here, so the faults a test sees come from reading the
    // content and not from its syntax.
    return ParseYaml(text, "test", error).value();
}

Vector3 MarkerAt(const Skeleton& posed, const std::string& name) {
    for (const Bone& marker : posed.BoxMarkers()) {
        // A marker's position is relative to its parent bone; the 1 as fourth component makes the
        // bone's translation count.
        if (marker.name == name) return Vector3(posed.ScaledFrame(marker.parent) * Vector4(marker.position, 1));
    }
    // An unknown marker lands infinitely far away, so a misspelt name fails the distance checks
    // instead of passing near the origin.
    return Vector3(Math::Infinity);
}

TEST(FigureClips, AFistArrivesAtItsTargetWhileTheFeetStayPlanted) {
    Reader reader;
    // The first key has no `at` and stands at frame 0. The key at 5 moves the hips, turns the
    // chest and names a target for the left hand only; the key at 12 returns to the guard.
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

    // The second build is larger and has other proportions, so planted feet cannot come from
    // numbers that suit the default body alone.
    for (const Skeleton& rest : {athlete, Skeleton({.size = 1.1f, .legs = 0.85f, .hips = 1.3f})}) {
        const Vector3 planted = MarkerAt(Solve(punch.PoseAt(0), rest), "RightFootBox");
        // The foot box's height follows the size: 0.16 for the default athlete and 0.16 * 1.1 =
        // 0.176 for the larger one.
        EXPECT_NEAR(planted.y, 0.16f * rest.build.size, 0.01f);
        // The frames between the keys are checked as well, since feet that are right at both keys
        // could still slide on the way.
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
        // Contains allows further faults beside the named one, unlike the check on bodies below.
        EXPECT_THAT(reader.Faults(), testing::Contains(HasSubstr(fault))) << yaml;
    }
}

TEST(FigureBody, FaultsAreNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {"{wrap: Arm, color: pink}", "unknown colour"},
        {"{ball: 1, bone: Tentacle, color: skin}", "unknown bone"},
        {"{ball: 1, wrap: Arm, color: skin}", "exactly one of"},
        {"{lock: [[0, 0, 0]], color: skin}", "too few points"},
        {"{wrap: Skirt, swing: Gown, side: Both, color: skin}", "only a skirt on one side"},
        {"{lock: [[0, 0, 0], [0, 1, 0]], draw: String, color: skin}", "a drawn string is a lock of three points"},
        {"{lock: [[0, 0, 0], [0, 1, 0], [0, 2, 0]], draw: Hips, color: skin}", "needs a new bone"},
    };
    for (const auto& [piece, fault] : cases) {
        Reader reader;
        // Around the piece under test everything is valid: one known colour and no other piece.
        // Exactly one fault is expected, so a case must break one rule only.
        const Figure figure(Yaml("{colors: {skin: '#ffffff'}, pieces: {A: " + piece + "}}"), reader);
        EXPECT_THAT(reader.Faults(), ElementsAre(HasSubstr(fault))) << piece;
    }
}

TEST(FigureBody, SwingingSkirtsHangFromSharedChainsOnTheHipsAndNotFromTheThighs) {
    Reader reader;
    // Both skirts swing as Gown, so Trim, which covers the hem from 1.9 to 2.05, must ride on the
    // same chains and not grow a set of its own.
    const Figure figure(Yaml("{colors: {skin: '#ffffff'}, pieces: {Gown: {wrap: Skirt, span: [0, 2], swing: Gown, "
                             "color: skin}, Trim: {wrap: Skirt, span: [1.9, 2.05], swing: Gown, color: skin}}}"),
                        reader);
    ASSERT_THAT(reader.Faults(), testing::IsEmpty());
    const Skeleton& skeleton = figure.skeleton;
    std::set<int> chainBones;
    for (const char chain : std::string("ABCDEFGH")) {
        const int root = skeleton.Find(std::string("Gown") + chain);
        ASSERT_GE(root, 0) << chain;
        EXPECT_EQ(skeleton.bones[root].parent, skeleton.Find("Hips"));
        int tip = root;
        // Walks down a chain by name: GownA, then GownA1, then GownA2. The number comes from the
        // distance to the root's index, so the walk relies on a chain's bones lying next to each
        // other in the skeleton. A negative index ends it.
        for (int joint = root; joint >= 0;
             joint = skeleton.Find(std::string("Gown") + chain + std::to_string(joint - root + 1))) {
            chainBones.insert(joint);
            tip = joint;
        }
        EXPECT_LT(skeleton.Frame(tip)[3].y, skeleton.Frame(root)[3].y - 1.9f) << "the chain reaches down to the hem";
    }
    for (const Vertex& vertex : figure.body.vertices) {
        for (int i = 0; i < 4; ++i) {
            // Unused slots have weight 0 and may hold whatever bone index. Any real weight must
            // belong to a chain, so neither the hips nor the thighs pull the cloth directly.
            EXPECT_TRUE(vertex.skinning.weights[i] == 0 || chainBones.contains(vertex.skinning.bones[i]));
        }
    }
}

TEST(FigureClips, ADrawnStringGoesToTheDrawingHandAndBackInTheClip) {
    Reader reader;
    // The string's middle point, the origin of the left hand, becomes the new bone Nock. `drawnAt`
    // is where that point sits in the right hand's frame when the draw is 1.
    const Figure figure(Yaml(R"(
colors: {wood: '#ffffff'}
pieces: {String: {lock: [[0, 0, -1], [0, 0, 0], [0, 0, 1]], bone: LeftHand, draw: Nock, drawnAt: [0, -0.2, 0], color: wood}}
)"),
                        reader);
    const ClipBook book(
        Yaml("clips: {Shot: [{leftHand: [0, 4, 2]}, {at: 10, rightHand: [0.3, 4, 0], draw: 1}, {at: 14, draw: 0}]}"),
        reader);
    ASSERT_THAT(reader.Faults(), testing::IsEmpty());
    const Skeleton& rest = figure.skeleton;
    const KeyedClip& shot = *book.Find("Shot");
    const auto nockAt = [&](const Skeleton& posed) { return Vector3(posed.Frame("Nock")[3]); };
    const auto leftHandAt = [&](const Skeleton& posed, Vector3 point) {
        return Vector3(posed.Frame("LeftHand") * Vector4(point, 1));
    };

    const Skeleton drawn = Solve(shot.PoseAt(10), rest);
    // Fully drawn, the bone must meet the right hand's point although it was modelled on the left
    // hand.
    EXPECT_LT(Math::Distance(nockAt(drawn), Vector3(drawn.Frame("RightHand") * Vector4(0, -0.2f, 0, 1))), 1e-4f);
    // Frame 0 never mentions the draw and frame 14 sets it to 0; in both the string is back at
    // rest in the left hand.
    for (const int frame : {0, 14}) {
        const Skeleton loosed = Solve(shot.PoseAt(frame), rest);
        EXPECT_LT(Math::Distance(nockAt(loosed), leftHandAt(loosed, Vector3(0))), 1e-4f) << frame;
    }

    const GlbDocument document = book.ToDocument(figure);
    const auto track = std::find_if(document.animations[0].tracks.begin(), document.animations[0].tracks.end(),
                                    [&](const GlbTrack& t) { return t.node == rest.Find("Nock"); });
    ASSERT_NE(track, document.animations[0].tracks.end());
    // Frames 0 to 14 inclusive make 15 positions, one for each frame and not one for each key.
    EXPECT_EQ(track->positions.size(), 15u);

    int onTheString = 0;
    // Each comparison adds 0 or 1, which counts the vertices whose first bone is Nock.
    for (const Vertex& vertex : figure.body.vertices) onTheString += vertex.skinning.bones[0] == rest.Find("Nock");
    EXPECT_GT(onTheString, 0) << "the middle of the string rides with its bone";
}

using BakedFigures = RuntimeTest;

TEST_F(BakedFigures, EveryFighterStandsOnTheFloorAndJabsForwardFromEitherSide) {
    OpenContent();
    int fighters = 0;
    for (const std::string& id : Content::List("characters/")) {
        // The listing also returns a character's other assets; the prefab stands for the fighter.
        if (!id.ends_with("/prefab")) continue;
        SCOPED_TRACE(id);
        ++fighters;
        SceneObject& model = *Instantiate(Content::LoadTemplate(id).Get());
        const Mesh& body = *model.GetInChildren<SkinnedMeshRenderer>()->mesh;
        EXPECT_THAT(body.indices.size() / 3, testing::AllOf(testing::Ge(3000u), testing::Le(6000u)));

        ClipPlayer& player = *model.Add<ClipPlayer>();
        // Cutting the id at its last slash gives the character's folder, where the clips lie
        // beside the prefab.
        const auto jab = Content::Load<AnimationClip>(id.substr(0, id.rfind('/')) + "/clips/StandLight");
        player.Play(player.AddClip(jab, "Jab"), 5.0f / 60);
        // Sampling applies the pose at once, so the positions below can be read without running a
        // frame.
        player.Sample();
        const SceneObject& fist = *model.FindDescendant("LeftHandBox");
        const Vector3 reach = fist.Position();
        EXPECT_GT(reach.x, 2.2f);
        EXPECT_LT(model.FindDescendant("LeftFootBox")->Position().y, 0.25f);

        // Facing the other way is a turn combined with a scale of -1 along x. The fist must then
        // be the exact mirror image: a reach of 2.5 becomes -2.5, with height and depth unchanged.
        model.SetLocalPlace(Vector3(0), Math::Euler(0, -90, 0), {-1, 1, 1});
        EXPECT_LT(Math::Distance(fist.Position(), reach * Vector3(-1, 1, 1)), 1e-4f);
    }
    // Guards against a listing that finds nothing and passes unseen. The number has to change with
    // the roster.
    EXPECT_EQ(fighters, 11);
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace bake
