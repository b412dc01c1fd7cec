/*
 * Mirrors and unmirrors an effect in the way that MirrorType selects: a flip of scale or heading,
 * a multiplied rotator axis, or a rotation taken from a bone on each frame. SetMirror and UnMirror
 * switch between the two states, and MirrorState keeps repeated calls from stacking. The rotator
 * is looked up at creation and the bone at start, so both must exist by then.
 */
#include "fighters/effects/effect_mirror_controller.h"

#include "fighters/effects/auto_rotate.h"
#include "fighters/effects/follow_rotation.h"
#include "platform/base/log.h"
#include "platform/render/particle_system.h"

namespace {

/// The first object of that name in hierarchy order: the object itself, then the whole branch of each child in turn.
SceneObject* FindInHierarchyOrder(SceneObject& object, std::string_view name) {
    if (object.name == name) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindInHierarchyOrder(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void EffectMirrorController::OnCreate() {
    if (MirrorType == ::MirrorType::ForAutoRotate) m_AutoRotate = Object().Get<AutoRotate>();
}

void EffectMirrorController::OnStart() {
    SceneObject* parent = Object().Parent();
    if (MirrorType != ::MirrorType::ForQuaternion || !parent) return;
    // The search begins at the parent, so siblings and their branches count too; of several
    // objects with this name, the first in hierarchy order wins.
    m_Bone = FindInHierarchyOrder(*parent, Binding);
}

void EffectMirrorController::OnFrame() {
    if (MirrorType != ::MirrorType::ForQuaternion || m_Mirror <= 0 || !m_Bone) return;
    // Starts again from the bone's rotation on each frame, so the angles added in local space
    // below do not accumulate.
    FollowRotation(Object(), *m_Bone, MirrorQuaternionVector);
    Object().SetLocalRotation(Math::Euler(Math::EulerAngles(Object().LocalRotation()) + MirrorEulerAngles));
}

void EffectMirrorController::SetMirror(bool isForce) {
    const bool wasMirrored = MirrorState == 1;
    if (wasMirrored && !isForce) return;
    MirrorState = 1;
    switch (MirrorType) {
        case ::MirrorType::ForScaleAndEulerAngles: Flip(); break;
        case ::MirrorType::ForAutoRotate:
            if (!m_AutoRotate) break;
            // Saved on the first mirroring only. A forced repeat finds an axis that is already
            // multiplied, and UnMirror would then restore that one.
            if (!wasMirrored) unmirroredAxis = m_AutoRotate->axis;
            m_AutoRotate->axis *= RotateMirror;
            break;
        case ::MirrorType::ForQuaternion: m_Mirror = 1; break;
    }
}

void EffectMirrorController::UnMirror() {
    if (MirrorState == 0) return;
    switch (MirrorType) {
        case ::MirrorType::ForScaleAndEulerAngles:
            // A forced second flip has already undone the first and left m_IsDirty false; another
            // flip here would mirror the effect again.
            if (m_IsDirty) Flip();
            break;
        case ::MirrorType::ForAutoRotate:
            if (m_AutoRotate) m_AutoRotate->axis = unmirroredAxis;
            break;
        case ::MirrorType::ForQuaternion:
            m_Mirror = -1;
            Object().SetLocalRotation(Quaternion());
            break;
    }
    MirrorState = 0;
}

void EffectMirrorController::Flip() {
    // Toggled first because Handle takes the sign of the turn from it: with a y of 180, flipping
    // adds 180 degrees and flipping back subtracts them.
    m_IsDirty = !m_IsDirty;
    if (MirrorSelf) Handle(Object(), false);
    Handle3DRotation();
    if (!MirrorChild) return;
    for (SceneObject* child : Object().Children()) Handle(*child, true);
}

void EffectMirrorController::Handle(SceneObject& target, bool /*isChild*/) {
    if (MirrorType != ::MirrorType::ForScaleAndEulerAngles) return;
    Vector3 scale = target.LocalScale();
    if (EnbableRotation) {
        const float turn = m_IsDirty ? Rotation3DValue.y : -Rotation3DValue.y;
        target.SetLocalRotation(Math::Euler(Math::EulerAngles(target.LocalRotation()) + Math::Up * turn));
    } else if (EnableScale) {
        scale.x = -scale.x;
    }
    if (EnableScale_z) scale.z = -scale.z;
    target.SetLocalScale(scale);
}

void EffectMirrorController::Handle3DRotation() {
    if (MirrorType != ::MirrorType::ForScaleAndEulerAngles || !Enable3DRotatio) return;
    for (Dirty3DRotation* rotation : Object().GetAllInChildren<Dirty3DRotation>()) rotation->Handle();
}

void Dirty3DRotation::OnStart() {
    if (!Object().Get<ParticleSystem>()) Log::WarningOnce("\"{}\" has no particles to turn.", Object().name);
}

void Dirty3DRotation::Handle() {
    if (auto* system = Object().Get<ParticleSystem>()) system->startRotation3D.y += Math::Pi;
}
