/// The effects that a fighter wears: those of rage mode, and those that buffs ask for.
#include "core/delayed_actions.h"
#include "fighters/controls_script.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/projectiles/spawned_objects.h"
#include "platform/base/lists.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"

namespace {

/// Puts an effect on the fighter: one instance on site, or one on each of its bones. `make` creates an instance.
template <class Make>
std::vector<RageParticleData> Wear(ControlsScript& fighter, const RageParticleEffect& effect, Make make) {
    std::vector<RageParticleData> worn;
    // The empty list is a valid answer: CreateRangeEffectParticle turns it into nullopt.
    if (!effect.prefab) return worn;
    const auto attachTo = [&](SceneObject& parent) -> SceneObject& {
        SceneObject& instance = *make(effect.prefab.Get());
        instance.SetParent(&parent);
        // Settings are handed over only for effects that may mirror; the same flag is stored with
        // the instance, and RageParticleMirror tests it later.
        if (effect.enableMirror) ControlsScript::SetDataForParticleMirror(&instance, effect);
        worn.push_back({&instance, effect.enableMirror, effect.rageParticleCreatingControl});
        return instance;
    };

    // The instance hangs on the fighter's object, not on the body part: that part only gives the
    // starting point, and the fighter's own position serves when there is none. The x offset turns
    // with the fighter's mirror.
    if (effect.particleBehaviour == ParticleBehaviour::OnSite) {
        const SceneObject* bone = fighter.HitBoxes().GetTransform(effect.bodyPart);
        const Vector3 site = bone ? bone->Position() : fighter.TPosition();
        attachTo(fighter.Object()).SetPosition(site + effect.offSet * Vector3(fighter.state.mirror, 1, 1));
        return worn;
    }
    for (const RageOrrinParticleOptions& place : effect.rageOrrinParticleOptions) {
        SceneObject* bone = fighter.character->FindDescendant(place.multi_boneName);
        // A missing bone costs only its own instance, so the result may be shorter than the list
        // of options.
        if (!bone) {
            Log::WarningOnce("{} has no bone \"{}\" for an effect", fighter.myInfo->characterName,
                             place.multi_boneName);
            continue;
        }
        SceneObject& instance = attachTo(*bone);
        // Without their flags the two values differ: rotation is reset to identity, while scale
        // stays as the instance has it.
        instance.SetLocalPlace(place.multi_offset,
                               effect.IsNormalRotation ? effect.prefab->LocalRotation() : Quaternion(1, 0, 0, 0),
                               effect.IsNormalScale ? effect.prefab->LocalScale() : instance.LocalScale());
    }
    return worn;
}

void SetShown(const RageParticleData& effect, bool shown) {
    if (effect.rageParticle) effect.rageParticle->SetActive(shown);
}

// Null means that the mesh or its renderer was not found, each with its own message.
// ShowRageMaterial then leaves its flag alone, so a later call tries again.
Renderer* FindRageRenderer(const ControlsScript& fighter) {
    const SceneObject* mesh = fighter.character->FindDescendant(fighter.myInfo->addMaterialOnRaged.boneName);
    Renderer* renderer = mesh ? mesh->Get<Renderer>() : nullptr;
    if (!renderer) Log::ErrorOnce("{}", mesh ? "Should be found renderer" : "Should be found gameObject of mesh");
    return renderer;
}

}  // namespace

// Adds to rageSystemParticle without clearing it, so a second call would put a second set on the
// fighter.
void ControlsScript::CreateRageParticles() {
    for (const RageParticleEffect& effect : myInfo->rageParticleEffect) {
        const auto worn = Wear(*this, effect, [](const SceneObject* original) { return Instantiate(original); });
        rageSystemParticle.insert(rageSystemParticle.end(), worn.begin(), worn.end());
    }
    EnableRageParticle(false);
    // The value that CheckingRageParticle compares against: with a current mirror of 1 the first
    // comparison finds a change and turns the effects.
    state.rageMirror = -1;
}

// These instances do not enter rageSystemParticle, so showing, hiding and mirroring the rage
// effects passes them by. For an effect worn on several bones, the data of the last instance is
// returned.
std::optional<RageParticleData> ControlsScript::CreateRangeEffectParticle(const RageParticleEffect& rangeEffect,
                                                                          bool /*loop*/, bool enableEffect) {
    const auto worn = Wear(*this, rangeEffect,
                           [this](const SceneObject* original) { return SpawnedObjects::Spawn(original, playerNum); });
    if (worn.empty()) return std::nullopt;
    if (!enableEffect) EnableRageParticle(false);
    return worn.back();
}

void ControlsScript::StepRageParticles() {
    // Turns fixed steps into animation frames, with fractions kept: at 60 fps and a step of 0.02 s
    // each call adds 1.2, so three calls give 3.6, which getRageParticleCurrentFrame reads as
    // frame 3.
    if (state.rageParticleIsUsing)
        state.RageParticleCurrentFrame += Time::FixedStep() * static_cast<float>(Rules().fps);
    // Runs before the queue is looked at, since it may switch the effects on and fill
    // processDisplay; an effect that is already due then appears in this same step.
    if (myInfo->particleEffectsOptions) CheckingRageParticle();
    if (!state.rageParticleIsUsing || !state.startRageParticleProcess) return;

    // The predicate also does the work: an effect that is due is shown and leaves the queue, one
    // that is not yet due stays, and an index that no longer exists is dropped. Frames are those
    // of the rage counter, not of the time since queueing, so an effect set to 15 in a group
    // enabled at 10 appears at 15, not 25.
    std::erase_if(state.processDisplay, [this](int index) {
        if (!HasIndex(rageSystemParticle, index)) return true;
        const RageParticleData& effect = rageSystemParticle[index];
        if (getRageParticleCurrentFrame() < effect.particleCreatingControl.RageParticleCreateFrame) return false;
        SetShown(effect, true);
        return true;
    });
    state.startRageParticleProcess = !state.processDisplay.empty();
}

int ControlsScript::getRageParticleCurrentFrame() const { return Math::FloorToInt(state.RageParticleCurrentFrame); }

// Called on each step. rageParticleUsed remembers that the effects were already switched on, or
// scheduled, for the current rage, which makes switching on, and hiding after rage ends, happen
// once.
void ControlsScript::CheckingRageParticle() {
    if (!state.rageParticleIsUsing) {
        if (std::exchange(state.rageParticleUsed, false)) EnableRageParticle(false);
    } else if (state.rageParticleUsed) {
        // The exchange stores the current facing and compares the former one with it, so effects
        // are turned only when the facing has changed.
        if (std::exchange(state.rageMirror, state.mirror) != state.mirror) RageParticleMirror(state.mirror);
    } else if (myInfo->RageParticleCreateType == ParticleTimeType::Time) {
        // Rage may be over by then, and nothing would switch the effects off again.
        const Action show(this, [this] { EnableRageParticle(state.rageParticleIsUsing); });
        Kordo::DelaySynchronizedAction(show, myInfo->RageParticleCreateTime);
        // Set at scheduling, not when the delay is over; otherwise each step in between would
        // schedule another action.
        state.rageParticleUsed = true;
    } else if (getRageParticleCurrentFrame() >= myInfo->RageParticleCreateFrame) {
        EnableRageParticle(true);
        state.rageParticleUsed = true;
    }
}

void ControlsScript::EnableRageParticle(bool enable) {
    // Forgets effects still waiting for their frame, so that hiding cancels them and enabling
    // again does not queue an index twice.
    state.processDisplay.clear();
    for (int index = 0; index < Count(rageSystemParticle); ++index) {
        const RageParticleData& effect = rageSystemParticle[index];
        const RageParticleCreatingControl& delay = effect.particleCreatingControl;
        const bool countsFrames = delay.RageParticleCreateType == ParticleTimeType::Frame;
        const bool isDelayed = countsFrames ? delay.RageParticleCreateFrame > 0 : delay.RageParticleCreateTime > 0;
        // Delays hold only for showing; hiding takes effect at once.
        if (!enable || !isDelayed) {
            SetShown(effect, enable);
        } else if (countsFrames) {
            state.processDisplay.push_back(index);
            state.startRageParticleProcess = true;
        } else {
            // Captures the entry by value, so the action does not depend on rageSystemParticle
            // keeping its elements in place.
            Kordo::DelaySynchronizedAction([effect] { SetShown(effect, true); }, delay.RageParticleCreateTime);
        }
    }
}

void ControlsScript::RageParticleMirror(int mirror) {
    for (const RageParticleData& effect : rageSystemParticle) {
        if (effect.enableMirror) BuffParticleMirror(mirror, effect.rageParticle);
    }
}

// Visits every mirror controller on the object itself, not on its children. Zero counts as not
// mirrored, like negative values.
void ControlsScript::HandleOrrinParticleMirror(float effectMirror, SceneObject* tmp) {
    if (!tmp) return;
    for (const auto& component : tmp->Components()) {
        auto* mirroring = dynamic_cast<EffectMirrorController*>(component.get());
        if (!mirroring) continue;
        if (effectMirror > 0) {
            mirroring->SetMirror();
        } else {
            mirroring->UnMirror();
        }
    }
}

void ControlsScript::BuffParticleMirror(int p_mirror, SceneObject* obj) {
    HandleOrrinParticleMirror(static_cast<float>(p_mirror), obj);
}

void ControlsScript::SetDataForParticleMirror(SceneObject* tmp, const RageParticleEffect& data) {
    EffectMirrorController* mirroring = tmp ? tmp->Get<EffectMirrorController>() : nullptr;
    // Controllers of another mirror type keep the settings they came with.
    if (!mirroring || mirroring->MirrorType != MirrorType::ForQuaternion) return;
    mirroring->Binding = data.BindingBone;
    mirroring->MirrorQuaternionVector = data.MirrorQuaternionVector;
    mirroring->MirrorEulerAngles = data.MirrorEulerAngles;
}

void ControlsScript::AddMaterialWhenRaged(bool enable) {
    if (!myInfo->addMetiralWhenRage) return;
    ShowRageMaterial(enable);
    // Records what ShowRageMaterial achieved, not what was asked: if the renderer or the material
    // is missing, the flag stays as it was.
    state.isAddingMaterialRaged = wearsRageMaterial;
}

void ControlsScript::ShowRageMaterial(bool shown) {
    // Keeps the material from being added twice when rage is switched on repeatedly.
    if (shown == wearsRageMaterial) return;
    const Ref<Material>& material = myInfo->addMaterialOnRaged.material;
    Renderer* renderer = FindRageRenderer(*this);
    if (!renderer || !material) return;
    if (shown) {
        renderer->materials.push_back(material);
    } else {
        std::erase(renderer->materials, material);
    }
    wearsRageMaterial = shown;
}
