/// Keeps an effect turned with a bone of its fighter.
#pragma once

#include "platform/scene/scene_object.h"

/// Turns `follower` as `bone` is turned in the world, after multiplying that rotation's x, y, z and w by `factors`.
void FollowRotation(SceneObject& follower, const SceneObject& bone, Vector4 factors);
