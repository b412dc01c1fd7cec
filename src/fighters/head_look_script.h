/// Turns chains of bones towards a point. Only the picture sees the result: the bones go back once it is drawn.
#pragma once

#include <vector>

#include "fighters/head_look.h"
#include "platform/scene/scene_object.h"

class HeadLookScript : public Component {
public:
    /// The space of the two rest directions; this component's own object when none is set.
    Handle<SceneObject> rootNode;
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    Vector3 headLookVector = Math::Forward;
    Vector3 headUpVector = Math::Up;
    /// In the world.
    Vector3 target{0};
    /// The share of the bend that is applied.
    float effect = 1;
    /// Bends from the pose at the start instead of the animated one.
    bool overrideAnimation = false;
    KORDO_FIELDS(rootNode, segments, nonAffectedJoints, headLookVector, headUpVector, target, effect, overrideAnimation)

    void OnStart() override;
    void OnLateFrame() override;

private:
    void Bend(BendingSegment& segment, float seconds) const;

    /// Of each unaffected joint's first child, before this frame's bend.
    std::vector<Vector3> childOffsets;
};
