/// How a hit looks, sounds and feels: spark, sound, freeze and shake, for each strength.
#pragma once

#include "core/fight/hit_types.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/vector.h"
#include "platform/scene/template.h"

struct HitTypeOptions {
    Template<> hitParticle;
    /// The particle's lifetime in seconds.
    float killTime = 0;
    Ref<AudioClip> hitSound;
    HitEffectSpawnPoint spawnPoint = HitEffectSpawnPoint::StrokeHitBox;
    /// Seconds for which both fighters freeze.
    float freezingTime = 0;
    /// During the freeze, in percent.
    float animationSpeed = 0.1f;
    /// The victim can be struck again after `freezingTime`, or else after `hitStop` seconds.
    bool autoHitStop = true;
    float hitStop = 0.1f;
    bool shakeCharacterOnHit = true;
    bool shakeCameraOnHit = true;
    float shakeDensity = 0.8f;
    bool editorToggle = false;
    HitParticleType HitPrefabType = HitParticleType::OrrinParticle;
    /// Mirrors the particle on a fighter who stands on the right.
    bool MirrorRightSide = false;
    Vector3 MirrorOffset{0};

    KORDO_FIELDS(hitParticle, killTime, hitSound, spawnPoint, freezingTime, animationSpeed, autoHitStop, hitStop,
                 shakeCharacterOnHit, shakeCameraOnHit, shakeDensity, editorToggle, HitPrefabType, MirrorRightSide,
                 MirrorOffset)
};

struct HitOptions {
    bool resetAnimationOnHit = true;
    bool useHitStunDeceleration = true;
    HitTypeOptions weakHit;
    HitTypeOptions mediumHit;
    HitTypeOptions heavyHit;
    HitTypeOptions crumpleHit;
    HitTypeOptions customHit1;
    HitTypeOptions customHit2;
    HitTypeOptions customHit3;

    const HitTypeOptions& ByStrength(HitStrengh strength) const {
        switch (strength) {
            case HitStrengh::Weak: break;
            case HitStrengh::Medium: return mediumHit;
            case HitStrengh::Heavy: return heavyHit;
            case HitStrengh::Crumple: return crumpleHit;
            case HitStrengh::Custom1: return customHit1;
            case HitStrengh::Custom2: return customHit2;
            case HitStrengh::Custom3: return customHit3;
        }
        return weakHit;
    }

    KORDO_FIELDS(resetAnimationOnHit, useHitStunDeceleration, weakHit, mediumHit, heavyHit, crumpleHit, customHit1,
                 customHit2, customHit3)
};
