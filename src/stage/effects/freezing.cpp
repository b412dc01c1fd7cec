/*
 * Once per frame each component compares the global freeze flag with what it last applied or what
 * its target reports, and acts only where the two differ.
 */
#include "stage/effects/freezing.h"

#include <utility>

#include "core/match_state.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/trails.h"

void FreezeAnimation::OnStart() {
    animator = Object().Get<ClipPlayer>();
    if (!animator) Log::WarningOnce("\"{}\" has no animation to freeze.", Object().name);
}

void FreezeAnimation::OnFrame() {
    // m_Pause starts false, so an animator keeps its own speeds until the first freeze begins.
    if (!animator || m_Pause == Kordo::freezePhysics) return;
    m_Pause = Kordo::freezePhysics;
    animator->SetAllSpeeds(m_Pause ? 0 : 1);
}

void FreezeParticle::OnStart() {
    if (Object().Get<ParticleSystem>()) freezeType = FREEZE_PARTICLE_TYPE::Orrin;
}

void FreezeParticle::OnFrame() {
    auto* system = Object().Get<ParticleSystem>();
    if (!system || freezeType != FREEZE_PARTICLE_TYPE::Orrin || system->IsPaused() == Kordo::freezePhysics) return;
    Kordo::freezePhysics ? system->Pause() : system->Play();
}

void FreezeTrail::OnStart() {
    renderTrail = Object().Get<TrailRenderer>();
    if (!renderTrail) return Log::WarningOnce("\"{}\" has no trail to freeze.", Object().name);
    originTime = renderTrail->time;
}

void FreezeTrail::OnFrame() {
    if (!renderTrail) return;
    // A time of 0 marks the trail as held. A trail of 0.5 s stores 0.5 and drops to 0, then gets
    // 0.5 back on release; without the test, the second frozen frame would store 0 and lose the
    // length.
    if (Kordo::freezePhysics && renderTrail->time != 0) {
        originTime = std::exchange(renderTrail->time, 0.0f);
    } else if (!Kordo::freezePhysics && renderTrail->time == 0) {
        renderTrail->time = originTime;
    }
}
