/*
 * Queues, starts, steps and drops the buffs of two players. A launched projectile enters through
 * UpdatePlayerBuff, which picks the fighters to affect; AddNewBuffEffect builds a buff for each
 * and leaves it in that player's AddList. DoFixedUpdate then moves the waiting buffs into
 * AllBuffEffect, updates them, and takes out those that were put in RemoveList. The two waiting
 * lists keep additions and removals from changing AllBuffEffect while it is being walked.
 */
#include "fighters/buffs/buff_manager.h"

#include <utility>

#include "fighters/controls_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "platform/base/log.h"

void BuffEffectController::Save(Snapshot& snapshot) const {
    // This copies pointers, not buffs, so the state of each buff and of its action is stored
    // separately under the same index.
    snapshot.state = state;
    snapshot.AllBuffEffectData.resize(state.AllBuffEffect.size());
    for (std::size_t i = 0; i < state.AllBuffEffect.size(); ++i) {
        snapshot.AllBuffEffectData[i].buff = state.AllBuffEffect[i]->state;
        snapshot.AllBuffEffectData[i].action = state.AllBuffEffect[i]->m_Action->state;
    }
}

void BuffEffectController::Restore(const Snapshot& snapshot) {
    // The list must come back first, because entry i of the saved data belongs to the buff that
    // was at index i. A buff dropped since then returns too, as the snapshot's pointer kept it
    // alive.
    state = snapshot.state;
    for (std::size_t i = 0; i < state.AllBuffEffect.size(); ++i) {
        state.AllBuffEffect[i]->state = snapshot.AllBuffEffectData[i].buff;
        state.AllBuffEffect[i]->m_Action->state = snapshot.AllBuffEffectData[i].action;
    }
}

void BuffEffectController::AddListToBuffs() {
    if (state.AddList.empty()) return;
    // The list is emptied before the loop, so a buff that is added during Start waits for the next
    // step instead of growing the list being walked.
    for (const auto& buff : std::exchange(state.AddList, {})) {
        if (!buff->m_ControlScript) continue;
        state.AllBuffEffect.push_back(buff);
        buff->Start();
    }
}

void BuffEffectController::CheckRemoveList() {
    // Listing a buff twice, or one that is no longer active, has no effect, since erase then finds
    // nothing.
    for (const auto& buff : state.RemoveList) std::erase(state.AllBuffEffect, buff);
    state.RemoveList.clear();
}

void BuffEffectController::ResetAllBuffEffect() {
    for (const auto& buff : state.AllBuffEffect) buff->UnRegisterProjectile();
    state.AllBuffEffect.clear();
}

void BuffEffectController::ReleaseParticle() {
    for (const RageParticleData& particle : state.BuffParticles) {
        if (particle.rageParticle) particle.rageParticle->Destroy();
    }
    state.BuffParticles.clear();
    state.ExistParticleUsed.clear();
}

void BuffEffectController::ClearAll() {
    ResetAllBuffEffect();
    // Must come before the state is reset, which would drop the references without destroying the
    // particles.
    ReleaseParticle();
    state = {};
}

// The result points into BuffParticles, so don't keep it across a change to that vector.
const RageParticleData* BuffEffectController::ParticleIsExist(std::string_view name) const {
    for (const RageParticleData& particle : state.BuffParticles) {
        if (particle.rageParticle && particle.rageParticle->name == name) return &particle;
    }
    return nullptr;
}

void BuffEffectController::AddParticle(const RageParticleData& particle) {
    if (!particle.rageParticle) return;
    state.BuffParticles.push_back(particle);
    // An existing count stays as it is: emplace does nothing when the name is already there.
    state.ExistParticleUsed.emplace(particle.rageParticle->name, 0);
}

void BuffManager::UpdatePlayerBuff(ProjectileMoveScript& registerTarget, const std::string& EffectName) {
    const auto affect = [&](ControlsScript& fighter) {
        if (BuffEffectController* controller = GetBuffEffectControllerByNum(fighter.playerNum)) {
            AddNewBuffEffect(EffectName, *controller, registerTarget, fighter);
        }
    };
    // A target other than Opponent and Self passes both tests, so each fighter gets a buff of its
    // own.
    const EffectTarget target = registerTarget.data.m_EffectTarget;
    if (target != EffectTarget::Opponent) affect(*registerTarget.myControlsScript);
    if (target != EffectTarget::Self) affect(*registerTarget.opControlsScript);
}

void BuffManager::AddNewBuffEffect(const std::string& EffectName, BuffEffectController& effectController,
                                   ProjectileMoveScript& registerTarget, ControlsScript& BuffTarget) {
    std::optional<BuffEffect> effect = MainBuffInfo ? MainBuffInfo->GetBuffDataByName(EffectName) : std::nullopt;
    if (!effect) return Log::ErrorOnce("Please check BuffInfo data include this Buff or not");
    std::shared_ptr<BaseBuff> buff = BuffFactory::CreateBuff(effect->m_BuffTriggerType);
    buff->m_BuffEffect = std::move(*effect);
    buff->registerTarget = &registerTarget;
    // AddListToBuffs discards a buff that has no fighter.
    buff->m_ControlScript = &BuffTarget;
    effectController.AddEffect(std::move(buff));
}

void BuffManager::DoFixedUpdate() {
    // A new round requested while this is false stays pending, as the flag is read further down.
    if (!isGameStart) return;
    const auto controllers = {&p1BuffEffectController, &p2BuffEffectController};
    if (std::exchange(goNewRound, false)) {
        for (BuffEffectController* controller : controllers) controller->ResetAllBuffEffect();
    }
    // Both players' waiting buffs start before either player's are updated, and get their first
    // Update in this same step.
    for (BuffEffectController* controller : controllers) controller->AddListToBuffs();
    for (BuffEffectController* controller : controllers) {
        for (const auto& buff : controller->state.AllBuffEffect) buff->Update();
    }
    for (BuffEffectController* controller : controllers) controller->CheckRemoveList();
}

void BuffManager::ClearAll() {
    p1BuffEffectController.ClearAll();
    p2BuffEffectController.ClearAll();
    goNewRound = false;
}

BuffEffectController* BuffManager::GetBuffEffectControllerByNum(int playerNum) {
    if (playerNum == 1) return &p1BuffEffectController;
    return playerNum == 2 ? &p2BuffEffectController : nullptr;
}

void BuffManager::RemoveControllerBuff(int playerNum, std::shared_ptr<BaseBuff> buff) {
    BuffEffectController* controller = GetBuffEffectControllerByNum(playerNum);
    if (!controller) return Log::WarningOnce("Check Remove Buff 's playerNum ");
    // This only queues the buff, which can still be updated in the current step before
    // CheckRemoveList takes it out.
    controller->RemoveEffect(std::move(buff));
}
