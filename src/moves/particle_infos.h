/// Settings that a move's particle record carries for other kinds of effect. Nothing reads them.
#pragma once

#include <string>

#include "platform/base/enum.h"
#include "platform/base/fields.h"
#include "platform/scene/template.h"

KORDO_ENUM(ParticleTagType, EMPTY, PREFAB, SELF);

struct PlaygroundParticleInfo {
    bool IsLoop = false;
    ParticleTagType TagType = ParticleTagType::EMPTY;
    Template<> TagPrefab;
    std::string SelfName;
    Template<> RefEffect;
    KORDO_FIELDS(IsLoop, TagType, TagPrefab, SelfName, RefEffect)
};

struct SpineParticleInfo {
    std::string SkinName;
    std::string AnimationName;
    bool IsLoop = false;
    float TimeScale = 0;
    KORDO_FIELDS(SkinName, AnimationName, IsLoop, TimeScale)
};
