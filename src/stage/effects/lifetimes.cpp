/*
 * These components time the end of an effect, each by its own means. DestoryOnDone polls its
 * particle systems, while StopParticleDelay and FTME01_DeadTime schedule a removal once.
 * FTME02_MeshFadeOut and DissolvingController only change how something looks and leave the object
 * in place.
 */
#include "stage/effects/lifetimes.h"

#include <algorithm>

#include "core/match_state.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace {

constexpr float QuickTrailFade = 0.2f;
constexpr float SlowTrailFade = 0.5f;
constexpr float SecondsToFadeAway = 2;
constexpr const char* SliceAmount = "_SliceAmount";

std::vector<Handle<ParticleSystem>> ParticleSystemsOf(const SceneObject& object) {
    const std::vector<ParticleSystem*> systems = object.GetAllInChildren<ParticleSystem>();
    return {systems.begin(), systems.end()};
}

}  // namespace

void DestoryOnDone::OnStart() { m_ParticleSystems = ParticleSystemsOf(Object()); }

void DestoryOnDone::OnFrame() {
    const auto isAlive = [](const ParticleSystem* system) { return system && system->IsAlive(); };
    // An empty list counts as finished, so an object without particle systems is destroyed on its
    // first frame. Systems that have been destroyed count as finished too.
    if (std::none_of(m_ParticleSystems.begin(), m_ParticleSystems.end(), isAlive)) Object().Destroy();
}

void StopParticleDelay::OnStart() {
    myParticleSystems = ParticleSystemsOf(Object());
    myWeaponTrail = Object().Get<WeaponTrail>();
    startTime = Time::Now();
}

void StopParticleDelay::OnFixedStep() {
    // The condition stays true once met, so Stop runs on each later step until the object is gone.
    if (Time::Now() - startTime >= stopDelay) Stop(QuickTrailFade);
}

Routine StopParticleDelay::DelayedStop(float delay) {
    co_await Wait::Seconds(delay);
    Stop(SlowTrailFade);
}

void StopParticleDelay::Stop(float trailFadeSeconds) {
    for (ParticleSystem* system : myParticleSystems) {
        if (system) system->Stop(false);
    }
    if (myWeaponTrail) myWeaponTrail->StopSmoothly(trailFadeSeconds);
    // Only the first stop schedules the removal, whether it came from the fixed step or from
    // DelayedStop. Later ones do not put it off.
    if (!std::exchange(hasStopped, true)) Object().DestroyAfter(SecondsToFadeAway);
}

void FTME01_DeadTime::OnCreate() {
    if (deadtime < 0)
        return Log::WarningOnce("\"{}\" cannot be removed {} s before it exists.", Object().name, deadtime);
    if (deadtime != 0) Object().DestroyAfter(deadtime);
}

void FTME02_MeshFadeOut::OnStart() {
    meshAnimator = meshObject ? meshObject->Get<Animator>() : nullptr;
    if (!meshAnimator) Log::WarningOnce("\"{}\" has no animator to fade out.", Object().name);
}

void FTME02_MeshFadeOut::OnFrame() {
    if (fadeOutSwitch && meshAnimator) meshAnimator->SetTrigger("FadeOut");
}

void DissolvingController::OnStart() {
    auto* renderer = Object().Get<Renderer>();
    if (!renderer || !renderer->OwnMaterial())
        return Log::WarningOnce("\"{}\" has no material to dissolve.", Object().name);
    m_FadeMaterial = renderer->SharedMaterial();
    m_SliceAmount = StartSliceAmount;
    m_FadeMaterial->SetFloat(SliceAmount, m_SliceAmount);
}

void DissolvingController::OnFixedStep() {
    // The clock stands still as well during a freeze, so a freeze in the waiting time lengthens
    // the delay.
    if (!m_FadeMaterial || Kordo::freezePhysics) return;
    m_CurrentTime += Time::Delta();
    if (m_IsEnd || m_CurrentTime < DelayPlaySec) return;
    const float amount = m_SliceAmount + Time::Delta() * FadeSpeed;
    m_SliceAmount = Math::Clamp01(amount);
    // Clamping alters the amount only beyond 0 or 1, and that marks the end: 0.99 + 0.02 gives
    // 1.01, is cut to 1 and differs. Landing exactly on 1 takes one more step to end.
    m_IsEnd = m_SliceAmount != amount;
    m_FadeMaterial->SetFloat(SliceAmount, m_SliceAmount);
}
