/// The skeleton that all figures share, fitted to one figure's build.
///
/// A figure stands on y = 0 and faces +z, with its right hand at +x. A limb runs along its bones' -y.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/math/vector.h"

namespace bake {

/// Proportions, as factors of the standard athlete.
struct Build {
    /// Scales the finished figure and its poses.
    float size = 1;
    /// Lengths.
    float legs = 1;
    float arms = 1;
    float chin = 1;
    /// Widths and girths.
    float shoulders = 1;
    float chest = 1;
    float waist = 1;
    float hips = 1;
    float neck = 1;
    float upperArms = 1;
    float forearms = 1;
    float thighs = 1;
    float calves = 1;
    float jaw = 1;
    /// Sizes.
    float head = 1;
    float hands = 1;
    float feet = 1;
    /// How far these stand out, in units.
    float bust = 0;
    float belly = 0;
    KORDO_FIELDS(size, legs, arms, chin, shoulders, chest, waist, hips, neck, upperArms, forearms, thighs, calves, jaw,
                 head, hands, feet, bust, belly)
};

/// The measures of the standard athlete.
namespace standard {
inline constexpr float AnkleHeight = 0.28f;
/// Of the thigh, and of the calf.
inline constexpr float LegBone = 1.25f;
inline constexpr float UpperArm = 0.92f;
inline constexpr float Forearm = 0.85f;
/// From the wrist to the knuckles, to the middle of the fist, and from one finger joint to the next.
inline constexpr float Palm = 0.34f;
inline constexpr float Fist = 0.26f;
inline constexpr float Phalanx = 0.17f;
inline constexpr float HipsHeight = 2.9f;
/// The mouth is modelled wide open and scaled down to this to close it.
inline constexpr float ClosedMouth = 0.02f;
}  // namespace standard

struct Bone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};

/// Swinging bones that carry a skirt in place of the thighs: chains hung from the hips, evenly round the skirt, which
/// the legs push aside as cloth would be.
struct SkirtChains {
    /// [chain][joint], each chain from the waist down.
    std::vector<std::vector<int>> bones;
    /// The places of the joints, the same for every chain.
    std::vector<float> places;
    /// True when the chains go all round; else the first and last lie on the skirt's edges.
    bool closed = true;
};

/// A bone that a pose's `draw` moves from its place towards a point that rides with another bone.
struct DrawnString {
    int bone = 0;
    int drawnBy = 0;
    /// In the drawing bone's space.
    Vector3 drawnAt{0};
};

struct Skeleton {
    explicit Skeleton(const Build& build);

    Build build;
    std::vector<Bone> bones;
    std::vector<DrawnString> strings;
    /// By the name of their swing; more than one skirt can hang from them.
    std::map<std::string, SkirtChains> skirts;

    /// The bone's index, or -1.
    int Find(std::string_view name) const;
    /// For a bone that is known to exist.
    Bone& operator[](std::string_view name) { return bones[Find(name)]; }
    const Bone& operator[](std::string_view name) const { return bones[Find(name)]; }
    int Add(std::string name, int parent, Vector3 position, Quaternion rotation = {1, 0, 0, 0});
    /// Its twin on the other side, or itself.
    int Opposite(int bone) const;

    /// From the bone's space to the figure's, leaving every scale out. At rest this is the bind pose.
    Matrix4 Frame(int bone) const;
    Matrix4 Frame(std::string_view name) const { return Frame(Find(name)); }
    /// The same with the scales.
    Matrix4 ScaledFrame(int bone) const;
    /// How much higher than the standard athlete's the legs carry the trunk.
    float TrunkRise() const { return 2 * standard::LegBone * (build.legs - 1); }
    /// Where a height on the standard head lies on this one, whose chin may be shorter or longer.
    float FaceHeight(float height) const;
    /// Unskinned bones at the middle of each part of the body, for hit boxes.
    std::vector<Bone> BoxMarkers() const;

private:
    void AddSide(const std::string& side, float sign);
};

/// "LeftHand" for "RightHand" and the reverse; any other name as it is.
std::string OppositeName(const std::string& name);

}  // namespace bake
