/// A pose as an animator thinks of it: where the hips, hands and feet are, and how the trunk leans.
///
/// Places are [right, up, forward] on the standard athlete, and are fitted to each build. Turns are degrees of
/// [lean forward, twist right, tilt left] in the figure's space, whatever the bone below does.
#pragma once

#include "bake/figure/skeleton.h"

namespace bake {

struct ArmPose {
    /// The middle of the fist.
    Vector3 hand{0};
    /// Degrees that the elbow is raised outwards.
    float elbow = 0;
    /// Degrees of [turning the palm down, bending the hand back].
    Vector2 wrist{0};
    /// Where the thumb's side of the fist, and so a held thing, points. Zero leaves it to the wrist.
    Vector3 aim{0};
    /// 0 open, 1 a fist.
    float grip = 1;
};

struct LegPose {
    /// The sole below the ankle; at height 0 the foot is planted.
    Vector3 foot{0};
    /// Degrees that the knee and foot are turned outwards.
    float knee = 0;
    /// Degrees that a lifted foot is pointed.
    float toes = 35;
};

/// Nothing but floats, so that poses can be blended number by number.
struct Pose {
    Vector3 hips{0, standard::HipsHeight, 0};
    Vector3 pelvis{0};
    Vector3 chest{0};
    Vector3 head{0};
    ArmPose leftArm{.hand = {-0.9f, 2.4f, 0.1f}};
    ArmPose rightArm{.hand = {0.9f, 2.4f, 0.1f}};
    LegPose leftLeg{.foot = {-0.3f, 0, 0}};
    LegPose rightLeg{.foot = {0.3f, 0, 0}};
    /// Turns the finished pose about its chest, for flips and spins, and then moves it.
    Vector3 spin{0};
    Vector3 move{0};
    /// 0..1: how far the mouth is open, and the eyes are shut.
    float shout = 0;
    float wince = 0;
    /// 0..1: how far a bowstring is drawn to the hand that draws it.
    float draw = 0;
};

/// The skeleton in that pose. A target out of reach is pointed at with a straight limb.
Skeleton Solve(const Pose& pose, const Skeleton& rest);

/// Where a point of the first pose is in the second, if it rides with the chest.
Vector3 CarriedByChest(Vector3 point, const Pose& from, const Pose& to);

}  // namespace bake
