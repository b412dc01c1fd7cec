/// Components that fade an effect and remove it.
#pragma once

#include <vector>

#include "platform/render/particle_system.h"
#include "platform/render/trails.h"

class Animator;

/// Destroys its object once every particle system on it and below it has finished.
class DestoryOnDone : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Handle<ParticleSystem>> m_ParticleSystems;
};

/// Stops an effect's particles and weapon trail after a delay, and destroys it when they have had time to fade.
class StopParticleDelay : public Component {
public:
    /// Seconds.
    float stopDelay = 0;
    KORDO_FIELDS(stopDelay)

    /// The same after another delay, with a slower fade of the trail.
    Routine DelayedStop(float delay);

    void OnStart() override;
    void OnFixedStep() override;

private:
    void Stop(float trailFadeSeconds);

    float startTime = 0;
    bool hasStopped = false;
    std::vector<Handle<ParticleSystem>> myParticleSystems;
    Handle<WeaponTrail> myWeaponTrail;
};

/// Destroys its object `deadtime` seconds after its creation; never when that is 0 or less.
class FTME01_DeadTime : public Component {
public:
    float deadtime = 0;
    KORDO_FIELDS(deadtime)

    void OnCreate() override;
};
class FTME02_DeadTime : public FTME01_DeadTime {};

/// Fires the trigger "FadeOut" of another object's animator for as long as the switch is on.
class FTME02_MeshFadeOut : public Component {
public:
    Handle<SceneObject> meshObject;
    bool fadeOutSwitch = false;
    KORDO_FIELDS(meshObject, fadeOutSwitch)

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<Animator> meshAnimator;
};

/// Runs its renderer's "_SliceAmount" to 0 or to 1, holding while the fight is frozen.
class DissolvingController : public Component {
public:
    /// Per second; negative to run towards 0.
    float FadeSpeed = 1;
    float StartSliceAmount = 1;
    float DelayPlaySec = 0;
    KORDO_FIELDS(FadeSpeed, StartSliceAmount, DelayPlaySec)

    void OnStart() override;
    void OnFixedStep() override;

private:
    Ref<Material> m_FadeMaterial;
    float m_SliceAmount = 1;
    float m_CurrentTime = 0;
    bool m_IsEnd = false;
};
