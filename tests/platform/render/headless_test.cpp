/*
 * Checks the parts of rendering that can be worked out without a window: batching, window fitting,
 * mesh checks, skinning, materials, camera rays, particles and sky. The first three tests call
 * plain functions or objects directly; those on the runtime fixture spawn scene objects and ask
 * their components for results. No picture is drawn, so all expectations are numbers that follow
 * from the inputs.
 */
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/particle_system.h"
#include "platform/render/sky.h"
#include "support/runtime_fixture.h"

namespace {

using Headless = RuntimeTest;

TEST(DrawList, JoinsAnEarlierBatchOnlyWhenNothingLiesBetween) {
    const Ref<Texture> glyphs = Texture::FromBitmap(Bitmap(1, 1));
    DrawList list;
    for (const float y : {0.0f, 20.0f, 40.0f}) {
        list.AddRect({0, y, 100, 10}, Color::Black());
        list.AddRect({5, y, 10, 10}, Color::White(), glyphs);
    }
    // The bars share a batch and the glyphs another, though they were added by turns: a bar at y =
    // 20 does not overlap the glyphs at 0 to 10, so drawing it earlier changes nothing.
    EXPECT_EQ(list.Batches().size(), 2u);
    // This one covers the glyphs. In the first batch it would end up beneath them, so it needs a
    // third.
    list.AddRect({0, 0, 100, 100}, Color::Black());
    EXPECT_EQ(list.Batches().size(), 3u);
}

// The place is where the picture lies in the window, and the screen is the number of pixels it is
// drawn with. On 1920 x 1080, a width of 1360 gives a height of 1360 * 1080 / 1920 = 765. A
// picture of 1920 x 1080 in 1920 x 1200 leaves 120 rows, 60 above and 60 below.
TEST(Display, APictureFillsAWindowOfNearlyItsShapeAndHasNoMorePixelsThanAskedFor) {
    const struct {
        Vector2 room, wanted;
        Rect place;
        Vector2 screen;
    } cases[] = {
        // A window that the monitor held smaller than asked.
        {{1280, 720}, {1360, 768}, {0, 0, 1280, 720}, {1280, 720}},
        // Full screen on a monitor a hair wider than the size asked for.
        {{1920, 1080}, {1360, 768}, {0, 0, 1920, 1080}, {1360, 765}},
        {{2560, 1440}, {1920, 1080}, {0, 0, 2560, 1440}, {1920, 1080}},
        // Shapes that differ keep the picture's, between black bars.
        {{1920, 1200}, {1920, 1080}, {0, 60, 1920, 1080}, {1920, 1080}},
        {{800, 800}, {1280, 720}, {0, 175, 800, 450}, {800, 450}},
    };
    for (const auto& c : cases) {
        const Display::WindowFit fit = Display::FitInWindow(c.room, c.wanted);
        EXPECT_EQ(fit.place, c.place) << c.room.x << " x " << c.room.y;
        EXPECT_EQ(fit.screen, c.screen) << c.room.x << " x " << c.room.y;
    }
}

TEST(Mesh, OneThatPointsOutsideItselfBecomesEmpty) {
    // In turn: an index past the three vertices, a sub-mesh that runs past the three indices, and
    // bone weights without a bind pose to refer to.
    void (*const damages[])(Mesh&) = {
        [](Mesh& mesh) { mesh.indices[1] = 3; },
        [](Mesh& mesh) {
            mesh.subMeshes = {{1, 3}};
        },
        [](Mesh& mesh) { mesh.boneWeights.resize(3); },
    };
    for (const auto damage : damages) {
        Mesh mesh;
        mesh.vertices.resize(3);
        mesh.indices = {0, 1, 2};
        damage(mesh);
        EXPECT_FALSE(mesh.Finish());
        // Without indices there is nothing left to draw, so a caller that ignores the result does
        // no harm.
        EXPECT_TRUE(mesh.indices.empty());
    }
}

TEST_F(Headless, BoundsAndBakedMeshFollowTheBonesOfAMirroredFigure) {
    SceneObject* figure = Spawn("{position: [10, 0, 0], scale: [-1, 1, 1], children: {Bone: {position: [2, 0, 0]}}}");
    auto* body = figure->Add<SkinnedMeshRenderer>();
    body->bones = {figure->FindChild("Bone")};
    body->mesh = std::make_shared<Mesh>();
    body->mesh->vertices = {{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}};
    body->mesh->indices = {0, 1, 2};
    // All three vertices hang on bone 0 with full weight, and the bind pose is the identity, so
    // they are given in the bone's own space.
    body->mesh->boneWeights.assign(3, {{}, {1, 0, 0, 0}});
    body->mesh->bindPoses = {Matrix4(1)};
    ASSERT_TRUE(body->mesh->Finish());

    // The bone is at 10 - 2 = 8 because the figure is mirrored. The vertex at x = 1 lies one
    // further along the mirrored axis, at 7.
    EXPECT_EQ(body->WorldBounds().min, Vector3(7, 0, 0));
    EXPECT_EQ(body->WorldBounds().max, Vector3(8, 1, 0));
    const Ref<Mesh> baked = body->BakeMesh();
    const auto corner = [&](int i) { return baked->vertices[baked->indices[i]].position; };
    // The baked mesh is relative to the figure's place but already contains its scale: 7 - 10 =
    // -3.
    EXPECT_EQ(baked->LocalBounds().min, Vector3(-3, 0, 0));
    // Mirroring flips a triangle, so baking has to reverse the order of its corners to keep the
    // front at the front.
    EXPECT_LT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0) << "it still faces the camera";
}

TEST_F(Headless, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const Ref<Material> shared = Material::Create(Shader());
    auto* renderer = SceneObject::Create("Thing")->Add<MeshRenderer>();
    renderer->materials = {shared};
    Material* own = renderer->OwnMaterial();
    EXPECT_NE(own, shared.get());
    // Puts the copy back through a fresh list. The renderer has to recognise it as its own and not
    // copy it again.
    renderer->materials = {renderer->SharedMaterial(), shared};
    EXPECT_EQ(renderer->OwnMaterial(), own);
}

TEST_F(Headless, ScreenPointsAndRaysAgree) {
    const auto* camera =
        Spawn("{position: [3, 4, -30], rotation: [5, 10, 0], Camera: {fieldOfView: 20}}")->Get<Camera>();
    const Vector3 point(7, 2, 5);
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(point));
    // For a direction of length 1, the cross product's length is the distance from the point to
    // the ray.
    EXPECT_LT(Math::Length(glm::cross(point - ray.origin, ray.direction)), 0.01f);
}

TEST_F(Headless, ParticlesLiveOutTheirTimeWithoutTouchingTheFightsGeneratorOrTheComputersSeeds) {
    // A copy, so drawing from it later tells what the fight's generator would have given if nobody
    // had used it.
    Random untouched = Random::Fight();
    Random::SetRunSeed(3);
    const std::uint64_t computersSeed = Random::FreshSeed();
    // Setting the seed again rewinds the sequence, so the next fresh seed must equal the one just
    // taken, unless the particles draw from it too.
    Random::SetRunSeed(3);
    auto* system =
        Spawn("ParticleSystem: {delay: 0.5, duration: 1, burst: 5, rate: 10, lifetime: 2}")->Get<ParticleSystem>();
    // A third of a second, still within the delay: no particles yet, but the system counts as
    // alive.
    RunFrames(20);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsAlive());
    // At 1.67 seconds emission is over: 5 at once and 10 over one second make 15, and none has
    // reached its 2 seconds yet.
    RunFrames(80);
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    // Emission ends at 1.5 seconds, so the last particle is gone by 3.5, before these frames end
    // at 3.67.
    RunFrames(120);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(Random::Fight().Next(), untouched.Next());
    EXPECT_EQ(Random::FreshSeed(), computersSeed);
}

TEST_F(Headless, TheSkyBlendsAcrossMidnight) {
    auto* sky = Spawn("Sky: {looks: [{hour: 6, zenith: '#ffffff'}, {hour: 22, zenith: '#000000'}]}")->Get<Sky>();
    // From 22 to 6 is 8 hours across midnight. At 24, 2 of them have passed, which gives 2 / 8 =
    // 0.25, and at 2 it is 4 / 8 = 0.5.
    for (const auto& [hour, expected] : {std::pair(6.0f, 1.0f), {14, 0.5f}, {24, 0.25f}, {2, 0.5f}}) {
        sky->timeOfDay = hour;
        EXPECT_FLOAT_EQ(sky->Look().zenith.r, expected) << hour;
    }
}

}  // namespace
