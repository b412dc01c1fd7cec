/// Blocking and parrying.
#include "core/delayed_actions.h"
#include "core/match_events.h"
#include "fighters/controls/reactions.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"

namespace {

constexpr float HighlightSeconds = 0.2f;

// Low hits and sweeps are stopped only in a crouch, overheads and high knockdowns only outside
// one. An airborne fighter is not crouching, so lows get past it even where air guarding is
// allowed. Other hit types depend on the last test alone: on the ground, or allowed in the air.
bool StanceStops(ControlsScript& fighter, HitType hitType, bool allowedInAir) {
    const bool isCrouching = fighter.state.currentState == PossibleStates::Crouch;
    if ((hitType == HitType::Low || hitType == HitType::Sweep) && !isCrouching) return false;
    if ((hitType == HitType::Overhead || hitType == HitType::HighKnockdown) && isCrouching) return false;
    return allowedInAir || fighter.Physics().IsGrounded();
}

// Empty when the fighter is neither standing nor crouching and cannot guard in the air.
// CheckBlocking then leaves isBlocking untouched.
std::optional<Reaction> GuardPose(ControlsScript& fighter) {
    const BasicMoves& moves = *fighter.MoveSet().basicMoves;
    if (fighter.state.currentState == PossibleStates::Stand) {
        return Reaction{moves.blockingHighPose, {"Blocking High Pose", "Blocking High Pose"}};
    }
    if (fighter.state.currentState == PossibleStates::Crouch) {
        return Reaction{moves.blockingCrouchingPose, {"Blocking Crouching Pose", "Blocking Crouching Pose"}};
    }
    if (!fighter.Physics().IsGrounded() && Rules().blockOptions.allowAirBlock) {
        return Reaction{moves.blockingAirPose, {"Blocking Air Pose", "Blocking Air Pose"}};
    }
    return std::nullopt;
}

/// The reactions of one kind of guard, by where the hit was taken.
struct GuardReactions {
    Reaction high;
    // Held by reference, so this struct must not outlive the BasicMoves it was built from. It has
    // no label of its own; For lends it the high one.
    const BasicMoveInfo& low;
    Reaction crouching;
    Reaction air;

    Reaction For(ControlsScript& fighter) const {
        if (fighter.state.currentState == PossibleStates::Crouch) return crouching;
        // Grounded states other than Stand and Crouch use the high reaction, and only those off
        // the ground use the air one.
        if (fighter.state.currentState != PossibleStates::Stand) return fighter.Physics().IsGrounded() ? high : air;
        // The low clip is optional: without it a low strike plays the high reaction.
        return WasStruckLow(fighter) && low.clip1 ? Reaction{low, high.label} : high;
    }
};

GuardReactions BlockReactions(const BasicMoves& moves) {
    constexpr std::string_view Place = "Blocking Animations";
    return {{moves.blockingHighHit, {"Blocking High Hit", Place}},
            moves.blockingLowHit,
            {moves.blockingCrouchingHit, {"Blocking Crouching Hit", Place}},
            {moves.blockingAirHit, {"Blocking Air Hit", Place}}};
}

GuardReactions ParryReactions(const BasicMoves& moves) {
    return {{moves.parryHigh, {"Parry High", "Parry Animations -> Standing"}},
            moves.parryLow,
            {moves.parryCrouching, {"Parry Crouching", "Parry Animations -> Crouching"}},
            {moves.parryAir, {"Parry Air", "Parry Animations -> Air"}}};
}

// Shared by blocks and parries, so a parried fighter also counts as block stunned. While
// blockStunned is set, CheckBlocking(false) does not lower the guard.
void EnterBlockStun(ControlsScript& fighter, float seconds) {
    fighter.state.blockStunned = true;
    fighter.state.currentSubState = SubStates::Blocking;
    fighter.state.stunTime = seconds;
    fighter.HitBoxes().state.isHit = true;
}

void PlayReaction(ControlsScript& fighter, const Reaction& reaction, const Hit& hit, bool decelerates) {
    std::string& clip = fighter.state.currentHitAnimation;
    clip = ControlsScript::GetHitAnimation(reaction.move, hit);
    // Reported only; the reaction is still played and fitted afterwards.
    if (!fighter.MoveSet().AnimationExists(clip)) ReportMissing(reaction.label);
    fighter.MoveSet().PlayBasicMove(reaction.move, clip, Rules().hitOptions.resetAnimationOnHit);
    FitReactionToStun(fighter, reaction.move, decelerates);
}

// The last stage of both guards. It has to follow ShowHitEffects, which sets the shakeCamera flag
// that HitPause reads.
void FreezeAndGiveWay(ControlsScript& fighter, const Hit& hit, const HitTypeOptions& effects, bool standsFirm) {
    fighter.HitPauseFor(hit);
    // The delay until ResetHit mixes two sources: the effects are those of the block or parry,
    // while the freezing time comes from the hit itself.
    fighter.QueueResetHit(effects, hit, ControlsScript::GetHitFreezingTime(hit));
    fighter.Physics().ResetForces(hit.resetPreviousHorizontalPush, hit.resetPreviousVerticalPush);
    // The push follows the attacker's facing and has no vertical part, so a guarded hit does not
    // lift the defender. A fighter that stands firm still has its earlier forces reset as the hit
    // asks; only the new push is left out.
    if (!standsFirm) fighter.Physics().AddForce({hit.pushForce.x, 0}, fighter.opControlsScript->Facing());
}

float ParryStunSeconds(const Hit& hit, int remainingFrames) {
    const BlockOptions& options = Rules().blockOptions;
    if (options.parryStunType == ParryStunType::Fixed) return FramesToSeconds(options.parryStunFrames);
    const float share = static_cast<float>(options.parryStunFrames) / 100;
    if (hit.hitStunType == HitStunType::Seconds) return hit.hitStunOnBlock * share;
    const int blockFrames = StunFrames(hit.hitStunType, hit.frameAdvantageOnBlock, hit.hitStunOnBlock, remainingFrames);
    // At least one frame, since the frame advantage can bring the block frames down to zero or
    // below.
    return FramesToSeconds(std::max(Math::ToInt(static_cast<float>(blockFrames) * share), 1));
}

}  // namespace

bool ControlsScript::TestBlockStances(HitType hitType) {
    const BlockOptions& options = Rules().blockOptions;
    return options.blockType != BlockType::None && StanceStops(*this, hitType, options.allowAirBlock);
}

bool ControlsScript::TestParryStances(HitType hitType) {
    const BlockOptions& options = Rules().blockOptions;
    return options.parryType != ParryType::None && StanceStops(*this, hitType, options.allowAirParry);
}

// Called with true to raise the guard and false to drop it. During a freeze or a take-off both
// requests are ignored and the current guard stays.
void ControlsScript::CheckBlocking(bool flag) {
    if (Physics().state.freeze || Physics().state.isTakingOff) return;
    if (!flag) {
        if (!state.blockStunned) state.isBlocking = false;
        return;
    }
    if (!state.potentialBlock || !Rules().hitOptions.resetAnimationOnHit) return;
    if (state.currentMove) {
        // A running move uses up the chance to block: once it ends, potentialBlock must be set
        // again before a pose can start.
        state.potentialBlock = false;
        return;
    }

    const std::optional<Reaction> pose = GuardPose(*this);
    if (!pose) return;
    if (!pose->move.clip1) ReportMissing(pose->label);
    MoveSet().PlayBasicMove(pose->move);
    state.isBlocking = true;
}

void ControlsScript::GetHitBlocking(const std::shared_ptr<Hit>& hit, int remainingFrames, const Contact& location) {
    // A block cannot absorb a lethal hit. With 10 life points left and 10 damage on block, the hit
    // is handled as an unguarded one, and none of the block's stun, events or effects happen.
    if (hit->damageOnBlock >= myInfo->state.currentLifePoints) return GetHit(hit, remainingFrames, location);
    DamageMe(hit->damageOnBlock);
    EnterBlockStun(*this,
                   StunSeconds(hit->hitStunType, hit->frameAdvantageOnBlock, hit->hitStunOnBlock, remainingFrames));
    Kordo::FireBlock(HitBoxes().GetStrokeHitBox(), opControlsScript->state.currentMove, myInfo);

    const BlockOptions& options = Rules().blockOptions;
    ShowHitEffects(options.blockHitEffects, *hit, location);
    PlayReaction(*this, BlockReactions(*MoveSet().basicMoves).For(*this), *hit,
                 Rules().hitOptions.useHitStunDeceleration);
    FreezeAndGiveWay(*this, *hit, options.blockHitEffects, options.ignoreAppliedForceBlock);
}

// A parry costs no life points. Otherwise it takes the same steps as a block, with its own stun
// length, effects and reactions.
void ControlsScript::GetHitParry(const std::shared_ptr<Hit>& hit, int remainingFrames, const Contact& location) {
    const BlockOptions& options = Rules().blockOptions;
    Kordo::FireAlert(Words().parry, myInfo);
    EnterBlockStun(*this, ParryStunSeconds(*hit, remainingFrames));
    // Spends the parry: IsParried needs a value above 0, so the next hit needs a new parry input
    // unless easyParry is on.
    if (!options.easyParry) state.potentialParry = 0;
    if (options.resetButtonSequence) MoveSet().ClearLastButtonSequence();
    Kordo::FireParry(HitBoxes().GetStrokeHitBox(), opControlsScript->state.currentMove, myInfo);

    // Null when the parry effects have no particle or there is no contact, so there may be nothing
    // to scale.
    if (SceneObject* spark = ShowHitEffects(options.parryHitEffects, *hit, location)) {
        spark->SetLocalScale(InFacing(Vector3(1)));
    }
    // The false means a parry reaction is not decelerated, whereas a block follows
    // useHitStunDeceleration.
    PlayReaction(*this, ParryReactions(*MoveSet().basicMoves).For(*this), *hit, false);
    if (options.highlightWhenParry) {
        HighlightOn(*character, true);
        Kordo::DelaySynchronizedAction(Action(this, &ControlsScript::HighlightOff), HighlightSeconds);
    }
    FreezeAndGiveWay(*this, *hit, options.parryHitEffects, options.ignoreAppliedForceParry);
}
