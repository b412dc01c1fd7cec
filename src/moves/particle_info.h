/// A particle effect that a move or a basic move spawns.
#pragma once

#include <string>

#include "core/fight/hit_types.h"
#include "core/fight/move_enums.h"
#include "moves/particle_infos.h"
#include "platform/base/fields.h"
#include "platform/math/vector.h"
#include "platform/scene/template.h"

struct ParticleInfo {
    Template<> prefab;
    /// Seconds or frames, by `DurationType`.
    float duration = 1;
    /// The effect moves with the fighter.
    bool stick = false;
    Vector3 offSet{0};
    BodyPart bodyPart = BodyPart::none;
    ParticleBehaviour Behaviour = ParticleBehaviour::OnSite;
    /// The bone to follow on the left side, and on the right side.
    std::string FollowBoneName;
    std::string MirrorFollowBoneName;
    /// A following effect keeps its template's rotation and scale.
    bool IsNormalRotation = true;
    bool IsNormalScale = true;
    ParticleType Type = ParticleType::OrrinParticle;
    SpineParticleInfo SpineInfo;
    PlaygroundParticleInfo PlaygroundInfo;
    ParticleTimeType DurationType = ParticleTimeType::Time;

    // A weapon trail's bone and its two ends.
    BodyPart bodyPartEnd = BodyPart::none;
    std::string BoneName;
    Vector3 BodyPartEndOffset{0};
    Vector3 BodyPartStartOffset{0};

    bool MirrorRightSide = false;
    Vector4 MirrorQuaternionVector{1};
    Vector3 MirrorEulerAngles{0};
    std::string BindingBone;

    // For editing tools; play ignores it.
    bool editorToggle = false;

    KORDO_FIELDS(prefab, duration, stick, offSet, bodyPart, Behaviour, FollowBoneName, MirrorFollowBoneName,
                 IsNormalRotation, IsNormalScale, Type, SpineInfo, PlaygroundInfo, DurationType, bodyPartEnd, BoneName,
                 BodyPartEndOffset, BodyPartStartOffset, MirrorRightSide, MirrorQuaternionVector, MirrorEulerAngles,
                 BindingBone, editorToggle)
};
