/*
 * Reads scenery descriptions from YAML, assembles them and checks the resulting meshes and faults.
 * One test measures signed volumes to see which way the triangles face; the other expects mistakes
 * in the assembly's own fault list.
 */
#include "bake/scenery/assembly.h"

#include <gtest/gtest.h>

#include "platform/content/reflection.h"

namespace {

bake::scenery::Assembly Assemble(const std::string& yaml) {
    std::string error;
    Reader reader;
    bake::scenery::Description description;
    Read(description, ParseYaml(yaml, "stage.yaml", error).value(), reader);
    // Reading must succeed even for the mistaken descriptions: an unknown colour or prop shows up
    // only in assembly.
    EXPECT_TRUE(reader.Faults().empty());
    return Assemble(description);
}

TEST(Scenery, EveryShapeFacesOutwardsAlsoWhenMirrored) {
    for (const std::string shape :
         {"box: [2, 2, 2], taper: 0.5", "lathe: [[0, 0], [1, 0.5], [0, 2]]", "ball: 1, at: [0, 1, 0]",
          "prism: [[-1, 0], [1, 0], [0, 3]], depth: 1", "roof: [8, 3, 6], at: [0, 0.9, 0]"}) {
        const bake::MeshData mesh =
            Assemble("groups: {All: {parts: {mirror: true, " + shape + "}}}").groups["All"].solid;
        ASSERT_GT(mesh.TriangleCount(), 0u) << shape;
        float volumes[2] = {};
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
            // Each triangle adds the signed volume of its tetrahedron with the origin, and a
            // closed surface sums to a positive volume when it faces outwards. The first half of
            // the indices is the shape, the second its mirror image: of 72 indices, 33 falls in
            // half 0 and 36 in half 1.
            volumes[i * 2 / mesh.indices.size()] += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_GT(volumes[0], 1) << shape;
        EXPECT_NEAR(volumes[0], volumes[1], 0.01f) << shape;
    }
}

TEST(Scenery, MistakesAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"groups: {All: {parts: {box: 1, color: mauve}}}", "the palette has no colour \"mauve\""},
        {"groups: {All: {parts: {use: tree}}}", "there is no prop \"tree\""},
        {"{props: {tree: {use: tree}}, groups: {All: {parts: {use: tree}}}}", "a prop uses itself"},
    };
    for (const auto& [yaml, fault] : cases) EXPECT_EQ(Assemble(yaml).faults, std::set{fault});
}

}  // namespace
