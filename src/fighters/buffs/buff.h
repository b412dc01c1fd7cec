/// A running status effect on one fighter. It lives from its projectile's launch to that projectile's retirement.
#pragma once

#include <memory>
#include <vector>

#include "fighters/buffs/buff_actions.h"
#include "platform/base/event.h"

class BuffEffectController;
class ProjectileMoveScript;

class BaseBuff : public std::enable_shared_from_this<BaseBuff> {
public:
    /// The display of a range buff's particles.
    struct RangeParticles {
        std::vector<RageParticleData> InRangeParticles;
        /// Those that still wait for their frame.
        std::vector<RageParticleData> ProcessDisplayParticle;
        bool ParticleIsOpen = false;
        int ParticleMirror = -1;
        bool StartProcess = false;
        float ProcessFrame = 0;
        KORDO_FIELDS(ParticleIsOpen, ParticleMirror, StartProcess, ProcessFrame)
    };

    struct State {
        float m_BuffDelayTimer = 0;
        /// Whether the projectile touches the fighter.
        BuffEffectStatus m_Status = BuffEffectStatus::Exit;
        /// Applied at least once.
        bool m_Buffed = false;
        /// Counted among the buffs of its name that act; otherwise it waits for its turn.
        bool EnableThisAction = false;
        bool ActionDone = false;
        bool isOnDestroy = false;
        RangeParticles particles;
        KORDO_STATE_FIELDS(m_BuffDelayTimer, m_Status, m_Buffed, EnableThisAction, ActionDone, isOnDestroy, particles)
    };
    State state;

    BuffEffect m_BuffEffect;
    /// The projectile that carries it, and the fighter that it affects.
    Handle<ProjectileMoveScript> registerTarget;
    Handle<ControlsScript> m_ControlScript;
    /// Exists from Start on.
    std::unique_ptr<BaseAction> m_Action;

    virtual ~BaseBuff() = default;

    virtual void Start();
    virtual void Update();
    /// Undoes the action and leaves the controller, once.
    virtual void OnDestroy();

    /// Follows, or stops following, the projectile's contact with the fighter.
    void RegisterProjectile();
    void UnRegisterProjectile();
    void OnEnterTrigger(const ControlsScript& target);
    void OnExitTrigger(const ControlsScript& target);

protected:
    /// Takes a turn to act if the stacking rule allows it.
    void CheckEnableAction();
    void ReleaseTurn();
    bool HasActedOnce() const { return m_OnceBuff && state.m_Buffed; }
    /// Waits for its turn, then for its delay, then applies the action.
    void Act();

    /// The affected player's; it outlives every fight.
    BuffEffectController* m_buffController = nullptr;

private:
    bool m_OnceBuff = false;
    int playerNum = 0;
    SubscriptionId enterSubscription = 0;
    SubscriptionId exitSubscription = 0;
};

class TackBuff : public BaseBuff {
public:
    void Update() override;
};

class RangeBuff : public BaseBuff {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Leave();
    void SwitchDisplayParticle(bool show);
    void ParticleDisplayProcess();
    void CheckParticleMirror();
};

namespace BuffFactory {

/// Null for an unknown type.
std::shared_ptr<BaseBuff> CreateBuff(BuffTriggerType triggerType);

}  // namespace BuffFactory
