#include "stage/effects/attachments.h"

#include "fighters/controls_script.h"
#include "fighters/effects/follow_rotation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"

namespace {

constexpr float ShadowHeight = 0.05f;
/// A shadow keeps its size up to this height, and above it loses this share for each unit.
constexpr float FullShadowHeight = 1;
constexpr float ShadowLossPerUnit = 0.06f;

}  // namespace

void EffectFollowBone::OnFrame() {
    if (!Bone) return;
    if (IsUpdatePos) Object().SetPosition(Bone->Position());
    FollowRotation(Object(), *Bone, {x, y, z, w});
}

void WeaponSwapper::OnStart() {
    // A model shown outside a fight, as on the selection screen, has no fighter, and keeps its weapon as it is.
    m_MyCS = Object().GetInParents<ControlsScript>();
    if (!StartSide || !OtherSide) Log::WarningOnce("The weapon \"{}\" lacks a hand to move to.", Object().name);
    m_OrigRot = Object().LocalRotation();
    m_OrigLocal = Object().LocalScale();
}

void WeaponSwapper::OnFrame() {
    if (!m_MyCS || m_MyCS->state.mirror == m_Mirror) return;
    m_Mirror = m_MyCS->state.mirror;
    const bool isOnStartSide = m_Mirror == -1;
    SceneObject* holder = isOnStartSide ? StartSide : OtherSide;
    if (!holder) return Log::WarningOnce("The weapon \"{}\" lacks a hand to move to.", Object().name);

    Object().SetParent(holder, false);
    if (isOnStartSide) {
        Object().SetLocalPlace(Vector3(0), m_OrigRot, m_OrigLocal);
    } else {
        Object().SetLocalPlace(OtherSideOffset.Pos, Math::Euler(OtherSideOffset.Angels),
                               m_OrigLocal * Vector3(1, 1, EnableMirrorZ ? -1 : 1));
    }
}

void FakeShadow::OnFrame() {
    if (!follow) return;
    const Vector3 followed = follow->Position();
    const SceneObject* parent = Object().Parent();
    const float side = !parent || parent->LocalScale().x > 0 ? 1 : -1;
    ShadowScale = followed.y <= FullShadowHeight ? 1 : 1 - followed.y * ShadowLossPerUnit;
    Object().SetLocalScale(baseScale * ShadowScale);
    Object().SetPosition({followed.x + offsetX * side, ShadowHeight, followed.z});
}

void SwitchBool::OnStateEnter(Animator& animator) { animator.SetBool("PlayHurt", false); }
