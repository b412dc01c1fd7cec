/*
 * Looks up status effects by exact name in a linear scan; the first match wins, and an unknown
 * name gives null, an empty optional or false.
 */
#include "moves/buffs/buff_info.h"

const BuffEffect* BuffInfo::Find(std::string_view buffName) const {
    for (const BuffData& data : BuffDatas) {
        // The pointer leads into `BuffDatas`, so it holds only until that vector changes.
        if (data.m_BuffEffect.m_BuffName == buffName) return &data.m_BuffEffect;
    }
    return nullptr;
}

std::optional<BuffEffect> BuffInfo::GetBuffDataByName(std::string_view buffName) const {
    const BuffEffect* effect = Find(buffName);
    return effect ? std::optional(*effect) : std::nullopt;
}

bool BuffInfo::CheckIsRangeEffect(std::string_view buffName) const {
    const BuffEffect* effect = Find(buffName);
    return effect && effect->m_BuffTriggerType == BuffTriggerType::Range;
}
