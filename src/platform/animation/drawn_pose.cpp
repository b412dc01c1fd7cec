#include "platform/animation/drawn_pose.h"

#include <vector>

#include "platform/scene/main_loop.h"
#include "platform/scene/scene_object.h"

namespace {

struct Borrowed {
    Handle<SceneObject> bone;
    Quaternion rotation;
};
std::vector<Borrowed> borrowed;

/// Latest first, so that a bone borrowed twice ends as it began.
void GiveBack() {
    for (; !borrowed.empty(); borrowed.pop_back()) {
        if (SceneObject* bone = borrowed.back().bone) bone->SetLocalRotation(borrowed.back().rotation);
    }
}

}  // namespace

void DrawnPose::Borrow(SceneObject& bone) {
    [[maybe_unused]] static const SubscriptionId subscription = MainLoop::OnFrameEnd.Subscribe(GiveBack);
    borrowed.push_back({&bone, bone.LocalRotation()});
}
