/*
 * Multiplies the bone's world quaternion by component, then normalises because the factors can
 * change its length.
 */
#include "fighters/effects/follow_rotation.h"

void FollowRotation(SceneObject& follower, const SceneObject& bone, Vector4 factors) {
    const Quaternion turn = bone.Rotation();
    follower.SetRotation(
        glm::normalize(Quaternion(turn.w * factors.w, turn.x * factors.x, turn.y * factors.y, turn.z * factors.z)));
}
