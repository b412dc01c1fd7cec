/*
 * Writes a small model with the baker, reads it back with ReadGlb and compares the two, then
 * damages the same bytes and reads them again. SmallModel is the common source, so its numbers
 * explain the expected ones. The last test takes the other route, a Model that loads by file name,
 * and therefore needs the runtime and its log.
 */
#include "platform/model/model.h"

#include "bake/model/glb_writer.h"
#include "bake/model/shapes.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "support/runtime_fixture.h"

namespace {

/// A box on a bone that turns a quarter in half a second, keyed at 2 frames a second.
std::string SmallModel() {
    bake::GlbDocument document;
    document.nodes = {{.name = "Arm", .position = {1, 2, 3}},
                      {.name = "Skin", .mesh = bake::Box({1, 1, 1}).Move({4, 0, 0}), .skinned = true, .hidden = true}};
    // The bind pose undoes Arm's place of (1, 2, 3), so the box stays where it is until the bone
    // moves.
    document.joints = {{0, Math::Compose({-1, -2, -3}, {1, 0, 0, 0}, Vector3(1))}};
    document.animations = {{"Turn", 2, {{.rotations = {Math::Euler(0, 0, 0), Math::Euler(0, 90, 0)}}}}};
    return WriteGlb(document);
}

TEST(Glb, WhatTheBakerWritesComesBackInTheGamesSpace) {
    std::string error;
    const std::optional<ModelData> model = ReadGlb(SmallModel(), "", error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->nodes[0].position, Vector3(1, 2, 3));
    EXPECT_TRUE(model->nodes[1].hidden);

    const Mesh& mesh = *model->nodes[1].mesh;
    EXPECT_EQ(mesh.LocalBounds().Center(), Vector3(4, 0, 0));
    // Matrices are stored by columns, and the fourth one holds the translation.
    EXPECT_EQ(Vector3(mesh.bindPoses[0][3]), Vector3(-1, -2, -3));
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[i]].position; };
    // The first triangle's normal must point away from the box's middle at x = 4. A change of axes
    // that mirrors the corners without reversing their order would turn it inwards.
    EXPECT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0) - Vector3(4, 0, 0)), 0);

    const Motion& turn = model->motions.at(0);
    // Two keys at 2 a second last 0.5 seconds, which at 60 frames a second makes 30 steps and 31
    // frames. Frame 15 is halfway, at 45 of the 90 degrees.
    ASSERT_EQ(turn.frameCount, 31);
    EXPECT_NEAR(Math::EulerAngles(turn.rotations.values[15]).y, 45, 0.01f);
}

TEST(Glb, DamageIsRefusedOrHarmless) {
    const std::string whole = SmallModel();
    std::string error;
    EXPECT_FALSE(ReadGlb("", "", error));
    EXPECT_FALSE(ReadGlb(whole.substr(0, whole.size() / 2), "", error));

    // Changing digits keeps the JSON well formed, so these reach the indices, counts and offsets.
    Random random(1);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        if (whole[at] < '0' || whole[at] > '9') continue;
        std::string damaged = whole;
        damaged[at] = static_cast<char>('0' + random.Range(0, 10));
        const std::optional<ModelData> model = ReadGlb(damaged, "", error);
        // Refusing is a good answer. A model that is accepted must have bones and indices that
        // exist, since users of it look them up directly.
        if (!model) continue;
        for (const ModelNode& node : model->nodes) {
            for (const int bone : node.bones) EXPECT_TRUE(HasIndex(model->nodes, bone));
            if (!node.mesh) continue;
            for (const auto index : node.mesh->indices) EXPECT_TRUE(HasIndex(node.mesh->vertices, index));
        }
    }
}

using ModelTest = RuntimeTest;

TEST_F(ModelTest, AMissingFileIsLoggedByNameAndBuildsNothing) {
    Model model;
    model.file = "nowhere.glb";
    SceneObject* object = SceneObject::Create("Holder");
    model.Build(*object);
    // Building a second time must not log the missing file again.
    model.Build(*object);
    EXPECT_TRUE(object->Children().empty());
    EXPECT_EQ(log.Count("nowhere.glb"), 1);
}

}  // namespace
