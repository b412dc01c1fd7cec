/*
 * Saves one fighter and writes the saved state back onto the same live objects. FighterBodyRecord
 * copies the state structs of the fighter and its parts, along with the progress of its moves.
 * RRollback_ControlsScriptData wraps that and adds held inputs, projectiles and props, which it
 * restores after the body. Moves, projectiles and props are kept as references plus values, so a
 * restore creates none of them itself. The fighter's myInfo and character must be set, as both are
 * used unchecked.
 */
#include "netcode/rollback/fighter_snapshot.h"

#include "core/players.h"
#include "fighters/animation/animation_events.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/effects/item_enable.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"

namespace {

// Without a controller the span is empty, so saving records no inputs and restoring changes none.
std::span<InputReferences* const> InputsOf(const ControlsScript& fighter) {
    const KordoController* controller = Kordo::GetController(fighter.playerNum);
    if (!controller) return {};
    return controller->inputReferences;
}

// Goes through the controller's own methods instead of assigning MirrorState, and does nothing
// when the state already matches. State 1 means mirrored; other values lead to UnMirror.
void RestoreMirror(EffectMirrorController* mirror, int state) {
    if (!mirror || mirror->MirrorState == state) return;
    if (state == 1) {
        mirror->SetMirror(false);
    } else {
        mirror->UnMirror();
    }
}

}  // namespace

// The position in this array pairs a move with its entry in moves, so Save and Restore must both
// use this order.
std::array<MoveInfo*, FighterBodyRecord::MoveCount> FighterBodyRecord::MovesOf(const ControlsState& state) {
    return {state.currentMove.get(), state.storedMove.get(), state.tempMoveInfo.get(), state.StunnedOpMove.get()};
}

void FighterBodyRecord::Save(const ControlsScript& fighter) {
    controls = fighter.state;
    const std::array<MoveInfo*, MoveCount> liveMoves = MovesOf(controls);
    for (std::size_t i = 0; i < MoveCount; ++i) {
        // An empty slot leaves an old snapshot in moves[i]. That does no harm, because Restore
        // finds the same null pointer in controls and skips the slot.
        if (liveMoves[i]) liveMoves[i]->Save(moves[i]);
    }

    const CharacterInfo& character = *fighter.myInfo;
    info = character.state;
    physicsData = character.physics;
    UseContinueHit = character.UseContinueHit;
    ContinueHitSpeed = character.ContinueHitSpeed;

    Physics = fighter.Physics().state;
    fighter.MoveSet().Save(MoveSet);
    HitBoxes = fighter.HitBoxes().state;
    place = PlaceRecord::Of(fighter.Object());
    characterPlace = PlaceRecord::Of(*fighter.character);

    EffectMirrorState.clear();
    for (const EffectMirrorController* mirror : fighter.EffectMirrorControllers) {
        // A null controller still gets an entry, so that indices keep matching
        // EffectMirrorControllers.
        EffectMirrorState.push_back(mirror ? mirror->MirrorState : 0);
    }
    rageParticles.clear();
    for (const RageParticleData& effect : fighter.rageSystemParticle) {
        rageParticles.push_back(SwitchRecord::Of(effect.rageParticle));
    }
}

void FighterBodyRecord::Restore(ControlsScript& fighter) const {
    CharacterInfo& character = *fighter.myInfo;
    character.state = info;
    character.physics = physicsData;
    character.UseContinueHit = UseContinueHit;
    character.ContinueHitSpeed = ContinueHitSpeed;

    // First, because loading another stance and posing the model touch what is restored below.
    fighter.MoveSet().Restore(MoveSet);
    fighter.state = controls;
    // Taken from the saved state, so progress goes back into the moves that were referenced at the
    // save, whatever the fighter was running before the restore.
    const std::array<MoveInfo*, MoveCount> liveMoves = MovesOf(controls);
    for (std::size_t i = 0; i < MoveCount; ++i) {
        if (liveMoves[i]) liveMoves[i]->Restore(moves[i]);
    }

    fighter.Physics().state = Physics;
    fighter.HitBoxes().state = HitBoxes;
    place.ApplyTo(fighter.Object());
    characterPlace.ApplyTo(*fighter.character);
    for (const SwitchRecord& effect : rageParticles) effect.Restore();
    // Entries are matched by index, so the live list must be at least as long as it was at the
    // save.
    for (std::size_t i = 0; i < EffectMirrorState.size(); ++i) {
        RestoreMirror(fighter.EffectMirrorControllers[i], EffectMirrorState[i]);
    }
    // Runs once the whole body is back in place. Held inputs, projectiles and props are restored
    // only after it.
    fighter.OnStateRestored();
}

void RRollback_ControlsScriptData::Save(const ControlsScript& fighter) {
    body.Save(fighter);
    inputs.clear();
    for (const InputReferences* input : InputsOf(fighter))
        inputs.push_back({input->engineRelatedButton, input->heldDown});

    // Resizing instead of clearing keeps the existing elements, so their snapshots can reuse
    // memory. A null projectile may leave an old snapshot behind, which Restore ignores.
    Projectiles.resize(fighter.projectiles.size());
    for (std::size_t i = 0; i < Projectiles.size(); ++i) {
        Projectiles[i].ProjectileObj = fighter.projectiles[i];
        if (fighter.projectiles[i]) fighter.projectiles[i]->Save(Projectiles[i].snapshot);
    }
    SaveProps(fighter);
}

void RRollback_ControlsScriptData::Restore(ControlsScript& fighter) const {
    body.Restore(fighter);
    const std::span<InputReferences* const> liveInputs = InputsOf(fighter);
    // Inputs are matched by position. The smaller size guards against a controller that is gone or
    // now has a different number of inputs.
    for (std::size_t i = 0; i < std::min(inputs.size(), liveInputs.size()); ++i) {
        liveInputs[i]->engineRelatedButton = inputs[i].engineRelatedButton;
        liveInputs[i]->heldDown = inputs[i].heldDown;
    }

    // The list is rebuilt from the snapshot, so a projectile fired after the save drops out of it,
    // and one that left the list since then returns if its handle still holds.
    fighter.projectiles.clear();
    for (const LiveProjectile& saved : Projectiles) {
        if (!saved.ProjectileObj) continue;
        saved.ProjectileObj->Restore(saved.snapshot);
        fighter.projectiles.push_back(saved.ProjectileObj);
    }
    RestoreProps();
}

void RRollback_ControlsScriptData::SaveProps(const ControlsScript& fighter) {
    ItemEnableActive.clear();
    for (const ItemEnable* group : fighter.m_ItemEnables) {
        if (!group) continue;
        for (SceneObject* item : group->Items) ItemEnableActive.push_back(SwitchRecord::Of(item));
    }

    // Cleared before the early return, so a character without references does not keep props from
    // an earlier save.
    ani_referceList.clear();
    const auto* references = fighter.character->GetInChildren<AnimationEventReference>();
    if (!references) return;
    for (const auto& [key, object] : references->GameObjParameters) {
        if (object) ani_referceList.push_back({SwitchRecord::Of(object), PlaceRecord::Of(*object)});
    }
}

// Needs no fighter, because the records hold handles to the objects. Empty handles are skipped.
void RRollback_ControlsScriptData::RestoreProps() const {
    for (const Prop& prop : ani_referceList) {
        if (!prop.object.object) continue;
        prop.object.Restore();
        prop.object.object->SetLocalPosition(prop.place.position);
        prop.object.object->SetLocalRotation(prop.place.rotation);
    }
    for (const SwitchRecord& item : ItemEnableActive) item.Restore();
}
