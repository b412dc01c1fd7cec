/// Components that hold a part of an effect still while a camera shot freezes the fight.
#pragma once

#include "platform/scene/scene_object.h"

class ClipPlayer;
class TrailRenderer;

/// Afterwards every clip plays at speed 1, whatever it had before.
class FreezeAnimation : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Handle<ClipPlayer> animator;
    bool m_Pause = false;
};

KORDO_ENUM(FREEZE_PARTICLE_TYPE, Orrin, PlayGround);

/// Holds its object's particle system and those below it.
class FreezeParticle : public Component {
public:
    FREEZE_PARTICLE_TYPE freezeType = FREEZE_PARTICLE_TYPE::Orrin;
    KORDO_FIELDS(freezeType)

    void OnStart() override;
    void OnFrame() override;
};

class FreezeTrail : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Handle<TrailRenderer> renderTrail;
    float originTime = 0;
};
