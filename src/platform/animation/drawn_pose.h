/// Changes to bones that only the picture sees. The simulation never reads them.
#pragma once

class SceneObject;

namespace DrawnPose {

/// Call it in OnLateFrame before turning a bone: the bone's rotation is put back once the frame is drawn.
void Borrow(SceneObject& bone);

}  // namespace DrawnPose
