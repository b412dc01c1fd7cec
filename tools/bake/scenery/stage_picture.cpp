/*
 * Draws a stage as a still picture in two passes with one camera. The first draws the solid
 * meshes, with fog and tint worked into their vertex colours, and puts a computed sky behind them.
 * The second draws the glowing meshes group by group and adds their light on top. Groups that are
 * hidden or not pictured are left out of both, so they neither show nor cover anything.
 */
#include "bake/scenery/stage_picture.h"

#include <cmath>

#include "bake/model/rasteriser.h"

namespace bake::scenery {
namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Samples = 2;
constexpr RasterMaterial AsPainted{.unlit = true, .fogged = false};

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

MeshData InFog(MeshData mesh, const Description& description, const SkyLook& look) {
    for (Vertex& vertex : mesh.vertices) {
        const float hidden = description.fog.ShareAt(vertex.position, description.picture.from);
        const Vector3 seen =
            glm::mix(Vector3(vertex.color), Rgb(description.fog.color), hidden) * Rgb(look.sceneryTint);
        // The vertex's alpha says how far fog and tint reach it: at 0 it keeps its own colour, at
        // 1 it takes both in full. The result is opaque.
        vertex.color = {glm::mix(Vector3(vertex.color), seen, vertex.color.a), 1};
    }
    return mesh;
}

MeshData AsLight(MeshData mesh) {
    // The strength moves from alpha into the colour: a red of 0.8 at alpha 0.5 becomes an opaque
    // 0.4.
    for (Vertex& vertex : mesh.vertices) vertex.color = {Vector3(vertex.color) * vertex.color.a, 1};
    return mesh;
}

Color SkyInRow(int row, const Description& description, const SkyLook& look) {
    const PictureView& view = description.picture;
    const float pitch = std::asin(Math::Normalized(view.at - view.from).y);
    const float above = (1 - 2 * static_cast<float>(row) / Height) * std::tan(view.fieldOfView * Math::DegToRad / 2);
    // Row 0 looks half the field of view above the centre, row 360 straight at it. Height is 0 at
    // the horizon and 2 at `zenithAngle`: with that at 90 degrees, a row that looks up by 30 gives
    // 2 * 0.5 = 1, exactly the middle colour.
    const float height =
        2 * std::sin(pitch + std::atan(above)) / std::sin(description.sky.zenithAngle * Math::DegToRad);
    return Math::Lerp(Math::Lerp(look.horizon, look.middle, height), look.zenith, height - 1);
}

bool IsPictured(const Group& group) { return !group.hidden && group.pictured; }

Bitmap SolidsOverSky(const Description& description, const Assembly& assembly, const RasterCamera& camera) {
    const SkyLook look = description.sky.looks.empty() ? SkyLook() : description.sky.looks.front();
    Rasteriser rasteriser(Width, Height, camera, {}, Samples);
    for (const auto& [name, meshes] : assembly.groups) {
        if (IsPictured(description.groups.at(name))) rasteriser.Draw(InFog(meshes.solid, description, look), AsPainted);
    }
    Bitmap picture = rasteriser.Finish();
    for (int row = 0; row < Height; ++row) {
        const Color sky = SkyInRow(row, description, look);
        for (int column = 0; column < Width; ++column) {
            const Color solid = picture.At(column, row).ToColor();
            picture.At(column, row) = Color32::From(Math::Lerp(sky, solid, solid.a).WithAlpha(1));
        }
    }
    return picture;
}

void AddLight(Bitmap& picture, const Bitmap& light) {
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Color glow = light.pixels[i].ToColor();
        const Vector3 sum = Rgb(picture.pixels[i].ToColor()) + Rgb(glow) * glow.a;
        picture.pixels[i] = Color32::From({sum.r, sum.g, sum.b, 1});
    }
}

}  // namespace

// The rasteriser does not blend, so each group's glows are drawn apart, among black scenery, and added.
Bitmap TakePicture(const Description& description, const Assembly& assembly) {
    const RasterCamera camera{description.picture.from, description.picture.at, description.picture.fieldOfView};
    Bitmap picture = SolidsOverSky(description, assembly, camera);

    // The solids of all pictured groups go in, since one group's wall can hide another's glow.
    Rasteriser silhouettes(Width, Height, camera, {}, 1);
    for (const auto& [name, meshes] : assembly.groups) {
        if (IsPictured(description.groups.at(name)))
            silhouettes.Draw(MeshData(meshes.solid).Paint({0, 0, 0, 1}), AsPainted);
    }
    for (const auto& [name, meshes] : assembly.groups) {
        if (!IsPictured(description.groups.at(name)) || meshes.glow.indices.empty()) continue;
        // The copy starts each group from the bare silhouettes, so that no other group's glow is
        // in its way or added twice.
        Rasteriser glows = silhouettes;
        glows.Draw(AsLight(meshes.glow), AsPainted);
        AddLight(picture, glows.Finish());
    }
    return picture;
}

}  // namespace bake::scenery
