/*
 * Turns a scenery description into a GLB model and, for a whole stage, a picture of it. EmitModel
 * has the parts assembled, reports faults, and lets AddGroup add a parent node per group with its
 * meshes as children. On the way CutIntoStrips drops triangles that cannot be seen, sorts the rest
 * by depth and welds their vertices. The emitted Model node names the file and ties the material
 * names in it to material ids. The assembly is handed back unchanged so that BakeScenery can take
 * the picture from the same meshes.
 */
#include <algorithm>

#include "bake/model/glb_writer.h"
#include "bake/scenery/scenery_recipes.h"
#include "bake/scenery/stage_picture.h"
#include "platform/base/lists.h"
#include "platform/content/reflection.h"
#include "platform/render/mesh.h"

namespace bake {
namespace {

using scenery::Group;
using Triangle = std::array<Vertex, 3>;

// Indexes both `MaterialNames` and the document's materials, so EmitModel must add these two first
// and in this order.
enum MaterialIndex { Solid, Glow };
constexpr const char* MaterialNames[] = {"Solid", "Glow"};

/// The space that cameras stay in, shots included.
constexpr Bounds CameraRange{{-46, 0.3f, -60}, {46, 22, 14}};
/// Vertices nearer to each other than one over this, in place and colour, are one.
constexpr float WeldCellsPerUnit = 512;

// Points to the side from which the corners run clockwise, like AddQuad's normals; zero for a
// triangle without area.
Vector3 Facing(const Triangle& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

bool CanBeSeen(const Triangle& triangle) {
    const Vector3 facing = Facing(triangle);
    // On each axis, the end of the range that lies furthest the way the triangle faces. If even
    // that corner is not in front of it, no camera is: a face looking down at y = 0 is tested from
    // y = 0.3 and dropped, while one at y = 5 is kept. Triangles without area give 0 and go too.
    const Vector3 bestEye = glm::mix(CameraRange.min, CameraRange.max, glm::step(0.0f, facing));
    return glm::dot(facing, bestEye - triangle[0].position) > 0;
}

/// Gathers triangles, sharing vertices that differ only in their normals, which baked scenery does not use.
class WeldedMesh {
public:
    void Add(const Triangle& triangle) {
        for (const Vertex& vertex : triangle) {
            const glm::ivec3 place(glm::round(vertex.position * WeldCellsPerUnit));
            const glm::ivec4 color(glm::round(vertex.color * WeldCellsPerUnit));
            // The index is the one a new vertex is about to get, so it must be read before the
            // push below. For a known key it is ignored and the earlier vertex is used again.
            const auto [entry, isNew] =
                known.try_emplace({place.x, place.y, place.z, color.r, color.g, color.b, color.a},
                                  static_cast<uint32_t>(mesh.vertices.size()));
            if (isNew) mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
    }

    MeshData mesh;

private:
    // From rounded place and colour to an index into `mesh`; it holds only as long as Add alone
    // fills that.
    std::map<std::array<int, 7>, uint32_t> known;
};

/// The triangles that can be seen, by strip, and near ones first: a software rasteriser then skips what they hide.
std::map<int, WeldedMesh> CutIntoStrips(const MeshData& mesh, const Group& group) {
    std::vector<Triangle> triangles;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[first + i]]; };
        const Triangle triangle{corner(0), corner(1), corner(2)};
        // A group with a pivot can be moved, so where it stands now says nothing about which sides
        // will show; only triangles without area are dropped.
        if (group.pivot ? Facing(triangle) != Vector3(0) : CanBeSeen(triangle)) triangles.push_back(triangle);
    }
    const auto centre = [](const Triangle& t) { return (t[0].position + t[1].position + t[2].position) / 3.0f; };
    // Bands 2 units deep, from low z, where the cameras are, to high. The stable sort keeps the
    // order of assembly within a band.
    const auto depthBand = [&](const Triangle& t) { return Math::FloorToInt(centre(t).z / 2); };
    std::stable_sort(triangles.begin(), triangles.end(),
                     [&](const Triangle& a, const Triangle& b) { return depthBand(a) < depthBand(b); });

    std::map<int, WeldedMesh> strips;
    for (const Triangle& triangle : triangles) {
        // Each triangle goes whole to the strip nearest its centre, so strips may overlap a
        // little. With a width of 20, a centre at x = 9 is in strip 0 and one at x = 11 in strip
        // 1. The depth order carries over into each strip.
        strips[group.strips > 0 ? Math::RoundToInt(centre(triangle).x / group.strips) : 0].Add(triangle);
    }
    return strips;
}

// `Out` would come out as Z, but MappingFault turns it away before a mapping is used.
int AxisOf(scenery::Along along) { return along == scenery::Along::X ? 0 : along == scenery::Along::Y ? 1 : 2; }

/// Replaces the wind's reach in u with texture coordinates.
MeshData Mapped(MeshData mesh, const scenery::Mapping& mapping, Vector3 pivot) {
    for (Vertex& vertex : mesh.vertices) {
        const Vector3 offset = vertex.position - pivot;
        // The pivot gets 0.5. With a size of 4, offsets of -2 and 2 give 0 and 1; with -4 they
        // give 1 and 0. MappingFault has ruled out a size of 0.
        vertex.uv = Vector2(offset[AxisOf(mapping.u)], offset[AxisOf(mapping.v)]) / mapping.size + 0.5f;
    }
    return mesh;
}

void AddGroup(GlbDocument& document, const std::string& name, const Group& group, const scenery::GroupMeshes& meshes) {
    // The index that the group's own node is about to get, so it is read before the push.
    const int parent = Count(document.nodes);
    const Vector3 pivot = group.pivot.value_or(Vector3(0));
    document.nodes.push_back({.name = name, .position = pivot, .hidden = group.hidden});
    const bool hasOwnMaterial = !group.material.empty();
    if (hasOwnMaterial) document.materials.push_back({.name = name, .unlit = true});
    for (const MaterialIndex material : {Solid, Glow}) {
        const bool isSurface = material == Solid && hasOwnMaterial;
        // A copy, as the picture still needs the assembled mesh.
        MeshData mesh = material == Glow ? meshes.glow : meshes.solid;
        if (isSurface) mesh = Mapped(std::move(mesh), group.mapping, pivot);
        int number = 0;
        for (auto& [strip, welded] : CutIntoStrips(mesh, group)) {
            ++number;
            // Numbers count the strips that have triangles, whatever their position. The first
            // mesh with an own material is plain "Surface", then "Surface2", while the others
            // start at "Solid1" or "Glow1". Meshes are moved back by the pivot because the parent
            // node adds it again. The group's own material is the last one added, hence the count
            // less one.
            document.nodes.push_back({.name = isSurface ? "Surface" + (number > 1 ? std::to_string(number) : "")
                                                        : MaterialNames[material] + std::to_string(number),
                                      .parent = parent,
                                      .mesh = welded.mesh.Move(-pivot),
                                      .material = isSurface ? Count(document.materials) - 1 : material});
        }
    }
}

/// Only X, Y and Z name axes.
std::string MappingFault(const std::string& name, const Group& group) {
    const auto isAxis = [](scenery::Along along) { return along != scenery::Along::Out; };
    if (group.material.empty()) return {};
    if (!isAxis(group.mapping.u) || !isAxis(group.mapping.v)) return name + ": a mapping runs along X, Y or Z";
    if (group.mapping.size.x == 0 || group.mapping.size.y == 0) return name + ": a mapping needs a size";
    return {};
}

scenery::Assembly EmitModel(Job& job, const scenery::Description& description, const std::string& id) {
    scenery::Assembly assembly = Assemble(description);
    for (const std::string& fault : assembly.faults) job.reader.Fail(job.source["groups"], fault);

    GlbDocument document;
    for (const char* name : MaterialNames) document.materials.push_back({.name = name, .unlit = true});
    Node materials;
    materials.Set(MaterialNames[Solid], description.solidMaterial);
    materials.Set(MaterialNames[Glow], description.glowMaterial);
    for (const auto& [name, group] : description.groups) {
        // Skipped as a whole, since mapping it could divide by zero; the other groups are still
        // added.
        if (const std::string fault = MappingFault(name, group); !fault.empty()) {
            job.reader.Fail(job.source["groups"], fault);
            continue;
        }
        AddGroup(document, name, group, assembly.groups.at(name));
        // Under the group's name, which AddGroup also gave the material in the document.
        if (!group.material.empty()) materials.Set(name, group.material);
    }

    Node model;
    model.Set("file", job.WriteMedia(id + ".glb", WriteGlb(document)));
    model.Set("materials", materials);
    job.Emit(id, "Model", model);
    return assembly;
}

}  // namespace

void BakeScenery(Job& job) {
    scenery::Description description;
    Read(description, job.source, job.reader);
    const scenery::Assembly assembly = EmitModel(job, description, job.id + "/model");
    EmitTexture(job, job.id + "/picture", TakePicture(description, assembly));
}

void BakeProp(Job& job) {
    scenery::Description description;
    Read(description, job.source, job.reader);
    // A prop may be looked at from anywhere, and a pivot keeps CutIntoStrips from dropping the
    // sides turned away from the stage's cameras. It must be set before the model is emitted;
    // pivots from the recipe stay.
    for (auto& [name, group] : description.groups) group.pivot = group.pivot.value_or(Vector3(0));
    EmitModel(job, description, job.id);
}

}  // namespace bake
