/// Changes to bones that are only drawn, such as a turned head or swinging hair. The game never sees them.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

/// A draft over the scene's pose. While it lives, reading an object shows the changes made so far; when it dies every
/// object has its old place again, to the bit. Drawing makes one for each picture.
class DrawnPose {
public:
    DrawnPose() = default;
    ~DrawnPose();
    DrawnPose(const DrawnPose&) = delete;
    DrawnPose& operator=(const DrawnPose&) = delete;

    /// Lets every running PoseModifier make its changes, lowest `Order` first.
    void ApplyModifiers();

    void SetLocalRotation(SceneObject& bone, Quaternion rotation);
    void SetRotation(SceneObject& bone, Quaternion rotation);
    void SetLocalPosition(SceneObject& bone, Vector3 position);

private:
    struct Saved {
        Handle<SceneObject> bone;
        Vector3 position;
        Quaternion rotation;
    };
    void Save(SceneObject& bone);

    std::vector<Saved> saved;
};

/// A component with a say in the drawn pose. It advances its own state in OnLateFrame, since ModifyPose runs once for
/// each picture: never in a headless run, and perhaps twice in a frame. An override of OnEnable or OnDisable calls
/// these.
class PoseModifier : public Component {
public:
    virtual void ModifyPose(DrawnPose& pose) = 0;
    virtual int Order() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;
};
