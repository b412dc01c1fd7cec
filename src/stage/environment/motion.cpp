/*
 * On each frame these components either add a small turn to the object or derive an absolute value
 * from a clock they keep. Most rates are scaled by the frame's time, but FTME02_MeshRotate
 * advances by the frame, so its spin depends on the frame rate.
 */
#include "stage/environment/motion.h"

#include <algorithm>

#include "core/match_state.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/trails.h"
#include "platform/scene/time.h"

void Rotator::OnFrame() { Object().Rotate(Math::Up * rotateSpeed * Time::Delta()); }

void RandomModelAnime::OnFrame() { Object().Rotate(Math::Up * AnimeSpeed * Time::Delta()); }

void ScrollUV::OnFrame() {
    if (Kordo::freezePhysics) return;
    timeScroll += Time::Delta();
    auto* renderer = Object().Get<Renderer>();
    Material* material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) return Log::WarningOnce("\"{}\" has no material to scroll.", Object().name);
    // The offset comes from the total time, not from the last offset: at speed 0.5, 3 s give 1.5.
    material->mainTextureOffset = Vector2(ScrollSpeedX, ScrollSpeedY) * timeScroll;
}

void BillBoard::OnFrame() {
    if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void FTME02_MeshRotate::OnFrame() {
    if (stopSwitch) return;
    // With a rotateSpeed of 1, three frames turn the object by 1, 2 and 3 degrees, 6 in all.
    // Stopping keeps rot, so the spin resumes at the rate it had.
    rot += rotateSpeed;
    Object().Rotate(Math::Up * rot);
}

void FTME02_TrailRotation::FadeOut() {
    startTime = Time::Now();
    endTime = startTime + fadeTime;
    m_currentTime = 0;
    if (trail.empty() || !trail.front()) return Log::WarningOnce("\"{}\" has no trail to fade out.", Object().name);
    finalTime = trail.front()->time;
}

void FTME02_TrailRotation::OnStart() {
    for (TrailRenderer* each : trail) {
        if (each) each->Clear();
    }
}

void FTME02_TrailRotation::OnFrame() {
    // The clock does not advance while frozen, so the swing goes on from the same angle.
    if (Kordo::freezePhysics) return;
    m_currentTime += Time::Delta();
    Object().SetRotation(Math::Euler(0, 0, m_currentTime * trailRotationSpeed));
    if (!fadeOutSwitch) return;
    m_currentTime = std::min(m_currentTime, fadeTime);
    for (TrailRenderer* each : trail) {
        if (each) each->time = m_currentTime * finalTime;
    }
}
