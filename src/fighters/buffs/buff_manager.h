/// Keeps both players' status effects and steps them once per simulated frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fighters/buffs/buff.h"
#include "platform/scene/component.h"

/// The sum of a player's buffs on one quantity.
struct SelfBuffCompute {
    float IncreasePoint = 0;
    float IncreasePercentage = 1;
    KORDO_FIELDS(IncreasePoint, IncreasePercentage)

    void PlusValue(float point, float percentage) {
        IncreasePoint += point;
        IncreasePercentage *= percentage;
    }
    float DoCompute(float value) const { return IncreasePercentage * value + IncreasePoint; }
    void Clear() { *this = {}; }
};

/// One player's status effects.
class BuffEffectController {
public:
    using Buffs = std::vector<std::shared_ptr<BaseBuff>>;

    struct State {
        /// The active buffs in order of arrival, and those about to leave and to arrive.
        Buffs AllBuffEffect, RemoveList, AddList;
        std::vector<RageParticleData> BuffParticles;
        /// By particle name: how many range buffs show it.
        std::map<std::string, int> ExistParticleUsed;
        /// By buff name: how many of them act.
        std::map<std::string, int> ExistBuffUsed;
        /// On the damage that the player takes, and on the length of its moves.
        SelfBuffCompute SelfDamageBuffCompute, SelfAttackSpeedCompute;
        KORDO_STATE_FIELDS(ExistBuffUsed, SelfDamageBuffCompute, SelfAttackSpeedCompute)
        KORDO_UNLISTED("The buffs themselves, saved one by one in the snapshot, and what they show", AllBuffEffect,
                       RemoveList, AddList, BuffParticles, ExistParticleUsed)
    };
    State state;

    /// The controller's state together with that of each active buff.
    struct Snapshot {
        struct Buff {
            BaseBuff::State buff;
            BaseAction::State action;
            KORDO_FIELDS(buff, action)
        };
        State state;
        std::vector<Buff> AllBuffEffectData;
        KORDO_FIELDS(state, AllBuffEffectData)
    };
    void Save(Snapshot& snapshot) const;
    void Restore(const Snapshot& snapshot);

    void AddEffect(std::shared_ptr<BaseBuff> buff) { state.AddList.push_back(std::move(buff)); }
    void RemoveEffect(std::shared_ptr<BaseBuff> buff) { state.RemoveList.push_back(std::move(buff)); }
    void AddListToBuffs();
    void CheckRemoveList();
    /// Drops the active buffs without undoing them.
    void ResetAllBuffEffect();
    void ReleaseParticle();
    void ClearAll();
    /// The range particle of that name, or null.
    const RageParticleData* ParticleIsExist(std::string_view name) const;
    void AddParticle(const RageParticleData& particle);
};

class BuffManager : public Component {
public:
    BuffEffectController p1BuffEffectController, p2BuffEffectController;
    Ref<BuffInfo> MainBuffInfo;
    /// Buffs are stepped only while it is set.
    bool isGameStart = false;
    /// The next step drops every buff first.
    bool goNewRound = false;

    /// Creates the named effect's buffs for a projectile that was just launched. They start at the next step.
    void UpdatePlayerBuff(ProjectileMoveScript& registerTarget, const std::string& EffectName);
    void AddNewBuffEffect(const std::string& EffectName, BuffEffectController& effectController,
                          ProjectileMoveScript& registerTarget, ControlsScript& BuffTarget);
    void DoFixedUpdate();
    void NewRound() { goNewRound = true; }
    void ClearAll();
    /// Null for anything but 1 and 2.
    BuffEffectController* GetBuffEffectControllerByNum(int playerNum);
    void RemoveControllerBuff(int playerNum, std::shared_ptr<BaseBuff> buff);
};
