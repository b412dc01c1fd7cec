/*
 * Adds a small turn about the local axis on each frame and renormalises, so that rounding errors
 * do not build up.
 */
#include "fighters/effects/auto_rotate.h"

#include "core/match_state.h"
#include "platform/scene/time.h"

void AutoRotate::OnFrame() {
    if ((Kordo::freezePhysics && IsUseFreeze) || (Kordo::pauseTimer && !Kordo::IsGameEnd) || axis == Vector3(0)) return;
    const Quaternion turn = Math::AngleAxis(speed * Time::Delta() * Math::RadToDeg, axis);
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}
