/*
 * Describes a part of the body as a stack of rings and gives the vertex at a place along it and an
 * angle round it. The constructor runs one Shape method, which sets the frame and fills the rings
 * from the build; afterwards At reads them through LocalPoint and RingAt, and asks SkinningAt for
 * the bones. Rings must be added in rising order of place, since RingAt searches them that way.
 * What a place measures depends on the region: a standard height on the torso and head, joints
 * along a limb, a share of the foot's length, or the drop below the waist.
 */
#include "bake/figure/surface.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace bake {
namespace {

constexpr float WaistHeight = 3.28f;

// std::pow of a negative number to a fractional exponent is NaN, so the sign is set aside and put
// back.
float SignedPower(float value, float exponent) { return std::copysign(std::pow(std::fabs(value), exponent), value); }

/// 1 at `middle`, fading to nothing `reach` away.
float Bump(float value, float middle, float reach) {
    return 1 - glm::smoothstep(0.0f, reach, std::fabs(value - middle));
}

}  // namespace

Surface::Surface(Region region, const Skeleton& skeleton) : region(region), skeleton(skeleton), build(skeleton.build) {
    switch (region) {
        case Region::Torso: ShapeTorso(); break;
        case Region::Head: ShapeHead(); break;
        case Region::Arm: ShapeArm(); break;
        case Region::Leg: ShapeLeg(); break;
        case Region::Foot: ShapeFoot(); break;
        case Region::Skirt: ShapeSkirt(); break;
    }
}

Skinning Surface::Blend(std::string_view from, std::string_view to, float share) const {
    return Skinning::Mix(Bind(from), Bind(to), share);
}

void Surface::ShapeTorso() {
    frame = glm::translate(Matrix4(1), {0, skeleton.TrunkRise(), 0});
    sides = 16;
    roundness = 0.88f;
    // Depths behind are given as positive and stored negative, as z runs forwards; the head's
    // rings below are given signed instead.
    const auto add = [&](float y, float halfWidth, float front, float back, float wide, float deep, Skinning bones) {
        rings.push_back({y, y, halfWidth * wide, front * deep, -back * deep, bones});
    };
    const float hips = build.hips, waist = build.waist, chest = build.chest, neck = build.neck;
    const float ribs = (waist + chest) / 2, back = (chest + build.shoulders) / 2, nape = (neck + back) / 2;
    add(2.48f, 0, 0, 0, hips, hips, Bind("Hips"));
    add(2.56f, 0.3f, 0.22f, 0.25f, hips, hips, Bind("Hips"));
    add(2.78f, 0.52f, 0.31f, 0.39f, hips, hips, Bind("Hips"));
    // Mixed girths ease one build factor into the next: hips 1.2 and waist 0.9 give a width of 1.1
    // and a depth of 1.05.
    add(3.02f, 0.49f, 0.32f, 0.35f, (2 * hips + waist) / 3, (hips + waist) / 2, Blend("Hips", "Spine", 0.1f));
    add(WaistHeight, 0.42f, 0.31f, 0.28f, waist, waist, Blend("Hips", "Spine", 0.6f));
    add(3.54f, 0.48f, 0.35f, 0.31f, ribs, ribs, Blend("Spine", "Chest", 0.3f));
    add(3.78f, 0.58f, 0.39f, 0.37f, chest, chest, Blend("Spine", "Chest", 0.8f));
    add(3.92f, 0.63f, 0.47f, 0.4f, chest, chest, Bind("Chest"));
    add(4.12f, 0.66f, 0.47f, 0.42f, back, chest, Bind("Chest"));
    add(4.31f, 0.66f, 0.36f, 0.4f, build.shoulders, chest, Bind("Chest"));
    add(4.45f, 0.52f, 0.23f, 0.33f, build.shoulders, back, Bind("Chest"));
    add(4.58f, 0.26f, 0.16f, 0.23f, nape, nape, Blend("Chest", "Neck", 0.5f));
    add(4.68f, 0.185f, 0.17f, 0.18f, neck, neck, Bind("Neck"));
    add(4.9f, 0.17f, 0.17f, 0.15f, neck, neck, Blend("Neck", "Head", 0.8f));
}

void Surface::ShapeHead() {
    frame = glm::scale(skeleton.Frame("Head"), Vector3(build.head));
    sides = 18;
    roundness = 0.92f;
    const auto add = [&](float y, float halfWidth, float front, float back, float jawShare = 0) {
        // A share over 1 exaggerates the jaw: at 1.2, a share of 1.6 gives 1.32.
        const float width = halfWidth * glm::mix(1.0f, build.jaw, jawShare);
        // The place stays the standard height and only the ring's height moves with the chin, so
        // callers can go on using standard heights.
        rings.push_back({y, skeleton.FaceHeight(y), width, front, back, Bind("Head")});
    };
    add(-0.17f, 0, 0.27f, 0.27f);
    add(-0.15f, 0.1f, 0.36f, 0.12f, 1.6f);
    add(-0.05f, 0.215f, 0.385f, -0.06f, 1);
    add(0.08f, 0.305f, 0.4f, -0.22f, 0.5f);
    add(0.2f, 0.345f, 0.4f, -0.33f, 0.15f);
    add(0.34f, 0.36f, 0.395f, -0.39f);
    add(0.47f, 0.37f, 0.4f, -0.42f);
    add(0.6f, 0.345f, 0.36f, -0.41f);
    add(0.72f, 0.26f, 0.26f, -0.33f);
    add(0.795f, 0.135f, 0.11f, -0.19f);
    add(0.82f, 0, -0.04f, -0.04f);
}

void Surface::ShapeArm() {
    frame = skeleton.Frame("RightUpperArm");
    sides = 10;
    const auto add = [&](float place, float halfWidth, float front, float back, float girth, Skinning bones) {
        // Place 1 is the elbow and 2 the wrist: 1.36 lies 0.92 + 0.36 * 0.85 = 1.226 down the
        // standard arm.
        const float along = std::min(place, 1.0f) * standard::UpperArm + std::max(place - 1, 0.0f) * standard::Forearm;
        // Above the joint the cap grows with the girth instead of the length, to keep its shape on
        // a thick arm; both rules give 0 at place 0, so they meet.
        const float height = -along * (place < 0 ? girth : build.arms);
        rings.push_back({place, height, halfWidth * girth, front * girth, -back * girth, bones});
    };
    const float upper = build.upperArms, lower = build.forearms, elbow = (upper + lower) / 2;
    add(-0.27f, 0, 0, 0, upper, Blend("RightUpperArm", "RightShoulder", 0.3f));
    add(-0.2f, 0.17f, 0.17f, 0.17f, upper, Blend("RightUpperArm", "RightShoulder", 0.25f));
    add(-0.05f, 0.26f, 0.26f, 0.26f, upper, Blend("RightUpperArm", "RightShoulder", 0.1f));
    add(0.15f, 0.275f, 0.27f, 0.27f, upper, Bind("RightUpperArm"));
    add(0.36f, 0.205f, 0.215f, 0.225f, upper, Bind("RightUpperArm"));
    add(0.58f, 0.215f, 0.27f, 0.235f, upper, Bind("RightUpperArm"));
    add(0.84f, 0.175f, 0.18f, 0.18f, upper, Blend("RightUpperArm", "RightElbow", 0.3f));
    add(1, 0.165f, 0.15f, 0.19f, elbow, Bind("RightElbow"));
    add(1.16f, 0.195f, 0.19f, 0.19f, lower, Blend("RightForearm", "RightElbow", 0.3f));
    add(1.36f, 0.215f, 0.225f, 0.21f, lower, Bind("RightForearm"));
    add(1.72f, 0.15f, 0.165f, 0.16f, lower, Bind("RightForearm"));
    add(2.03f, 0.12f, 0.13f, 0.13f, lower, Bind("RightForearm"));
}

void Surface::ShapeLeg() {
    frame = skeleton.Frame("RightThigh");
    const auto add = [&](float place, float halfWidth, float front, float back, float girth, Skinning bones) {
        // Thigh and calf are equally long, so one factor serves: 1 is the knee, 2 the ankle.
        const float height = -place * standard::LegBone * build.legs;
        rings.push_back({place, height, halfWidth * girth, front * girth, -back * girth, bones});
    };
    const float thigh = build.thighs, calf = build.calves, knee = (thigh + calf) / 2;
    add(-0.22f, 0, 0, 0, thigh, Blend("RightThigh", "Hips", 0.7f));
    add(-0.13f, 0.21f, 0.22f, 0.24f, thigh, Blend("RightThigh", "Hips", 0.5f));
    add(0.06f, 0.3f, 0.31f, 0.34f, thigh, Blend("RightThigh", "Hips", 0.15f));
    add(0.35f, 0.31f, 0.35f, 0.31f, thigh, Bind("RightThigh"));
    add(0.68f, 0.255f, 0.29f, 0.25f, thigh, Bind("RightThigh"));
    add(0.88f, 0.205f, 0.22f, 0.2f, knee, Blend("RightThigh", "RightKnee", 0.3f));
    add(1, 0.2f, 0.235f, 0.18f, knee, Bind("RightKnee"));
    add(1.12f, 0.19f, 0.19f, 0.21f, calf, Blend("RightCalf", "RightKnee", 0.3f));
    add(1.36f, 0.225f, 0.19f, 0.29f, calf, Bind("RightCalf"));
    add(1.7f, 0.155f, 0.15f, 0.17f, calf, Bind("RightCalf"));
    add(1.92f, 0.13f, 0.135f, 0.135f, calf, Blend("RightCalf", "RightFoot", 0.2f));
    add(2.07f, 0.14f, 0.16f, 0.15f, calf, Blend("RightCalf", "RightFoot", 0.9f));
}

void Surface::ShapeFoot() {
    // Laid on its back: places run forwards, and the surface's front is the top of the foot.
    const Quaternion forwards = Math::Euler(-90, 0, 0);
    // The drop from the ankle to the sole isn't scaled by `feet`, so feet of different sizes stand
    // on the same floor. The turn sends the rings' -y forwards and their +z up.
    frame = skeleton.Frame("RightFoot") * Math::Compose({0, -standard::AnkleHeight, 0}, forwards, Vector3(build.feet));
    sides = 10;
    roundness = 0.7f;
    const auto add = [&](float place, float halfWidth, float top, float sole = 0) {
        // At standard size, place 0 is 0.24 behind the ankle and place 1 is 0.72 before it; 0.25
        // is right below it.
        rings.push_back({place, 0.24f - 0.96f * place, halfWidth, top, sole, Bind("RightFoot")});
    };
    add(0, 0, 0.12f, 0.12f);
    add(0.04f, 0.12f, 0.26f, 0.01f);
    add(0.22f, 0.155f, 0.4f);
    add(0.42f, 0.165f, 0.34f);
    add(0.66f, 0.2f, 0.21f);
    add(0.88f, 0.185f, 0.16f);
    add(0.98f, 0.11f, 0.12f, 0.02f);
    add(1, 0, 0.06f, 0.06f);
}

void Surface::ShapeSkirt() {
    frame = glm::translate(Matrix4(1), {0, WaistHeight + skeleton.TrunkRise(), 0});
    sides = 16;
    const auto add = [&](float drop, float halfWidth, float depth, float girth) {
        rings.push_back({drop, -drop * build.legs, halfWidth * girth, depth * girth, -depth * girth, Bind("Hips")});
    };
    // Thick thighs widen the skirt and thin ones don't narrow it: hips 1 and thighs 1.4 give 1.2.
    const float girth = std::max(build.hips, (build.hips + build.thighs) / 2);
    add(0, 0.44f, 0.33f, build.waist);
    add(0.25f, 0.55f, 0.41f, (2 * girth + build.waist) / 3);
    add(0.55f, 0.65f, 0.48f, girth);
    add(0.95f, 0.7f, 0.53f, girth);
    add(1.5f, 0.75f, 0.57f, girth);
    add(2.2f, 0.82f, 0.64f, girth);
    add(3, 0.9f, 0.72f, girth);
}

Surface::Ring Surface::RingAt(float place) const {
    // Leaving both end rings out of the search keeps `to` and the ring before it valid, so a place
    // outside the range uses the outermost pair. On the leg, 1.06 falls halfway between 1 and
    // 1.12.
    const auto to = std::find_if(rings.begin() + 1, rings.end() - 1, [&](const Ring& r) { return r.place >= place; });
    const Ring& from = *(to - 1);
    const float share = Math::InverseLerp(from.place, to->place, place);
    const auto mix = [&](float Ring::*field) { return Math::Lerp(from.*field, (*to).*field, share); };
    return {place,
            mix(&Ring::height),
            mix(&Ring::halfWidth),
            mix(&Ring::front),
            mix(&Ring::back),
            Skinning::Mix(from.skinning, to->skinning, share)};
}

Vector3 Surface::LocalPoint(float place, float angle) const {
    const Ring ring = RingAt(place);
    // Angle 0 is the front and 90 the figure's right. A roundness below 1 pushes the corners out:
    // at 45 degrees, 0.7 gives 0.78 instead of 0.71.
    const float across = SignedPower(std::sin(angle * Math::DegToRad), roundness);
    const float ahead = SignedPower(std::cos(angle * Math::DegToRad), roundness);
    Vector3 point(across * ring.halfWidth, ring.height, glm::mix(ring.back, ring.front, (ahead + 1) / 2));
    if (region == Region::Torso && ahead > 0) {
        point.z += build.bust * Bump(place, 3.96f, 0.36f) * Bump(std::fabs(across), 0.4f, 0.75f);
        point.z += build.belly * Bump(place, 3.3f, 0.8f) * ahead;
    }
    return point;
}

Skinning Surface::ChainSkinningAt(float place, float share) const {
    // Along a chain, each stretch follows the bone at its top and blends into its neighbours at the joints.
    const auto alongChain = [&](const std::vector<int>& chain) {
        const float stretch = Math::InverseLerp(chains->places.front(), chains->places.back(), place) *
                              static_cast<float>(chain.size() - 1);
        const auto carrier = [&](int i) {
            return Skinning::Rigid(chain[Math::Clamp(i, 0, static_cast<int>(chain.size()) - 2)]);
        };
        const int before = Math::FloorToInt(stretch - 0.5f);
        return Skinning::Mix(carrier(before), carrier(before + 1), stretch - 0.5f - static_cast<float>(before));
    };
    const int count = static_cast<int>(chains->bones.size());
    // With 8 chains, a share of 0.95 lies at 7.6 on a closed skirt, between the last chain and the
    // first, but at 6.65 on an open one, which stops at its edges.
    const float between = Math::Clamp01(share) * static_cast<float>(chains->closed ? count : count - 1);
    const int first = std::min(Math::FloorToInt(between), count - 1);
    const int second = chains->closed ? (first + 1) % count : std::min(first + 1, count - 1);
    return Skinning::Mix(alongChain(chains->bones[first]), alongChain(chains->bones[second]),
                         between - static_cast<float>(first));
}

Skinning Surface::SkinningAt(float place, Vector3 point, float share) const {
    const Ring ring = RingAt(place);
    const std::string side = point.x < 0 ? "Left" : "Right";
    const float outwards = ring.halfWidth > 0 ? std::fabs(point.x) / ring.halfWidth : 0;
    if (region == Region::Torso) {
        // Nothing within 0.4 of the middle goes to a shoulder, so the change of side at x = 0
        // can't show.
        const float shoulder = Bump(place, 4.3f, 0.4f) * glm::smoothstep(0.4f, 1.0f, outwards);
        return Skinning::Mix(ring.skinning, Bind(side + "Shoulder"), 0.8f * shoulder);
    }
    if (region == Region::Skirt && chains) return ChainSkinningAt(place, share);
    if (region == Region::Skirt) {
        // At the middle both thighs count alike whichever side is named, so the cloth doesn't tear
        // at x = 0.
        const Skinning thighs = Skinning::Mix(Blend("LeftThigh", "RightThigh", 0.5f), Bind(side + "Thigh"),
                                              glm::smoothstep(0.0f, 0.45f, outwards));
        return Skinning::Mix(ring.skinning, thighs, 0.88f * glm::smoothstep(0.1f, 0.95f, place));
    }
    return ring.skinning;
}

Vertex Surface::At(float place, float angle, float lift, float share) const {
    constexpr float PlaceStep = 0.04f, AngleStep = 6;
    const Vector3 point = LocalPoint(place, angle);
    const Vector3 around = LocalPoint(place, angle + AngleStep) - LocalPoint(place, angle - AngleStep);
    const Vector3 along = LocalPoint(place + PlaceStep, angle) - LocalPoint(place - PlaceStep, angle);
    // The cross product below points outwards where heights rise with the place; where they fall
    // it points inwards and has to be turned.
    const float upwards = Descends() ? -1 : 1;
    const bool nearStart = place - rings.front().place < rings.back().place - place;
    // At a closed end the ring shrinks to a point and the product can vanish, so the normal then
    // follows the surface's axis out of the nearer end.
    const Vector3 normal = UnitOr(glm::cross(around, along) * upwards, Math::Up * (nearStart ? -upwards : upwards));
    // Skinning takes the unlifted point, so a raised layer moves with the surface under it.
    return {.position = Vector3(frame * Vector4(point + normal * lift, 1)),
            .normal = Math::Normalized(Vector3(frame * Vector4(normal, 0))),
            .skinning = SkinningAt(place, point, share)};
}

float Surface::AngleAt(float place, float x) const {
    // The least width avoids dividing by 0 at a closed end, and the clamp puts an x beyond the
    // edge at 90 degrees to that side.
    const float across = Math::Clamp(x / std::max(RingAt(place).halfWidth, 1e-3f), -1.0f, 1.0f);
    // Inverts LocalPoint's sideways part, on the front half only: on the torso, 0.543 of the
    // half-width gives 0.5 and so 30 degrees.
    return std::asin(SignedPower(across, 1 / roundness)) * Math::RadToDeg;
}

}  // namespace bake
