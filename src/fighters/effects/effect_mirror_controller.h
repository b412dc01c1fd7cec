/// Turns an effect to match a fighter who faces the other way.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

class AutoRotate;

KORDO_ENUM(MirrorType, ForQuaternion, ForScaleAndEulerAngles, ForAutoRotate);

class EffectMirrorController : public Component {
public:
    ::MirrorType MirrorType = ::MirrorType::ForScaleAndEulerAngles;

    // ForScaleAndEulerAngles
    /// Turn about y instead of flipping the x scale.
    bool EnbableRotation = false;
    /// Each direct child.
    bool MirrorChild = true;
    bool MirrorSelf = true;
    /// Also turn the Dirty3DRotation systems below.
    bool Enable3DRotatio = false;
    bool EnableScale = true;
    bool EnableScale_z = false;
    /// Its y is the turn, in degrees.
    Vector3 Rotation3DValue{0, 180, 0};
    /// True while flipped.
    bool m_IsDirty = false;

    // ForQuaternion
    /// Factors for the x, y, z and w of the bone's rotation.
    Vector4 MirrorQuaternionVector{1};
    Vector3 MirrorEulerAngles{0};
    /// The name of the bone to follow.
    std::string Binding;
    ::Handle<SceneObject> m_Bone;

    // ForAutoRotate
    ::Handle<AutoRotate> m_AutoRotate;
    /// Factors for the rotator's axis.
    Vector3 RotateMirror{1};

    /// ForQuaternion: above 0 while mirrored.
    float m_Mirror = -1;
    /// 1 while mirrored, else 0. Snapshots keep it.
    int MirrorState = 0;

    KORDO_FIELDS(MirrorType, EnbableRotation, MirrorChild, MirrorSelf, Enable3DRotatio, EnableScale, EnableScale_z,
                 Rotation3DValue, MirrorQuaternionVector, MirrorEulerAngles, Binding, RotateMirror)

    /// Does nothing when already mirrored, unless forced: that flips once more and leaves the state at 1.
    void SetMirror(bool isForce = false);
    void UnMirror();
    /// Flips one object, as ForScaleAndEulerAngles does.
    void Handle(SceneObject& target, bool isChild);
    void Handle3DRotation();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Flip();

    Vector3 unmirroredAxis{0};
};

/// Turns its particle system's 3D start rotation by half a turn when a mirror controller above it flips.
class Dirty3DRotation : public Component {
public:
    void Handle();

    void OnStart() override;
};
