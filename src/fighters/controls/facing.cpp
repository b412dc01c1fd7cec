/// Which way a fighter faces, and the switches on its model.
#include "fighters/controls_script.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/fight_rules.h"
#include "fighters/head_look_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"

namespace {

Quaternion Heading(float degrees) { return Math::AngleAxis(degrees, Math::Up); }

// Tests the reasons against turning one by one; a single one is enough to keep the fighter's side
// and heading as they are. validateRotation asks this before it calls testCharacterRotation.
bool MayTurn(const ControlsScript& fighter) {
    const ControlsState& state = fighter.state;
    const CharacterRotationOptions& options = Rules().characterRotationOptions;
    const MoveInfo* move = state.currentMove.get();
    if (fighter.Physics().state.freeze || state.currentState == PossibleStates::Down) return false;
    // During a move, turning needs autoCorrectRotation and a frame that has reached the window.
    // With a window of 5, frames 0 to 4 refuse and frame 5 allows it.
    if (move && (!move->autoCorrectRotation || move->state.currentFrame < move->frameWindowRotation)) return false;
    if (fighter.Physics().IsJumping() && !options.rotateWhileJumping) return false;
    if (fighter.IsStunned() && !options.fixRotationWhenStunned) return false;
    if (state.isBlocking && !options.fixRotationWhenBlocking) return false;
    // With rotateOnMoveOnly a fighter playing its idle clip does not turn; any other clip lets it.
    return !options.rotateOnMoveOnly || !fighter.MoveSet().IsAnimationPlaying(fighter.MoveSet().basicMoves->idle.name);
}

// A mirror of 1 means the fighter stands to the right of its opponent, -1 to the left. Clearing
// potentialBlock makes CheckBlocking refuse a new guard until the flag is set again for the new
// side.
void ChangeSide(ControlsScript& fighter, int mirror) {
    const bool onTheRight = mirror == 1;
    fighter.state.mirror = mirror;
    for (EffectMirrorController* effect : fighter.EffectMirrorControllers) {
        if (!effect) continue;
        if (onTheRight) {
            effect->SetMirror();
        } else {
            effect->UnMirror();
        }
    }
    fighter.state.potentialBlock = false;
    fighter.InvertRotation();
    if (Rules().characterRotationOptions.autoMirror) fighter.ForceMirror(onTheRight);
}

/// Writing an unchanged rotation would make every bone work out its place again.
void TurnModel(SceneObject& model, Quaternion rotation) {
    if (model.LocalRotation() != rotation) model.SetLocalRotation(rotation);
}

}  // namespace

// In the air, in a freeze or during a move the model first snaps to its heading, unless the
// fighter is down. A gradual turn therefore plays out over several steps only on the ground,
// unfrozen and without a move.
void ControlsScript::validateRotation() {
    if (!Physics().IsGrounded() || Physics().state.freeze || state.currentMove) fixCharacterRotation();
    if (MayTurn(*this)) testCharacterRotation(Rules().characterRotationOptions.rotationSpeed);
}

// Picks the side from the x positions, then turns the model towards the heading. forceMirror
// applies the side again even when mirror already matches. At equal x neither branch runs and the
// side is kept.
void ControlsScript::testCharacterRotation(float rotationSpeed, bool forceMirror) {
    if (!opponent) return;
    const float x = TPosition().x;
    const float opponentX = opponent->Position().x;
    if ((state.mirror == -1 || forceMirror) && x > opponentX) {
        ChangeSide(*this, 1);
    } else if ((state.mirror == 1 || forceMirror) && opponentX > x) {
        ChangeSide(*this, -1);
    }

    const Quaternion goal = Heading(state.standardYRotation);
    // The share of the remaining turn made in this step. With a step of 0.02 seconds and a speed
    // of 20 it is 0.4, so each step covers 40% of what is left; from 1 upwards the model goes
    // straight to the goal.
    const float factor = Time::FixedStep() * rotationSpeed;
    if (character->LocalRotation() == goal) return;
    TurnModel(*character, factor >= 1 ? goal : Math::Slerp(character->LocalRotation(), goal, factor));
}

void ControlsScript::fixCharacterRotation() {
    if (state.currentState != PossibleStates::Down) TurnModel(*character, Heading(state.standardYRotation));
}

void ControlsScript::ForceMirror(bool toggle) {
    if (myInfo->animationType == AnimationType::Legacy) {
        // Legacy models ignore toggle: each call flips the x scale, so two calls cancel out. This
        // branch also returns before the hit boxes are inverted.
        character->SetLocalScale(character->LocalScale() * Vector3(-1, 1, 1));
        return;
    }
    HitBoxes().InvertHitBoxes(toggle);
    if (StateMachineControl* animation = MoveSet().stateMachineControl) {
        animation->SetMirror(toggle, Rules().characterRotationOptions.mirrorBlending, true);
    }
}

void ControlsScript::ToggleHeadLook(bool flag) {
    // The flag is stored even when there is no head look script, and OnStateRestored passes it
    // back in.
    state.headLookEnabled = flag;
    if (headLookScript) headLookScript->SetEnabled(flag);
}

void ControlsScript::RePlayAnimation() {
    if (MoveSet().legacyControl) MoveSet().legacyControl->RePlay();
}

void ControlsScript::PausePlayAnimation(bool pause, float animSpeed) { MoveSet().PausePlayAnimation(pause, animSpeed); }

void ControlsScript::HighlightOn(SceneObject& target, bool flag) {
    state.lit = flag;
    if (flag) {
        highlight.Apply(target, Rules().blockOptions.parryColor);
    } else {
        highlight.Remove();
    }
}

// Takes no arguments so that GetHitParry can queue it as a delayed action.
void ControlsScript::HighlightOff() { HighlightOn(*character, false); }

// The highlight, rage material, head look, hit box visibility and particle mirroring live outside
// the state, so restoring the state alone would not change them. Each is applied again from its
// stored value. A new switch of this kind needs its own line here.
void ControlsScript::OnStateRestored() {
    HighlightOn(*character, state.lit);
    ShowRageMaterial(state.isAddingMaterialRaged);
    ToggleHeadLook(state.headLookEnabled);
    HitBoxes().ApplyVisibility();
    RageParticleMirror(state.rageMirror);
}
