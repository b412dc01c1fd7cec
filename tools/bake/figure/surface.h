/// The anatomy: smooth surfaces around the skeleton, on which skin, clothes and markings are all laid.
#pragma once

#include "bake/figure/skeleton.h"
#include "bake/model/mesh_data.h"
#include "platform/base/enum.h"

namespace bake {

/// What a place along each surface means:
/// - Torso: the standard athlete's height, from 2.48 (crotch) over 3.28 (waist) and 4.45 (shoulders) to 4.9 (neck).
/// - Head: the height above its bone, from -0.17 (chin) over 0.31 (eyes) to 0.82 (crown).
/// - Arm, Leg: 0 at the shoulder or hip, 1 at the elbow or knee, 2 at the wrist or ankle. Always the right one.
/// - Foot: 0 at the heel, 1 at the toes.
/// - Skirt: the drop below the waist, down to 3 at the floor.
KORDO_ENUM(Region, Torso, Head, Arm, Leg, Foot, Skirt);

class Surface {
public:
    /// One cross-section.
    struct Ring {
        float place = 0;
        /// Where it lies on the surface's y axis.
        float height = 0;
        float halfWidth = 0;
        /// How far it reaches in z.
        float front = 0;
        float back = 0;
        Skinning skinning;
    };

    Surface(Region region, const Skeleton& skeleton);

    /// The point in the figure's space, `lift` above the surface. The angle is in degrees: 0 at the front, 90 at the
    /// right or the outside.
    /// `share` is the share of the way round a swinging skirt, from its first chain to its last.
    Vertex At(float place, float angle, float lift = 0, float share = 0) const;
    /// The angle at which the front of the surface is `x` to the right of its middle.
    float AngleAt(float place, float x) const;

    /// In order of place.
    std::vector<Ring> rings;
    /// How many sides suit it.
    int sides = 12;

    /// When it is given, a skirt hangs from these and not from the thighs.
    const SkirtChains* chains = nullptr;

    /// True when places run downwards, which turns a sheet over it inside out.
    bool Descends() const { return rings.back().height < rings.front().height; }

private:
    void ShapeTorso();
    void ShapeHead();
    void ShapeArm();
    void ShapeLeg();
    void ShapeFoot();
    void ShapeSkirt();
    Skinning Bind(std::string_view bone) const { return Skinning::Rigid(skeleton.Find(bone)); }
    Skinning Blend(std::string_view from, std::string_view to, float share) const;
    Ring RingAt(float place) const;
    Vector3 LocalPoint(float place, float angle) const;
    Skinning SkinningAt(float place, Vector3 point, float share) const;
    Skinning ChainSkinningAt(float place, float share) const;

    Region region;
    const Skeleton& skeleton;
    const Build& build;
    Matrix4 frame{1};
    /// Below 1 the sections are boxier than ellipses.
    float roundness = 1;
};

}  // namespace bake
