/*
 * Builds the meshes of a described scene and bakes its light into the vertex colours. The
 * assembler works recursively: a part's copies are built one by one, and each copy builds its
 * nested parts and its prop before adding its own shape. Every level works around its own origin
 * and is then placed by the level above. Light comes last, when all groups stand in place, so that
 * lamps reach across groups. Faults are collected while building goes on.
 */
#include "bake/scenery/assembly.h"

#include <algorithm>
#include <glm/common.hpp>

#include "bake/scenery/part_shapes.h"
#include "platform/base/lists.h"

namespace bake::scenery {
namespace {

constexpr int DeepestNesting = 12;
/// The cosines to the sun between which shade turns into light.
constexpr float ShadeEnd = -0.05f;
constexpr float LightStart = 0.6f;
/// How much brighter the sky makes what faces up.
constexpr float SkyGain = 0.08f;

struct PlacedLamp {
    Vector3 position;
    Vector3 color;
    float range;
};

/// Parts that have been put together, sorted by how they take light.
struct Piece {
    MeshData lit;
    MeshData unlit;
    MeshData glow;
    std::vector<PlacedLamp> lamps;

    std::array<MeshData*, 3> Meshes() { return {&lit, &unlit, &glow}; }

    void Add(Piece other, const Matrix4& place) {
        for (std::size_t i = 0; i < Meshes().size(); ++i) Meshes()[i]->Append(other.Meshes()[i]->Transform(place));
        // The range is not scaled with the part, so a lamp in a shrunken part still reaches as
        // far.
        for (const PlacedLamp& lamp : other.lamps)
            lamps.push_back({place * Vector4(lamp.position, 1), lamp.color, lamp.range});
    }
};

/// What a part hands down to its parts.
struct Style {
    // Must not be empty, since GradientAt reads its first entry without asking.
    std::vector<Vector4> gradient{Vector4(1)};
    Finish finish = Finish::Lit;
    float ink = 0;
    int nesting = 0;
};

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// Draws three numbers even where the reach is 0, so giving a part some scatter does not shift the
// draws that follow.
Vector3 Stray(Vector3 reach, Random& random) {
    for (int axis = 0; axis < 3; ++axis) reach[axis] *= random.Range(-1.0f, 1.0f);
    return reach;
}

// With three colours, a stepped share of 0.4 gives index 1 (0.4 * 3 = 1.2), and the limit catches
// a share of 1. Without steps, 0.6 gives place 1.2, a fifth of the way from the second to the
// third.
Vector4 GradientAt(const std::vector<Vector4>& gradient, float share, bool stepped) {
    const int last = Count(gradient) - 1;
    if (stepped) return gradient[std::min(Math::ToInt(share * static_cast<float>(last + 1)), last)];
    const float place = share * static_cast<float>(last);
    const int before = Math::ToInt(place);
    return glm::mix(gradient[before], gradient[std::min(before + 1, last)], place - static_cast<float>(before));
}

void Paint(MeshData& mesh, const Part& part, const std::vector<Vector4>& gradient) {
    const auto measure = [&](Vector3 point) {
        // The order must match the values of `along`, which serves as the index.
        const float measures[] = {point.y, point.x, point.z, Math::Length(Vector2(point))};
        return measures[static_cast<int>(part.along)];
    };
    Vector2 range(Math::Infinity, -Math::Infinity);
    std::vector<float> measures;
    for (const Vertex& vertex : mesh.vertices) {
        measures.push_back(measure(vertex.position));
        range = {std::min(range.x, measures.back()), std::max(range.y, measures.back())};
    }
    // For steps, each triangle is measured at its centre, so that its corners get one colour and
    // the bands end at triangle edges. Where triangles share a vertex, the last one decides.
    for (std::size_t first = 0; part.stepped && first < mesh.indices.size(); first += 3) {
        const uint32_t* corners = &mesh.indices[first];
        const auto at = [&](int corner) { return mesh.vertices[corners[corner]].position; };
        for (int corner = 0; corner < 3; ++corner) measures[corners[corner]] = measure((at(0) + at(1) + at(2)) / 3.0f);
    }
    for (std::size_t i = 0; i < measures.size(); ++i) {
        mesh.vertices[i].color *= GradientAt(gradient, Math::InverseLerp(range.x, range.y, measures[i]), part.stepped);
    }
}

/// The inside of a slightly swollen copy.
MeshData InkAround(MeshData mesh, float width, Vector4 ink) {
    // The normals are smoothed first so that faces meeting at a hard edge move out together
    // instead of parting.
    mesh.ShadeSmooth();
    for (Vertex& vertex : mesh.vertices) vertex.position += vertex.normal * width;
    return mesh.Flip().Paint(ink);
}

void AddWind(Piece& piece, float sway) {
    Vector2 heights(Math::Infinity, -Math::Infinity);
    for (const MeshData* mesh : piece.Meshes()) {
        for (const Vertex& vertex : mesh->vertices) {
            heights = {std::min(heights.x, vertex.position.y), std::max(heights.y, vertex.position.y)};
        }
    }
    // A negative sway holds the top still and lets the bottom swing, as for something that hangs.
    if (sway < 0) std::swap(heights.x, heights.y);
    for (MeshData* mesh : piece.Meshes()) {
        for (Vertex& vertex : mesh->vertices) {
            const float freedom = Math::InverseLerp(heights.x, heights.y, vertex.position.y);
            // Squaring makes it bend rather than lean: half way up, a sway of 2 adds 0.5. It is
            // added, so the sway of nested parts piles up.
            vertex.uv.x += std::abs(sway) * freedom * freedom;
        }
    }
}

class Assembler {
public:
    Assembler(const Description& description, std::set<std::string>& faults)
        : description(description), faults(faults) {}

    Piece BuildAll(const std::vector<Part>& parts, const Style& style, std::uint64_t seed) {
        Piece whole;
        for (const Part& part : parts) {
            // A part's draws depend on its own values rather than its position in the list, so lists can be edited.
            Random random(seed + part.seed + Math::RoundToInt(glm::dot(part.at, {7, 131, 1009})));
            Piece copies = BuildCopies(part, Inherit(style, part), random);
            // The twin reflects the finished copies in the parent's x = 0 plane, so it repeats
            // their random draws. It comes first because the next line moves `copies` away.
            if (part.mirror) whole.Add(copies, Math::Compose({}, {}, {-1, 1, 1}));
            whole.Add(std::move(copies), Matrix4(1));
        }
        return whole;
    }

private:
    // The palette goes before hex notation. An unknown name is reported and painted white, so
    // building can go on.
    Vector4 ColorOf(const std::string& name) {
        const auto named = description.palette.find(name);
        const std::optional<Color> color = named == description.palette.end() ? Color::FromHex(name) : named->second;
        if (!color) faults.insert("the palette has no colour \"" + name + "\"");
        return color ? Vector4(Rgb(*color), color->a) : Vector4(1);
    }

    // A part's colours replace the inherited gradient as a whole; what it leaves unset comes from
    // its parent. `style` is a copy, so siblings do not affect each other.
    Style Inherit(Style style, const Part& part) {
        if (!part.color.empty()) style.gradient.clear();
        for (const std::string& name : part.color) style.gradient.push_back(ColorOf(name));
        style.finish = part.finish.value_or(style.finish);
        style.ink = part.ink.value_or(style.ink);
        ++style.nesting;
        return style;
    }

    Piece BuildCopies(const Part& part, Style style, Random& random) {
        Piece copies;
        for (const Vector3& place : part.places.empty() ? std::vector{Vector3(0)} : part.places) {
            for (int i = 0; i < part.count; ++i) {
                // Chosen anew for each copy, and handed down to nested parts that name no colour.
                if (!part.either.empty()) style.gradient = {ColorOf(part.either[random.Range(0, Count(part.either))])};
                // Centres the row on `at`: three copies stand at -1, 0 and 1 steps, four at -1.5
                // to 1.5. The spin below counts from the first copy instead, which stays unspun.
                const float fromMiddle = static_cast<float>(i) - static_cast<float>(part.count - 1) / 2;
                const Vector3 position = place + part.at + part.step * fromMiddle + Stray(part.scatter / 2.0f, random);
                const Quaternion turn = Math::Euler(part.spin * static_cast<float>(i)) *
                                        Math::Euler(part.turn + Stray(part.varyTurn, random));
                const Vector3 scale = part.scale * (1 + part.varySize * random.Range(-1.0f, 1.0f));
                copies.Add(BuildOne(part, style, random), Math::Compose(position, turn, scale));
            }
        }
        return copies;
    }

    Piece BuildOne(const Part& part, const Style& style, Random& random) {
        // Ends the recursion of a prop that contains itself. Nested parts and props count alike,
        // so the 13th level is left out whatever led to it.
        if (style.nesting > DeepestNesting) {
            faults.insert("a prop uses itself");
            return {};
        }
        // A fresh seed for each copy lets the random details inside the copies differ.
        Piece piece = BuildAll(part.parts, style, random.Next());
        if (const auto prop = description.props.find(part.use); prop != description.props.end()) {
            piece.Add(BuildAll(prop->second, style, random.Next()), Matrix4(1));
        } else if (!part.use.empty()) {
            faults.insert("there is no prop \"" + part.use + "\"");
        }
        AddShape(piece, part, style, random);
        if (part.lamp)
            piece.lamps.push_back({{}, Vector3(ColorOf(part.lamp->color)) * part.lamp->strength, part.lamp->range});
        // Comes after the parts, the prop and the shape, so that they bend as one.
        if (part.sway != 0) AddWind(piece, part.sway);
        return piece;
    }

    void AddShape(Piece& piece, const Part& part, const Style& style, Random& random) {
        MeshData mesh = ShapeOf(part, random);
        Paint(mesh, part, style.gradient);
        // Glowing shapes leave early: they get no ink and keep the alpha of their gradient.
        if (style.finish == Finish::Glow) {
            piece.glow.Append(mesh);
            return;
        }
        // From here on alpha marks shine, 0 for shining and 1 for the rest, and the palette's
        // alpha is lost.
        for (Vertex& vertex : mesh.vertices) vertex.color.a = style.finish == Finish::Shining ? 0 : 1;
        (style.finish == Finish::Lit ? piece.lit : piece.unlit).Append(mesh);
        const bool hasVolume = !part.disc && !part.sheet && !part.tiles;
        // The ink joins the unlit mesh so that light does not tint it. The palette needs a colour
        // "ink" once a part asks for it.
        if (style.ink > 0 && hasVolume) piece.unlit.Append(InkAround(mesh, style.ink, ColorOf("ink")));
    }

    const Description& description;
    std::set<std::string>& faults;
};

void BakeLight(MeshData& mesh, const Sunlight& sun, const std::vector<PlacedLamp>& lamps) {
    const Vector3 toSun = Math::Normalized(sun.from);
    for (Vertex& vertex : mesh.vertices) {
        const float sunlit = glm::smoothstep(ShadeEnd, LightStart, glm::dot(vertex.normal, toSun));
        // The sky factor is 1 for what faces up, 0.92 for walls and 0.84 for what faces down.
        Vector3 light = glm::mix(Rgb(sun.shade), Rgb(sun.lit), sunlit) * (1 + SkyGain * (vertex.normal.y - 1));
        for (const PlacedLamp& lamp : lamps) {
            const Vector3 toLamp = lamp.position - vertex.position;
            const float nearness = Math::InverseLerp(lamp.range, 0, Math::Length(toLamp));
            // The light falls off with the square: half way to the range a quarter is left. Faces
            // turned away still get 0.3 of it, as if it were scattered.
            light += lamp.color * nearness * nearness * (glm::dot(vertex.normal, toLamp) > 0 ? 1.0f : 0.3f);
        }
        // The light's fourth component is 1, which leaves the shine mark in alpha alone.
        vertex.color = glm::clamp(vertex.color * Vector4(light, 1), 0.0f, 1.0f);
    }
}

}  // namespace

Assembly Assemble(const Description& description) {
    Assembly assembly;
    Assembler assembler(description, assembly.faults);
    std::map<std::string, Piece> pieces;
    std::vector<PlacedLamp> lamps;
    for (const auto& [name, group] : description.groups) {
        Piece& piece = pieces[name];
        piece.Add(assembler.BuildAll(group.parts, {}, 0),
                  Math::Compose(group.pivot.value_or(Vector3(0)), {}, Vector3(1)));
        // The lamps of a hidden group light nothing, though the group itself is still lit and
        // returned.
        if (!group.hidden) lamps.insert(lamps.end(), piece.lamps.begin(), piece.lamps.end());
    }
    for (auto& [name, piece] : pieces) {
        // A second pass, because every group's lamps must be known first. The unlit mesh is
        // appended only after the light is baked, or it would be shaded too.
        BakeLight(piece.lit, description.sun, lamps);
        assembly.groups[name] = {piece.lit.Append(piece.unlit), piece.glow};
    }
    return assembly;
}

}  // namespace bake::scenery
