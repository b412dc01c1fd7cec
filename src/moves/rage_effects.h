/// The particles and the material that show rage mode and status effects.
#pragma once

#include <string>
#include <vector>

#include "core/fight/hit_types.h"
#include "core/fight/move_enums.h"
#include "platform/content/asset.h"
#include "platform/math/vector.h"
#include "platform/scene/template.h"

class Material;

KORDO_ENUM(RageParticleType, OrrinParticle);

/// One bone that gets a copy of a `FollowBone` effect.
struct RageOrrinParticleOptions {
    std::string multi_boneName;
    Vector3 multi_offset{0};
    KORDO_FIELDS(multi_boneName, multi_offset)
};

/// How long a created effect waits before it is shown.
struct RageParticleCreatingControl {
    ParticleTimeType RageParticleCreateType = ParticleTimeType::Time;
    float RageParticleCreateTime = 0;
    int RageParticleCreateFrame = 0;
    KORDO_FIELDS(RageParticleCreateType, RageParticleCreateTime, RageParticleCreateFrame)
};

struct RageParticleEffect {
    int castingFrame = 0;
    Template<> prefab;
    Vector3 offSet{0};
    BodyPart bodyPart = BodyPart::none;
    RageParticleType particleType = RageParticleType::OrrinParticle;
    bool enableMirror = false;
    ParticleBehaviour particleBehaviour = ParticleBehaviour::OnSite;
    std::vector<RageOrrinParticleOptions> rageOrrinParticleOptions;
    bool IsNormalRotation = false;
    bool IsNormalScale = false;
    std::string BindingBone;
    Vector4 MirrorQuaternionVector{0};
    Vector3 MirrorEulerAngles{0};
    RageParticleCreatingControl rageParticleCreatingControl;
    bool casted = false;

    KORDO_FIELDS(castingFrame, prefab, offSet, bodyPart, particleType, enableMirror, particleBehaviour,
                 rageOrrinParticleOptions, IsNormalRotation, IsNormalScale, BindingBone, MirrorQuaternionVector,
                 MirrorEulerAngles, rageParticleCreatingControl)
};

/// A created effect. An empty `rageParticle` stands for none.
struct RageParticleData {
    Handle<SceneObject> rageParticle;
    bool enableMirror = false;
    RageParticleCreatingControl particleCreatingControl;
    KORDO_FIELDS(rageParticle, enableMirror, particleCreatingControl)
};

struct AddMaterialOnRaged {
    /// The mesh object under the model's first child.
    std::string boneName;
    Ref<Material> material;
    KORDO_FIELDS(boneName, material)
};
