/// The table of status effects that projectiles can carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moves/rage_effects.h"

class Texture;

/// A `Tack` buff acts while its projectile lives; a `Range` buff only while the projectile touches the fighter.
KORDO_ENUM(BuffTriggerType, Tack, Range);
KORDO_ENUM(BuffActionType, EffectHP, EffectDamage, EffectAttackSpeed, EffectMoveForwardSpeed, EffectMoveBackSpeed,
           EffectJumpForceSpeed, EffectJumpDistanceSpeed, EffectContinueHits, BlockadeMove, EffectMoveForce);
KORDO_ENUM(BuffComputeType, Plus, Minus, Times, Divide, SetValue);
KORDO_ENUM(BuffEffectStatus, Enter, Exit);

struct BuffEffectVariableData {
    BuffComputeType computeType = BuffComputeType::Plus;
    float _value = 0;
    bool _doesntKill = false;
    /// Shown at every change of life.
    std::vector<RageParticleEffect> _ParticleOncePerEffects;
    bool _canStackBuff = false;
    /// The moves that are barred, or whose force is replaced by the same entry of `m_MoveForce`.
    std::vector<std::string> m_BlockadeMove;
    std::vector<Vector2> m_MoveForce;
    // For editing tools; play ignores it.
    bool m_EditorOnceEffectDisplay = false;
    KORDO_FIELDS(computeType, _value, _doesntKill, _ParticleOncePerEffects, _canStackBuff, m_BlockadeMove, m_MoveForce,
                 m_EditorOnceEffectDisplay)
};

/// The definition of a status effect. What changes while one runs belongs to its BaseBuff.
struct BuffEffect {
    Ref<Texture> m_BuffIcon;
    std::string m_BuffName;
    BuffActionType m_BuffActionType = BuffActionType::EffectHP;
    /// Seconds before it applies, and between two applications.
    float m_BuffDelayTime = 0;
    BuffTriggerType m_BuffTriggerType = BuffTriggerType::Tack;
    BuffEffectVariableData m_VariableData;
    /// Shown on the fighter while it is in range.
    std::vector<RageParticleEffect> m_ParticleFromRangeEffect;
    // For editing tools; play ignores it.
    bool m_EditorRangeEffectDisplay = false;
    KORDO_FIELDS(m_BuffIcon, m_BuffName, m_BuffActionType, m_BuffDelayTime, m_BuffTriggerType, m_VariableData,
                 m_ParticleFromRangeEffect, m_EditorRangeEffectDisplay)
};

struct BuffData {
    BuffEffect m_BuffEffect;
    // For editing tools; play ignores it.
    bool m_EditorDisplay = false;
    KORDO_FIELDS(m_BuffEffect, m_EditorDisplay)
};

class BuffInfo : public Asset {
public:
    std::vector<BuffData> BuffDatas;
    KORDO_FIELDS(BuffDatas)

    /// A copy of the first definition with that name.
    std::optional<BuffEffect> GetBuffDataByName(std::string_view buffName) const;
    bool CheckBuffExist(std::string_view buffName) const { return Find(buffName) != nullptr; }
    bool CheckIsRangeEffect(std::string_view buffName) const;

private:
    const BuffEffect* Find(std::string_view buffName) const;
};
