/*
 * Bends chains of bones so that a character looks at a point. OnStart records each chain's rest
 * directions, length and rotations, which Bend relies on later. Each late frame then runs in a
 * fixed order: note where the unaffected joints' children are, bend the chains, and turn those
 * joints back by the share they should not follow. The eased angles and up direction stay in the
 * segment from one frame to the next, so the look trails a moving target smoothly.
 */
#include "fighters/head_look_script.h"

#include "platform/animation/drawn_pose.h"
#include "platform/scene/time.h"

namespace {

constexpr float UpDirectionEasing = 5;

/// Goes through the object's matrix, so that it holds for a mirrored model too.
Vector3 DirectionInSpaceOf(const SceneObject& space, Vector3 worldDirection) {
    return Math::Normalized(space.WorldToLocal(space.Position() + worldDirection));
}

Vector3 DirectionInWorld(const SceneObject& space, Vector3 localDirection) {
    return space.LocalToWorld(localDirection) - space.Position();
}

Vector3 ProjectOnPlane(Vector3 direction, Vector3 normal) {
    normal = Math::Normalized(normal);
    return direction - normal * glm::dot(direction, normal);
}

// The angle is signed: from +z to +x about +y gives 90, and from +x to +z gives -90. Parts along
// the axis are dropped first.
float AngleAroundAxis(Vector3 from, Vector3 to, Vector3 axis) {
    from = ProjectOnPlane(from, axis);
    to = ProjectOnPlane(to, axis);
    return Math::Angle(from, to) * Math::Sign(glm::dot(axis, glm::cross(from, to)));
}

// A factor of 0 returns `from` and 1 gives the direction of `to`; the length stays that of `from`.
Vector3 TurnTowards(Vector3 from, Vector3 to, float factor) {
    return Math::Slerp(Quaternion(1, 0, 0, 0), Math::FromToRotation(from, to), factor) * from;
}

/// How far the segment bends for a target that is `angle` degrees off.
float BendFor(float angle, const BendingSegment& segment) {
    // The larger of two demands wins. With threshold 0, multiplier 0.7 and a maximum difference of
    // 30, a target 50 degrees off asks for 35 or 20 and bends 35. At 120 degrees it asks for 84 or
    // 90, and a maximum bend of 80 then cuts the 90 down.
    const float beyondThreshold = std::max(0.0f, Math::Abs(angle) - segment.thresholdAngleDifference);
    const float size =
        std::max(beyondThreshold * Math::Abs(segment.bendingMultiplier), Math::Abs(angle) - segment.maxAngleDifference);
    const float bend = size * Math::Sign(angle) * Math::Sign(segment.bendingMultiplier);
    return Math::Clamp(bend, -segment.maxBendingAngle, segment.maxBendingAngle);
}

/// The segment's bones, from the first down to the last.
template <class Visit>
void ForEachBone(const BendingSegment& segment, Visit visit) {
    for (int index = 0; index < segment.chainLength; ++index) {
        SceneObject* bone = segment.lastTransform;
        // Bones know their parent, so each one is reached by climbing from the last: in a chain of
        // three, index 0 is two steps up and index 2 is the last bone itself.
        for (int steps = segment.chainLength - 1; steps > index; --steps) bone = bone->Parent();
        visit(*bone, index);
    }
}

Vector3 ChildOffset(const SceneObject* joint) {
    return joint && !joint->Children().empty() ? joint->Children().front()->Position() - joint->Position() : Vector3(0);
}

}  // namespace

void HeadLookScript::OnStart() {
    if (!rootNode) rootNode = &Object();
    // The parent of the first bone supplies the space for all of a segment's directions, so a
    // segment without one cannot be bent.
    std::erase_if(segments, [](const BendingSegment& segment) {
        return !segment.lastTransform || !segment.firstTransform || !segment.firstTransform->Parent();
    });
    for (BendingSegment& segment : segments) {
        const SceneObject& base = *segment.firstTransform->Parent();
        segment.referenceLookDir = DirectionInSpaceOf(base, DirectionInWorld(*rootNode, headLookVector));
        segment.referenceUpDir = DirectionInSpaceOf(base, DirectionInWorld(*rootNode, headUpVector));
        segment.angleH = 0;
        segment.angleV = 0;
        segment.dirUp = segment.referenceUpDir;

        segment.chainLength = 1;
        for (const SceneObject* bone = segment.lastTransform; bone != segment.firstTransform && bone->Parent();
             bone = bone->Parent()) {
            ++segment.chainLength;
        }
        segment.origRotations.clear();
        ForEachBone(segment, [&](SceneObject& bone, int) { segment.origRotations.push_back(bone.LocalRotation()); });
    }
}

void HeadLookScript::OnLateFrame() {
    const float seconds = Time::Delta();
    // Also while paused: the bones went back after the last picture.
    childOffsets.clear();
    // Must come before any bending. A missing joint still adds a zero offset, which keeps the
    // indices in step with nonAffectedJoints.
    for (const NonAffectedJoints& kept : nonAffectedJoints) childOffsets.push_back(ChildOffset(kept.joint));

    for (BendingSegment& segment : segments) Bend(segment, seconds);

    for (std::size_t i = 0; i < nonAffectedJoints.size(); ++i) {
        SceneObject* joint = nonAffectedJoints[i].joint;
        if (!joint || !joint->Parent() || joint->Children().empty()) continue;
        const Vector3 bent = DirectionInSpaceOf(*joint->Parent(), ChildOffset(joint));
        const Vector3 before = DirectionInSpaceOf(*joint->Parent(), childOffsets[i]);
        DrawnPose::Borrow(*joint);
        // With effect 0 the goal is the old direction, so the joint turns fully back; with 1 the
        // goal is the bent direction and the added turn is none.
        joint->SetLocalRotation(Math::FromToRotation(bent, TurnTowards(before, bent, nonAffectedJoints[i].effect)) *
                                joint->LocalRotation());
    }
}

void HeadLookScript::Bend(BendingSegment& segment, float seconds) const {
    if (!segment.lastTransform || !segment.firstTransform) return;
    ForEachBone(segment, [&](SceneObject& bone, int index) {
        DrawnPose::Borrow(bone);
        if (overrideAnimation) bone.SetLocalRotation(segment.origRotations[index]);
    });

    // Everything below is in the space of the chain's parent, where a mirrored model is not mirrored.
    const Vector3 look = segment.referenceLookDir;
    const Vector3 up = segment.referenceUpDir;
    const Vector3 goal =
        DirectionInSpaceOf(*segment.firstTransform->Parent(), target - segment.lastTransform->Position());
    const float horizontal = AngleAroundAxis(look, goal, up);
    // Measured from the horizontal part of the goal, so a target above gives a negative angle: for
    // up +y and a goal halfway between +y and +z, the axis is +x and the result is -45.
    const float vertical = AngleAroundAxis(ProjectOnPlane(goal, up), goal, glm::cross(up, goal));
    // Closes part of the remaining gap: a step of 1/60 second with responsiveness 4 covers about 7
    // percent. A step of zero keeps the angles, and the bend is still applied.
    segment.angleH = Math::Lerp(segment.angleH, BendFor(horizontal, segment), seconds * segment.responsiveness);
    segment.angleV = Math::Lerp(segment.angleV, BendFor(vertical, segment), seconds * segment.responsiveness);

    const Vector3 lookGoal =
        Math::AngleAxis(segment.angleH, up) * Math::AngleAxis(segment.angleV, glm::cross(up, look)) * look;
    const Vector3 upGoal = Math::Normalized(ProjectOnPlane(up, lookGoal));
    // Projected again after easing, because LookRotation needs an up direction that is
    // perpendicular to the look and not parallel to it.
    segment.dirUp =
        Math::Normalized(ProjectOnPlane(TurnTowards(segment.dirUp, upGoal, seconds * UpDirectionEasing), lookGoal));

    const Quaternion turn = Math::LookRotation(lookGoal, segment.dirUp) * glm::conjugate(Math::LookRotation(look, up));
    // Each bone takes an equal part: a 40 degree turn with effect 1 over two bones gives 20 to
    // each, and the parts add up down the chain.
    const Quaternion share =
        Math::Slerp(Quaternion(1, 0, 0, 0), turn, effect / static_cast<float>(segment.chainLength));
    Quaternion above(1, 0, 0, 0);
    ForEachBone(segment, [&](SceneObject& bone, int) {
        const Quaternion animated = bone.LocalRotation();
        // Applies the share in the space of the chain's parent, whatever the bones above did. For
        // local rotations a and b the chain's result is share * share * a * b, which is why
        // `above` collects the animated rotations and not the bent ones.
        bone.SetLocalRotation(glm::conjugate(above) * share * above * animated);
        above = above * animated;
    });
}
