/// How a character's head follows the opponent.
#pragma once

#include <vector>

#include "core/fight/hit_types.h"
#include "platform/base/fields.h"
#include "platform/base/handle.h"
#include "platform/math/vector.h"

class SceneObject;

/// A chain of bones, from `lastTransform` up to `firstTransform`, that bends towards the target. Angles are degrees.
struct BendingSegment {
    Handle<SceneObject> firstTransform;
    Handle<SceneObject> lastTransform;
    /// A fighter's chain is this part's bone and its parent.
    BodyPart bodyPart = BodyPart::head;
    /// No bend while the target is within this angle.
    float thresholdAngleDifference = 0;
    float bendingMultiplier = 0.7f;
    /// The look never trails the target by more than this.
    float maxAngleDifference = 30;
    float maxBendingAngle = 80;
    float responsiveness = 4;

    // Working values of HeadLookScript
    float angleH = 0;
    float angleV = 0;
    Vector3 dirUp{0};
    Vector3 referenceLookDir{0};
    Vector3 referenceUpDir{0};
    int chainLength = 0;
    std::vector<Quaternion> origRotations;

    KORDO_FIELDS(firstTransform, lastTransform, bodyPart, thresholdAngleDifference, bendingMultiplier,
                 maxAngleDifference, maxBendingAngle, responsiveness)
};

/// A joint whose first child keeps its direction (`effect` 0) or follows the bend (1).
struct NonAffectedJoints {
    Handle<SceneObject> joint;
    BodyPart bodyPart = BodyPart::none;
    float effect = 0;

    KORDO_FIELDS(joint, bodyPart, effect)
};

struct HeadLook {
    bool enabled = false;
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    /// The opponent's body part to look at.
    BodyPart target = BodyPart::head;
    float effect = 1;
    /// Bends on top of the animated pose, rather than from the rest pose.
    bool overrideAnimation = true;
    bool disableOnHit = true;

    KORDO_FIELDS(enabled, segments, nonAffectedJoints, target, effect, overrideAnimation, disableOnHit)
};
