/// What a Scenery recipe reads: a stage, put together from shapes. docs/stages.md explains it by example.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/image_effect.h"
#include "platform/render/sky.h"

namespace bake::scenery {

/// Which way a gradient runs over a shape. `Out` is away from its z axis.
KORDO_ENUM(Along, Y, X, Z, Out);
/// `Flat` takes no light, `Shining` no fog either, and `Glow` is added to what lies behind it.
KORDO_ENUM(Finish, Lit, Flat, Shining, Glow);

/// A floor of separate stones or planks, centred on its place.
struct Tiles {
    Vector2 area{1};
    Vector2 cell{1};
    Vector2 gap{0};
    /// How far each column is shifted along z, in cells.
    float stagger = 0;
    KORDO_FIELDS(area, cell, gap, stagger)
};

/// A light that is baked into the scenery around it.
struct Lamp {
    std::string color;
    float range = 10;
    float strength = 1;
    KORDO_FIELDS(color, range, strength)
};

/// At most one shape, and any further parts, painted and placed together, perhaps many times.
struct Part {
    // Shapes. A box, lathe and roof stand on their place; a ball and a disc are centred on it.
    std::optional<Vector3> box;
    /// A profile of [radius, height], bottom first.
    std::vector<Vector2> lathe;
    std::optional<Vector3> ball;
    /// An outline of [x, y], `depth` thick.
    std::vector<Vector2> prism;
    /// Points of [x, y, z, radius].
    std::vector<Vector4> tube;
    /// Hipped, with sweeping eaves.
    std::optional<Vector3> roof;
    /// [inner, outer] radii of a flat ring that faces the camera.
    std::optional<Vector2> disc;
    /// [width, height] of a two-sided sheet that hangs from its place.
    std::optional<Vector2> sheet;
    std::optional<Tiles> tiles;
    /// The name of a prop.
    std::string use;
    std::vector<Part> parts;
    std::optional<Lamp> lamp;

    int sides = 8;
    /// Into how many rows a ball, disc or sheet, or each stretch of a lathe, is cut.
    int cuts = 0;
    float depth = 0.1f;
    /// The size of a box's top, as a share of its bottom.
    Vector2 taper{1};
    /// How far corners are moved at random.
    float rough = 0;
    bool smooth = false;

    // Paint. Parts inherit `color`, `finish` and `ink`.
    /// Names from the palette or hex colours; several make a gradient.
    std::vector<std::string> color;
    /// Each copy takes one of these as its colour.
    std::vector<std::string> either;
    Along along = Along::Y;
    /// Each facet takes one colour of the gradient.
    bool stepped = false;
    /// How much the brightness differs between facets.
    float mottle = 0;
    std::optional<Finish> finish;
    /// The outline's width.
    std::optional<float> ink;
    /// How far the wind moves its top, or when negative its bottom.
    float sway = 0;

    // Placing
    /// One copy at each.
    std::vector<Vector3> places;
    Vector3 at{0};
    Vector3 turn{0};
    Vector3 scale{1};
    /// Copies in a centred row of `step`s, each turned by `spin` about `at` from the last, and strewn over `scatter`.
    int count = 1;
    Vector3 step{0};
    Vector3 spin{0};
    Vector3 scatter{0};
    /// How far each copy's size (as a share) and turn (in degrees) may differ.
    float varySize = 0;
    Vector3 varyTurn{0};
    /// Also its mirror image across x = 0.
    bool mirror = false;
    /// Changes the draw of everything random in it.
    int seed = 0;

    KORDO_FIELDS(box, lathe, ball, prism, tube, roof, disc, sheet, tiles, use, parts, lamp, sides, cuts, depth, taper,
                 rough, smooth, color, either, along, stepped, mottle, finish, ink, sway, places, at, turn, scale,
                 count, step, spin, scatter, varySize, varyTurn, mirror, seed)
};

/// Texture coordinates that follow where each vertex is, measured from the group's pivot.
struct Mapping {
    /// The axes along which u and v grow.
    Along u = Along::X;
    Along v = Along::Y;
    /// What one repeat of the texture covers; the pivot is at its middle. The texture's top row is at v = 0, so a
    /// picture stands upright with a negative height along Y.
    Vector2 size{1};
    KORDO_FIELDS(u, v, size)
};

/// Becomes one object of the model.
struct Group {
    std::vector<Part> parts;
    /// A group with a pivot can be moved by the scene; its parts are placed from there.
    std::optional<Vector3> pivot;
    /// A wide group is cut into strips of this width, of which the camera draws only those that it sees.
    float strips = 0;
    bool hidden = false;
    /// Whether the stage's picture shows it; a portal, which only its materials draw right, leaves it out.
    bool pictured = true;
    /// Draws what is not glowing with this material, on objects named "Surface", textured by `mapping`. The wind
    /// does not move it.
    std::string material;
    Mapping mapping;
    KORDO_FIELDS(parts, pivot, strips, hidden, pictured, material, mapping)
};

struct Sunlight {
    Vector3 from{0.5f, 0.7f, -0.5f};
    /// What colours are multiplied by where it falls, and where it does not.
    Color lit = Color::White();
    Color shade{0.6f, 0.6f, 0.7f};
    KORDO_FIELDS(from, lit, shade)
};

/// The fields that the scene's Sky takes over. The picture shows the first look.
struct SkyFields {
    float timeOfDay = 12;
    float zenithAngle = 14;
    std::vector<SkyLook> looks;
    KORDO_FIELDS(timeOfDay, zenithAngle, looks)
};

struct PictureView {
    Vector3 from{0, 6, -45};
    Vector3 at{0, 6, 0};
    float fieldOfView = 20;
    KORDO_FIELDS(from, at, fieldOfView)
};

struct Description {
    std::map<std::string, Color> palette;
    std::map<std::string, std::vector<Part>> props;
    std::map<std::string, Group> groups;
    Sunlight sun;
    SkyFields sky;
    Fog fog;
    PictureView picture;
    /// The ids of the materials for the solid and the glowing meshes.
    std::string solidMaterial;
    std::string glowMaterial;
    KORDO_FIELDS(palette, props, groups, sun, sky, fog, picture, solidMaterial, glowMaterial)
};

}  // namespace bake::scenery
