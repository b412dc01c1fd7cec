/*
 * Runs a buff from Start to OnDestroy. Start makes the action and looks up the affected player's
 * controller, so it has to come before Update and OnDestroy. Update leads to Act, which takes a
 * turn, waits out the delay and applies the action. Turns and particle users are counted by name
 * in the controller, which is how buffs on one player take account of each other. A range buff
 * also follows its projectile's contact and undoes its action when that ends.
 */
#include "fighters/buffs/buff.h"

#include "core/config.h"
#include "core/match_state.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "platform/scene/time.h"

std::shared_ptr<BaseBuff> BuffFactory::CreateBuff(BuffTriggerType triggerType) {
    switch (triggerType) {
        case BuffTriggerType::Tack: return std::make_shared<TackBuff>();
        case BuffTriggerType::Range: return std::make_shared<RangeBuff>();
    }
    return nullptr;
}

void BaseBuff::Start() {
    m_Action = BuffActionFactory::CreateBuffAction(m_BuffEffect.m_BuffActionType);
    m_Action->m_VariableData = m_BuffEffect.m_VariableData;
    m_OnceBuff = m_Action->CheckIsThisOnceBuff();
    state.m_BuffDelayTimer = m_BuffEffect.m_BuffDelayTime;
    playerNum = m_ControlScript->playerNum;
    m_buffController = Kordo::GetBuffManager()->GetBuffEffectControllerByNum(playerNum);

    // A projectile that has already retired gives no later signal to end on, so the buff ends at
    // once.
    if (!registerTarget || registerTarget->state.isRetired) return OnDestroy();
    registerTarget->state.thisObjectOnDestroy.emplace_back([self = shared_from_this()] { self->OnDestroy(); });
}

void BaseBuff::Update() {
    if (!state.isOnDestroy && (Kordo::IsGameEnd || !m_ControlScript)) OnDestroy();
}

void BaseBuff::OnDestroy() {
    if (state.isOnDestroy) return;
    Kordo::GetBuffManager()->RemoveControllerBuff(playerNum, shared_from_this());
    // The undo needs OnSetBuff still set, so the flag is cleared only afterwards.
    m_Action->ActionDone();
    m_Action->state.OnSetBuff = false;
    if (state.EnableThisAction) state.ActionDone = true;
    // Comes after the undo, so that a waiting buff of the same name starts from the restored
    // value.
    ReleaseTurn();
    state.isOnDestroy = true;
}

void BaseBuff::RegisterProjectile() {
    if (!registerTarget) return;
    const std::shared_ptr<BaseBuff> self = shared_from_this();
    enterSubscription = registerTarget->state.OnEnter.Subscribe([self](ControlsScript& c) { self->OnEnterTrigger(c); });
    exitSubscription = registerTarget->state.OnExit.Subscribe([self](ControlsScript& c) { self->OnExitTrigger(c); });
}

void BaseBuff::UnRegisterProjectile() {
    if (!registerTarget) return;
    registerTarget->state.OnEnter.Unsubscribe(enterSubscription);
    registerTarget->state.OnExit.Unsubscribe(exitSubscription);
}

void BaseBuff::OnEnterTrigger(const ControlsScript& target) {
    // Only the status is stored here; RangeBuff::Update acts on it.
    if (&target == m_ControlScript) state.m_Status = BuffEffectStatus::Enter;
}

void BaseBuff::OnExitTrigger(const ControlsScript& target) {
    if (&target == m_ControlScript) state.m_Status = BuffEffectStatus::Exit;
}

void BaseBuff::CheckEnableAction() {
    if (state.isOnDestroy) return;
    const BuffEffectVariableData& data = m_BuffEffect.m_VariableData;
    // Set values never stack. Of two such buffs with one name, the second waits until the first
    // brings the count back to 0.
    const bool stacks = data._canStackBuff && data.computeType != BuffComputeType::SetValue;
    int& acting = m_buffController->state.ExistBuffUsed[m_BuffEffect.m_BuffName];
    if (!stacks && (acting > 0 || state.ActionDone)) return;
    ++acting;
    state.EnableThisAction = true;
}

void BaseBuff::ReleaseTurn() {
    // Only a buff that was counted may lower the count, so OnDestroy after Leave doesn't lower it
    // twice.
    if (!state.EnableThisAction) return;
    --m_buffController->state.ExistBuffUsed[m_BuffEffect.m_BuffName];
    state.EnableThisAction = false;
}

void BaseBuff::Act() {
    // Taking the turn uses up a whole call. With a delay of 1 and a step of 0.25, the first call
    // takes the turn, four count down and the sixth applies the action.
    if (!state.EnableThisAction) return CheckEnableAction();
    if (state.m_BuffDelayTimer > 0) {
        state.m_BuffDelayTimer -= Time::FixedStep();
        return;
    }
    m_Action->Action(*m_ControlScript);
    state.m_BuffDelayTimer = m_BuffEffect.m_BuffDelayTime;
    state.m_Buffed = true;
}

void TackBuff::Update() {
    BaseBuff::Update();
    // Once the base has ended the buff its turn is released, so Act gets no further than
    // CheckEnableAction.
    if (!HasActedOnce()) Act();
}

void RangeBuff::Start() {
    BaseBuff::Start();
    RegisterProjectile();
    std::vector<RageParticleData>& own = state.particles.InRangeParticles;
    for (const RageParticleEffect& effect : m_BuffEffect.m_ParticleFromRangeEffect) {
        if (!effect.prefab) continue;
        // Buffs that use the same prefab share one particle object, found by the prefab's name.
        if (const RageParticleData* existing = m_buffController->ParticleIsExist(effect.prefab->name)) {
            own.push_back(*existing);
        } else if (const auto created = m_ControlScript->CreateRangeEffectParticle(effect)) {
            own.push_back(*created);
            m_buffController->AddParticle(*created);
            created->rageParticle->SetActive(false);
        }
    }
}

void RangeBuff::Update() {
    BaseBuff::Update();
    if (state.isOnDestroy) return;
    // Exit is also the starting status, so this branch runs at every update until the first
    // contact.
    if (state.m_Status == BuffEffectStatus::Exit) return Leave();
    if (HasActedOnce()) return;
    SwitchDisplayParticle(true);
    if (state.particles.StartProcess) {
        ParticleDisplayProcess();
    } else {
        CheckParticleMirror();
    }
    Act();
}

void RangeBuff::OnDestroy() {
    SwitchDisplayParticle(false);
    BaseBuff::OnDestroy();
}

void RangeBuff::Leave() {
    m_Action->ActionReduction();
    // Unlike OnDestroy, leaving keeps the buff alive, and clearing this lets it act again at the
    // next contact.
    state.m_Buffed = false;
    SwitchDisplayParticle(false);
    state.particles.StartProcess = false;
    state.particles.ProcessFrame = 0;
    state.particles.ProcessDisplayParticle.clear();
    ReleaseTurn();
}

void RangeBuff::SwitchDisplayParticle(bool show) {
    RangeParticles& particles = state.particles;
    // Lets each buff count as a user of its particles once, however often this is called.
    if (particles.ParticleIsOpen == show) return;
    particles.ParticleIsOpen = show;
    for (const RageParticleData& particle : particles.InRangeParticles) {
        if (!particle.rageParticle) continue;
        int& users = m_buffController->state.ExistParticleUsed[particle.rageParticle->name];
        users += show ? 1 : -1;
        if (show && particle.particleCreatingControl.RageParticleCreateFrame > 0) {
            particles.ProcessDisplayParticle.push_back(particle);
            // A delayed particle counts as used at once, but ParticleDisplayProcess shows it
            // later.
            particles.StartProcess = true;
        } else if (show || users <= 0) {
            // Hides only for the last user: with two buffs on one particle, the first to leave
            // lowers the count to 1 and it stays visible.
            particle.rageParticle->SetActive(show);
        }
    }
}

void RangeBuff::ParticleDisplayProcess() {
    RangeParticles& particles = state.particles;
    // Turns seconds into frames: at 60 fps a step of 0.02 adds 1.2, so a particle set to frame 3
    // appears at the third update, at 3.6.
    particles.ProcessFrame += Time::FixedStep() * static_cast<float>(Kordo::config->fps);
    const int frame = Math::FloorToInt(particles.ProcessFrame);
    const auto isDue = [frame](const RageParticleData& particle) {
        return particle.particleCreatingControl.RageParticleCreateFrame <= frame;
    };
    for (const RageParticleData& particle : particles.ProcessDisplayParticle) {
        if (isDue(particle) && particle.rageParticle) particle.rageParticle->SetActive(true);
    }
    std::erase_if(particles.ProcessDisplayParticle, isDue);
    if (!particles.ProcessDisplayParticle.empty()) return;
    particles.StartProcess = false;
    particles.ProcessFrame = 0;
}

void RangeBuff::CheckParticleMirror() {
    RangeParticles& particles = state.particles;
    const int side = m_ControlScript->state.mirror > 0 ? 1 : -1;
    // Mirrors only when the side changes, since this is checked at update after update.
    if (side == particles.ParticleMirror || particles.InRangeParticles.empty()) return;
    for (const RageParticleData& particle : particles.InRangeParticles) {
        ControlsScript::BuffParticleMirror(side, particle.rageParticle);
    }
    particles.ParticleMirror = side;
}
