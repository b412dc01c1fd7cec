/*
 * Turns a pose into a posed copy of a skeleton. The trunk is set first, because arms and legs
 * start from its joints and are then bent to reach their targets. Spin and movement are laid over
 * the finished body by way of the hips, and drawn strings come last. Rotations are worked out in
 * the figure's space and stored relative to the parent bone, so a parent has to be set before its
 * children.
 */
#include "bake/figure/pose.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "bake/model/mesh_data.h"

namespace bake {
namespace {

constexpr Quaternion Unturned{1, 0, 0, 0};
/// The share of an arm's swing that its shoulder follows.
constexpr float ShoulderFollow = 0.2f;
/// From the ankle to the ball of the foot, about which a heel rises.
constexpr float FootLever = 0.55f;
// Must stay below FootLever, because PoseLeg takes the arcsine of their ratio: 0.36 / 0.55 is
// 0.65, or about 41 degrees.
constexpr float HighestHeel = 0.36f;

// The rightmost turn applies first: about the up axis, then forward, then right. Another order
// would change any pose that turns about more than one axis.
Quaternion Turn(Vector3 degrees) {
    return Math::AngleAxis(degrees.x, Math::Right) * Math::AngleAxis(degrees.z, Math::Forward) *
           Math::AngleAxis(degrees.y, Math::Up);
}

const Skeleton& StandardSkeleton() {
    static const Skeleton skeleton{Build()};
    return skeleton;
}

/// Where a limb's middle joint points, carried over from a direction of the limb in which that is plain.
Vector3 JointDirection(Vector3 plainLimb, Vector3 plainJoint, Vector3 limb, float swivel) {
    return Math::AngleAxis(swivel, limb) * (Math::FromToRotation(plainLimb, limb) * plainJoint);
}

// The constructor poses the trunk alone, which is enough for callers that just ask for a place on
// it. Finish does the rest and moves the skeleton out, so it can run once. The pose is held by
// reference and must outlive the solver.
class Solver {
public:
    Solver(const Pose& pose, const Skeleton& rest) : pose(pose), skeleton(rest), build(rest.build) { PoseTrunk(); }

    Skeleton Finish() {
        // The same trunk pose on the standard build, from which PoseArm measures where the hands
        // were meant to be.
        const Solver athlete(pose, StandardSkeleton());
        PoseArm("Left", -1, pose.leftArm, athlete);
        PoseArm("Right", 1, pose.rightArm, athlete);
        PoseLeg("Left", -1, pose.leftLeg);
        PoseLeg("Right", 1, pose.rightLeg);
        skeleton["Mouth"].scale.y = Math::Lerp(standard::ClosedMouth, 1, pose.shout);
        // A wince of 0.5 leaves the eyes at 0.57 of their height.
        skeleton["Eyes"].scale.y = Math::Lerp(1, 0.14f, pose.wince);
        // Taken once the limbs are done, so that the spin turns the whole body about the chest
        // without disturbing their reach.
        const Vector3 pivot = PlaceOf("Chest");
        Bone& hips = skeleton["Hips"];
        hips.rotation = Turn(pose.spin) * hips.rotation;
        hips.position = pivot + Turn(pose.spin) * (hips.position - pivot) + pose.move / build.size;
        // Follows the arms, since the bone that draws a string may be a hand.
        DrawStrings();
        return std::move(skeleton);
    }

    Vector3 PlaceOf(const std::string& bone) const { return Vector3(skeleton.Frame(bone)[3]); }

private:
    void DrawStrings() {
        for (const DrawnString& string : skeleton.strings) {
            Bone& bone = skeleton.bones[string.bone];
            // Goes from the drawing bone's space to the figure's, then into that of the string
            // bone's parent. A draw of 0 leaves the string at rest and 1 takes it all the way.
            const Vector4 held = skeleton.Frame(string.drawnBy) * Vector4(string.drawnAt, 1);
            const Vector3 drawn(glm::inverse(skeleton.Frame(bone.parent)) * held);
            bone.position = Math::Lerp(bone.position, drawn, pose.draw);
        }
    }

    Quaternion RotationOf(int bone) const {
        return bone < 0 ? Unturned : RotationOf(skeleton.bones[bone].parent) * skeleton.bones[bone].rotation;
    }
    Quaternion RotationOf(const std::string& bone) const { return RotationOf(skeleton.Find(bone)); }
    // Takes a rotation in the figure's space. The parent's must be final, as turning it later
    // would carry this bone along.
    void Orient(const std::string& name, Quaternion rotation) {
        Bone& bone = skeleton[name];
        bone.rotation = glm::normalize(glm::inverse(RotationOf(bone.parent)) * rotation);
    }

    void PoseTrunk() {
        // Lying down, it is the body's thickness and not the legs' length that holds the hips up.
        const float standing = glm::smoothstep(0.4f, 1.2f, pose.hips.y);
        // Below a height of 0.4 the chest's scale counts alone, above 1.2 the legs', and at 0.8
        // half of each.
        skeleton["Hips"].position = pose.hips * glm::mix(build.chest, build.legs, standing);
        // Only the leg bones grow with the build. This gives back the scaling of the remaining hip
        // height, and comes to nothing when `legs` is 1.
        skeleton["Hips"].position.y += standing * (standard::HipsHeight - 2 * standard::LegBone) * (1 - build.legs);
        Orient("Hips", Turn(pose.pelvis));
        // The angles are averaged, not the rotations: a pelvis at 0 and a chest at 40 degrees put
        // the spine at 20.
        Orient("Spine", Turn(glm::mix(pose.pelvis, pose.chest, 0.5f)));
        Orient("Chest", Turn(pose.chest));
        Orient("Neck", Turn(glm::mix(pose.chest, pose.head, 0.5f)));
        Orient("Head", Turn(pose.head));
    }

    struct Limb {
        std::string upper, joint, lower;
        float upperLength, lowerLength;
        /// 1 when the joint points to the bones' +z, as a knee does; -1 for an elbow.
        float jointSide;
    };

    // Bends two bones so that the end of the lower one meets the target, with the joint towards
    // `jointDirection`. Both rotations follow from the triangle of the two lengths and the
    // distance.
    void Reach(const Limb& limb, Vector3 target, Vector3 jointDirection) {
        const Vector3 offset = target - PlaceOf(limb.upper), along = UnitOr(offset, -Math::Up);
        const float a = limb.upperLength, b = limb.lowerLength;
        // Keeps the limb from folding up or going quite straight, and the divisor below from being
        // 0. A target out of reach is pointed at but not met.
        const float distance = Math::Clamp(Math::Length(offset), 0.25f * (a + b), 0.9995f * (a + b));
        // How far along the line to the target the joint lies: lengths of 0.5 and a distance of
        // 0.8 give 0.4, and the joint then stands 0.3 off the line.
        const float toJoint = (a * a - b * b + distance * distance) / (2 * distance);
        const Vector3 outwards = UnitOr(jointDirection - along * glm::dot(jointDirection, along), Math::Forward);
        // With unequal bones a near target can make the root negative: lengths 1 and 0.5 at 0.375
        // give a `toJoint` of 1.19, longer than the bone.
        const Vector3 joint = along * toJoint + outwards * std::sqrt(std::max(a * a - toJoint * toJoint, 0.0f));
        const Vector3 hinge = glm::cross(outwards, along) * limb.jointSide;
        const auto laidAlong = [&](Vector3 direction) {
            // A limb bone runs along its own -y, so its up is opposite to its direction.
            const Vector3 up = -Math::Normalized(direction);
            return Math::LookRotation(glm::cross(hinge, up), up);
        };
        Orient(limb.upper, laidAlong(joint));
        Orient(limb.lower, laidAlong(along * distance - joint));
        // The joint takes half the lower bone's bend, 45 degrees of 90, so it needs that bone
        // oriented first.
        skeleton[limb.joint].rotation = Math::Slerp(Unturned, skeleton[limb.lower].rotation, 0.5f);
    }

    void PoseArm(const std::string& side, float sign, const ArmPose& arm, const Solver& athlete) {
        const std::string upperArm = side + "UpperArm";
        const Quaternion chest = RotationOf("Chest");
        // The offset from the standard shoulder is scaled by arm length: a hand 0.6 in front
        // becomes 0.9 with arms of 1.5.
        Vector3 target = PlaceOf(upperArm) + (arm.hand - athlete.PlaceOf(upperArm)) * build.arms;
        // Keeps the fist from sinking into the floor.
        target.y = std::max(target.y, standard::Fist * build.hands);

        const Vector3 reach = glm::inverse(chest) * (target - PlaceOf(upperArm));
        const Quaternion swing = Math::FromToRotation({sign, 0, 0}, {sign, std::max(reach.y, -0.2f), reach.z});
        skeleton[side + "Shoulder"].rotation = Math::Slerp(Unturned, swing, ShoulderFollow);

        // Measured afresh, because turning the shoulder moves the point the arm starts from.
        const Vector3 along = UnitOr(target - PlaceOf(upperArm), -Math::Up);
        const Vector3 elbow = JointDirection(chest * Vector3(0.35f * sign, -0.4f, 1),
                                             chest * Vector3(0.3f * sign, -1, -0.5f), along, arm.elbow * sign);
        Reach({upperArm, side + "Elbow", side + "Forearm", standard::UpperArm * build.arms,
               standard::Forearm * build.arms + standard::Fist * build.hands, -1},
              target, elbow);
        PoseHand(side, sign, arm);
    }

    void PoseHand(const std::string& side, float sign, const ArmPose& arm) {
        const Quaternion forearm = RotationOf(side + "Forearm");
        const Quaternion bent = Math::AngleAxis(arm.wrist.y * sign, Math::Forward);
        const Quaternion free = forearm * Math::AngleAxis(-arm.wrist.x * sign, Math::Up);
        const float aimed = Math::Length(arm.aim);
        // The length of `aim` is also its weight: 0 leaves the hand to the forearm, 0.5 turns it
        // halfway. A zero aim has no direction to look along, hence the test.
        const Quaternion held = aimed > 0 ? Math::LookRotation(arm.aim, forearm * Math::Up) : free;
        Orient(side + "Hand", Math::Slerp(free, held, aimed) * bent);
        // An open hand bends the fingers by 4 degrees, a fist by 92, and half a grip by 48.
        skeleton[side + "Fingers"].rotation = Math::Euler(0, 0, -sign * glm::mix(4.0f, 92.0f, arm.grip));
        skeleton[side + "Fingertips"].rotation = Math::Euler(0, 0, -sign * glm::mix(10.0f, 108.0f, arm.grip));
        skeleton[side + "Thumb"].rotation = Math::Euler(Vector3(12, -38 * sign, -22 * sign) * arm.grip);
    }

    void PoseLeg(const std::string& side, float sign, const LegPose& leg) {
        const float length = standard::LegBone * build.legs;
        const Quaternion pelvis = RotationOf("Hips");
        const Vector3 hip = PlaceOf(side + "Thigh");
        Vector3 sole = leg.foot * build.legs;
        sole.y = std::max(sole.y, 0.0f);
        const float lying = glm::smoothstep(35.0f, 75.0f, -pose.pelvis.x);
        // 0 is a planted foot and 1 a free one. A sole at 0.5 is half lifted, and a pelvis tipped
        // far back frees the foot at any height.
        const float lifted = std::max(glm::smoothstep(0.1f, 0.9f, sole.y), lying);
        Vector3 ankle = sole + Math::Up * standard::AnkleHeight;

        // A planted foot that the leg cannot reach rises onto its ball.
        const float shortfall = Math::Distance(hip, ankle) - 1.97f * length;
        // A planted foot 0.1 short raises its heel by 0.14. The rise fades as the foot lifts.
        const float heel = Math::Clamp(1.4f * shortfall, 0.0f, HighestHeel) * (1 - lifted);
        ankle.y += heel;

        const Vector3 along = UnitOr(ankle - hip, -Math::Up);
        const Vector3 knee =
            JointDirection(pelvis * Vector3(0, -1, 0.3f), pelvis * Vector3(0, 0.3f, 1), along, -leg.knee * sign);
        Reach({side + "Thigh", side + "Knee", side + "Calf", length, length, 1}, ankle, knee);

        const Quaternion planted =
            Math::Euler(std::asin(heel / FootLever) * Math::RadToDeg, pose.pelvis.y + leg.knee * sign, 0);
        // Follows the calf, so it has to be worked out after Reach has placed that.
        const Quaternion hanging = RotationOf(side + "Calf") * Math::AngleAxis(leg.toes, Math::Right);
        Orient(side + "Foot", Math::Slerp(planted, hanging, lifted));
    }

    const Pose& pose;
    Skeleton skeleton;
    Build build;
};

}  // namespace

Skeleton Solve(const Pose& pose, const Skeleton& rest) { return Solver(pose, rest).Finish(); }

// Keeps a point fixed to the chest while the trunk goes from one pose to another. It uses the
// standard build and leaves out spin and movement, which Finish alone applies.
Vector3 CarriedByChest(Vector3 point, const Pose& from, const Pose& to) {
    const auto chest = [](const Pose& pose) {
        return Math::Compose(Solver(pose, StandardSkeleton()).PlaceOf("Chest"), Turn(pose.chest), Vector3(1));
    };
    return Vector3(chest(to) * glm::inverse(chest(from)) * Vector4(point, 1));
}

}  // namespace bake
