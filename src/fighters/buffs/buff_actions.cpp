/*
 * Carries out what buffs do to a fighter. The factory picks a class by type, then the buff hands
 * over its data and calls Action, and later ActionReduction or ActionDone. The health action works
 * anew at each call, while the others build on LastingAction, which makes one change and has the
 * subclass reverse it. Damage and attack speed go through the player's buff controller, the rest
 * straight into the fighter's info or state. An undo reads the same m_VariableData as the change,
 * so that data must not alter in between.
 */
#include "fighters/buffs/buff_actions.h"

#include <algorithm>
#include <utility>

#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls_script.h"
#include "fighters/projectiles/spawned_objects.h"
#include "foundation/debug/debug_utils.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace {

constexpr float OnceParticleSeconds = 0.5f;
/// Stands in for a factor of zero. It is a power of two, so dividing by it gives the old value back exactly.
constexpr float AlmostZero = 0x1p-20f;

void WarnOfComputeType() { Log::WarningOnce("Please Cheack computeType"); }

// Multiplying by a real 0 would lose the old value: a speed of 8 would become 0, and no division
// brings the 8 back.
float AsFactor(float value) { return value == 0 ? AlmostZero : value; }
/// Dividing by zero changes nothing.
float AsDivisor(float value) { return value == 0 ? 1 : value; }

BuffEffectController::State& BuffsOf(const ControlsScript& player) {
    return Kordo::GetBuffManager()->GetBuffEffectControllerByNum(player.playerNum)->state;
}

/// Heals or hurts at every application.
class EffectHPAction : public BaseAction {
public:
    void Action(ControlsScript& player) override {
        // Each application makes its own short-lived particles. One that can't be created is
        // skipped, and the health change still follows.
        for (const RageParticleEffect& effect : m_VariableData._ParticleOncePerEffects) {
            const std::optional<RageParticleData> created = player.CreateRangeEffectParticle(effect);
            if (created) SpawnedObjects::DestroyObjectAfter(created->rageParticle, OnceParticleSeconds);
        }
        float& life = player.myInfo->state.currentLifePoints;
        switch (m_VariableData.computeType) {
            case BuffComputeType::Plus:
                // Healing stops at the fighter's full life: 95 plus 10 with a maximum of 100 gives
                // 100.
                life = std::min(life + m_VariableData._value, static_cast<float>(player.myInfo->lifePoints));
                break;
            case BuffComputeType::Minus: player.DamageByBuff(m_VariableData._value, m_VariableData._doesntKill); break;
            default: WarnOfComputeType();
        }
    }
};

/// A change that is made once and stays in force until it is undone.
class LastingAction : public BaseAction {
public:
    void Action(ControlsScript& player) final {
        // Reads and sets the flag in one step, so a repeated call can't add the change a second
        // time.
        if (std::exchange(state.OnSetBuff, true)) return;
        // Kept for the undo, because ActionDone and ActionReduction are not given a player.
        state.player = &player;
        DoSetBuff(player);
    }
    void ActionDone() override { Undo(); }
    void ActionReduction() final {
        Undo();
        // Lets the next Action make the change again, as when a fighter returns to a range buff's
        // projectile.
        state.OnSetBuff = false;
    }
    // Tells the buff to stop calling Action after the first application.
    bool CheckIsThisOnceBuff() const final { return true; }

private:
    void Undo() {
        // A buff can end while it still waits for its turn or its delay. It has changed nothing by
        // then, and undoing regardless would take away a value that was never added.
        if (state.OnSetBuff && state.player) DoReduction(*state.player);
    }
    virtual void DoSetBuff(ControlsScript& player) = 0;
    virtual void DoReduction(ControlsScript& player) = 0;
};

/// A lasting change that notes its end in the development log.
class TracedAction : public LastingAction {
    void ActionDone() final {
        DebugUtils::Log(fmt::format("ActionDone{}", state.OnSetBuff));
        LastingAction::ActionDone();
    }
};

class EffectDamageAction : public LastingAction {
    void DoSetBuff(ControlsScript& player) override { Change(player, false); }
    void DoReduction(ControlsScript& player) override { Change(player, true); }

    // Passes an amount to add and a factor, where 0 and 1 mean no change. The undo passes the
    // opposite: Plus 5 gives 5 and later -5, Times 2 gives 2 and later 0.5, Divide 4 gives 0.25
    // and later 4.
    void Change(const ControlsScript& player, bool undo) const {
        SelfBuffCompute& damage = BuffsOf(player).SelfDamageBuffCompute;
        const float value = m_VariableData._value;
        switch (m_VariableData.computeType) {
            case BuffComputeType::Plus: return damage.PlusValue(undo ? -value : value, 1);
            case BuffComputeType::Minus: return damage.PlusValue(undo ? value : -value, 1);
            case BuffComputeType::Times: return damage.PlusValue(0, undo ? 1 / AsFactor(value) : AsFactor(value));
            case BuffComputeType::Divide: return damage.PlusValue(0, undo ? AsDivisor(value) : 1 / AsDivisor(value));
            case BuffComputeType::SetValue: return;
        }
    }
};

/// Faster moves are shorter, so the speed divides the frame scale.
class EffectAttackSpeedAction : public TracedAction {
    // A speed of 2 passes the factor 0.5, and the undo passes 2.
    void DoSetBuff(ControlsScript& player) override { Scale(player, 1 / AsDivisor(m_VariableData._value)); }
    void DoReduction(ControlsScript& player) override { Scale(player, AsDivisor(m_VariableData._value)); }

    void Scale(const ControlsScript& player, float factor) const {
        // Applies to the change and the undo alike, so a type that was refused is not reversed
        // either.
        if (m_VariableData.computeType != BuffComputeType::Times) return WarnOfComputeType();
        BuffsOf(player).SelfAttackSpeedCompute.PlusValue(0, factor);
    }
};

// The field is a template argument, so one class serves all four physics values. Each case in
// DoSetBuff needs its exact reverse in DoReduction: Times 1.5 turns 4 into 6, and the undo divides
// 6 by 1.5.
template <float PhysicsData::*Field>
class PhysicsAction : public LastingAction {
    void DoSetBuff(ControlsScript& player) override {
        float& field = player.myInfo->physics.*Field;
        const float value = m_VariableData._value;
        switch (m_VariableData.computeType) {
            case BuffComputeType::Plus: field += value; break;
            case BuffComputeType::Minus: field -= value; break;
            case BuffComputeType::Times: field *= AsFactor(value); break;
            case BuffComputeType::Divide: field /= AsDivisor(value); break;
            // The old value can't be worked out from the new one, so it is remembered. Set-value
            // buffs of one name act one at a time, which keeps the second from remembering the
            // first one's value as the original.
            case BuffComputeType::SetValue: state.remembered = std::exchange(field, value); break;
        }
    }

    void DoReduction(ControlsScript& player) override {
        float& field = player.myInfo->physics.*Field;
        const float value = m_VariableData._value;
        switch (m_VariableData.computeType) {
            case BuffComputeType::Plus: field -= value; break;
            case BuffComputeType::Minus: field += value; break;
            case BuffComputeType::Times: field /= AsFactor(value); break;
            case BuffComputeType::Divide: field *= AsDivisor(value); break;
            case BuffComputeType::SetValue: field = state.remembered; break;
        }
    }
};
using MoveForwardSpeedAction = PhysicsAction<&PhysicsData::moveForwardSpeed>;
using MoveBackSpeedAction = PhysicsAction<&PhysicsData::moveBackSpeed>;
using JumpForceAction = PhysicsAction<&PhysicsData::jumpForce>;
using JumpDistanceAction = PhysicsAction<&PhysicsData::jumpDistance>;

class EffectContinueHits : public TracedAction {
    void DoSetBuff(ControlsScript& player) override {
        player.myInfo->UseContinueHit = true;
        // The undo restores the former speed from here. The compute type plays no part in this
        // action.
        state.remembered = std::exchange(player.myInfo->ContinueHitSpeed, m_VariableData._value);
    }
    void DoReduction(ControlsScript& player) override {
        player.myInfo->UseContinueHit = false;
        player.myInfo->ContinueHitSpeed = state.remembered;
    }
};

class BlockadeMoveAction : public LastingAction {
    void DoSetBuff(ControlsScript& player) override {
        for (const std::string& name : m_VariableData.m_BlockadeMove) {
            player.state.blockadeMoves.push_back(name);
            player.state.DoBlockadeMove = true;
        }
    }
    void DoReduction(ControlsScript& player) override {
        std::vector<std::string>& barred = player.state.blockadeMoves;
        for (const std::string& name : m_VariableData.m_BlockadeMove) {
            // Removes one entry per name, not all of them. If two buffs bar the same move, the
            // list holds it twice, and it stays barred until both have ended.
            if (const int index = IndexOf(barred, name); index >= 0) barred.erase(barred.begin() + index);
        }
    }
};

class EffectMoveForceAction : public LastingAction {
    // Names and forces belong together by index, so the shorter list sets the limit: three names
    // with two forces make two pairs, and the third name is ignored.
    int PairCount() const { return std::min(Count(m_VariableData.m_BlockadeMove), Count(m_VariableData.m_MoveForce)); }

    void DoSetBuff(ControlsScript& player) override {
        if (PairCount() < Count(m_VariableData.m_BlockadeMove))
            Log::WarningOnce("A force buff names a move without a force");
        for (int i = 0; i < PairCount(); ++i) {
            // The fighter's two lists run in parallel, so both must grow and shrink at the same
            // position.
            player.state.effectForceMove.push_back(m_VariableData.m_BlockadeMove[i]);
            player.state.effectForce.push_back(m_VariableData.m_MoveForce[i]);
        }
        player.state.DoEffectForce = !player.state.effectForceMove.empty();
    }

    void DoReduction(ControlsScript& player) override {
        for (int i = 0; i < PairCount(); ++i)
            RemovePair(player.state, m_VariableData.m_BlockadeMove[i], m_VariableData.m_MoveForce[i]);
        // Taken from the list rather than set to false, since pairs of other buffs may remain.
        player.state.DoEffectForce = !player.state.effectForceMove.empty();
    }

    static void RemovePair(ControlsState& fighter, const std::string& name, Vector2 force) {
        for (int i = 0; i < Count(fighter.effectForceMove); ++i) {
            // Both name and force must match, because two buffs may push the same move
            // differently. With forces (1, 0) and (2, 0) on one move, ending the second buff
            // leaves (1, 0) in place.
            if (fighter.effectForceMove[i] != name || fighter.effectForce[i] != force) continue;
            fighter.effectForceMove.erase(fighter.effectForceMove.begin() + i);
            fighter.effectForce.erase(fighter.effectForce.begin() + i);
            // Stops after one pair, as an equal one further on belongs to another entry that is
            // undone separately.
            return;
        }
    }
};

}  // namespace

// Each buff needs an action of its own, because the flag, the player and the remembered value
// describe a single application. BaseBuff::Start fills in m_VariableData right after this call.
std::unique_ptr<BaseAction> BuffActionFactory::CreateBuffAction(BuffActionType actionType) {
    switch (actionType) {
        case BuffActionType::EffectHP: return std::make_unique<EffectHPAction>();
        case BuffActionType::EffectDamage: return std::make_unique<EffectDamageAction>();
        case BuffActionType::EffectAttackSpeed: return std::make_unique<EffectAttackSpeedAction>();
        case BuffActionType::EffectMoveForwardSpeed: return std::make_unique<MoveForwardSpeedAction>();
        case BuffActionType::EffectMoveBackSpeed: return std::make_unique<MoveBackSpeedAction>();
        case BuffActionType::EffectJumpForceSpeed: return std::make_unique<JumpForceAction>();
        case BuffActionType::EffectJumpDistanceSpeed: return std::make_unique<JumpDistanceAction>();
        case BuffActionType::EffectContinueHits: return std::make_unique<EffectContinueHits>();
        case BuffActionType::BlockadeMove: return std::make_unique<BlockadeMoveAction>();
        case BuffActionType::EffectMoveForce: return std::make_unique<EffectMoveForceAction>();
    }
    return nullptr;
}
