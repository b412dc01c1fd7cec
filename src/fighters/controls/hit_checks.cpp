/// The attacker's side of a hit: testing it against the opponent, and what its contact does to the attacker.
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"

namespace {

/// A defender this near to a wall pushes the attacker back.
constexpr float CornerWidth = 2;

// Carries one queued hit through its whole test against the opponent. Run checks the conditions
// and the contact, lets the defender react, then pays out gauge and applies the recoil. It holds
// only references, so it must not outlive the call that creates it.
class HitCheck {
public:
    HitCheck(ControlsScript& attacker, const Ref<MoveInfo>& running, Hit& hit)
        : attacker(attacker), running(running), hit(hit) {}

    void Run() {
        if (hit.state.disabled || !defender.ValidateHit(hit)) return;
        const Contact contact = FindContact();
        if (!contact) return;
        // Recorded before the branches below, so throws and counter attacks count as connections
        // too. Those two then return without gauge, recoil or hit pause, and without disabling the
        // hit.
        NoteConnection();
        if (hit.hitConfirmType == HitConfirmType::Throw) return Throw();
        if (hit.hitConfirmType == HitConfirmType::CounterAttack) {
            move.IsCanCounterAttack = true;
            return;
        }

        // Points at the hit but shares ownership of the move that contains it, so the hit stays
        // valid for as long as a reaction keeps the pointer.
        const std::shared_ptr<Hit> shared(running, &hit);
        // What is left of the attacker's move, used to turn frame advantage into stun. At frame 12
        // of 40 it is 28.
        const int remainingFrames = move.totalFrames - move.state.currentFrame;
        // Blocking is tested before parrying, so a hit that meets both conditions is blocked.
        if (IsBlocked()) {
            defender.GetHitBlocking(shared, remainingFrames, contact);
            Reward(move.gaugeGainOnBlock, move.opGaugeGainOnBlock, move.OPRageOnBlock);
            move.state.hitConfirmOnBlock = true;
        } else if (IsParried()) {
            defender.GetHitParry(shared, remainingFrames, contact);
            Reward(0, move.opGaugeGainOnParry, 0);
            move.state.hitConfirmOnParry = true;
        } else {
            defender.GetHit(shared, remainingFrames, contact);
            Reward(move.gaugeGainOnHit, move.opGaugeGainOnHit, move.OPRageOnHit);
            attacker.PullTowardsOpponent(hit.pullSelfIn, hit.pullSelfIn.characterBodyPart,
                                         hit.pullSelfIn.enemyBodyPart);
            move.state.hitConfirmOnStrike = true;
        }

        Recoil();
        // Read after the defender has reacted, because that reaction is what sets its freeze. The
        // attacker pauses only when the defender's physics is frozen.
        if (defender.Physics().state.freeze) attacker.HitPauseFor(hit);
        const bool repeats = hit.continuousHit || (attacker.myInfo->UseContinueHit && hit.EffectByContinueHitBuff);
        // An ordinary hit connects once: the first test in Run skips it from now on. Continuous
        // hits stay enabled and can land again.
        if (!repeats) hit.state.disabled = true;
    }

private:
    Contact FindContact() {
        const HitBoxesScript& boxes = attacker.HitBoxes();
        // The boxes follow body parts, so their positions must be refreshed from the current pose
        // before the bounds and the collision test use them.
        for (HurtBox& box : hit.hurtBoxes) box.position = boxes.GetPosition(box.bodyPart);
        boxes.UpdateBounds(hit.hurtBoxes);
        return defender.HitBoxes().TestCollisionWithMirror(hit.hurtBoxes, hit.hitConfirmType, attacker.Facing());
    }

    void NoteConnection() {
        ControlsState& state = attacker.state;
        // A different move starts with a fresh record. Contacts of type OnHits store the move but
        // do not set tempBeenHits.
        if (state.tempMoveInfo && state.tempMoveInfo != running) state.tempBeenHits = false;
        state.tempMoveInfo = running;
        if (hit.hitConfirmType != HitConfirmType::OnHits) state.tempBeenHits = true;
    }

    void Throw() {
        const MoveInfo* answer = defender.state.currentMove.get();
        // The throw is escaped only when the hit allows it, the attacker has not ruled it out and
        // the defender is itself in a throw move. The attacker then casts techMove in place of
        // throwMove.
        const bool isTeched = !attacker.state.IsCanNotTechable && hit.techable && answer && answer->IsThrow(true);
        attacker.CastMove(isTeched ? hit.techMove : hit.throwMove, true);
    }

    bool IsBlocked() {
        const CharacterInfo& info = *attacker.myInfo;
        const bool rageBreaksGuard =
            attacker.state.rageParticleIsUsing && info.IncreaseStrengthToAll && info.RageUnblockable;
        return !defender.IsStunned() && !defender.state.currentMove && defender.state.isBlocking &&
               defender.TestBlockStances(hit.hitType) && !hit.unblockable && !rageBreaksGuard;
    }

    // Needs an open parry window, no running move and a fitting stance. Unlike IsBlocked it does
    // not look at stun, unblockable or the attacker's rage.
    bool IsParried() {
        return defender.state.potentialParry > 0 && !defender.state.currentMove &&
               defender.TestParryStances(hit.hitType);
    }

    void Reward(int attackerGauge, int defenderGauge, float defenderRage) {
        // damageOnHit decides for blocks and parries as well, so a hit without damage gives no
        // gauge or rage in any outcome.
        if (hit.damageOnHit <= 0) return;
        attacker.AddGauge(static_cast<float>(attackerGauge));
        defender.AddGauge(static_cast<float>(defenderGauge));
        defender.AddRagePower(defenderRage);
    }

    void Recoil() {
        PhysicsScript& physics = attacker.Physics();
        physics.ResetForces(hit.resetPreviousHorizontal, hit.resetPreviousVertical);
        physics.AddForce(hit.appliedForce, attacker.Facing());

        const StageOptions& stage = *Rules().selectedStage;
        const float x = defender.TPosition().x;
        // With the left boundary at -20, a defender at x = -18 or below is cornered.
        const bool isCornered = x <= stage.leftBoundary + CornerWidth || x >= stage.rightBoundary - CornerWidth;
        if (!isCornered || !physics.IsGrounded() || Rules().comboOptions.neverCornerPush || !hit.cornerPush) return;
        // The attacker takes over the push, plus an amount for the defender's air time: a push of
        // 10, 0.5 seconds in the air and a friction of 20 give 20.
        const float push = hit.pushForce.x + defender.Physics().state.airTime * defender.myInfo->physics.friction;
        physics.ResetForces(hit.resetPreviousHorizontalPush, false);
        // mirror is 1 when the attacker stands on the right, so it points away from the opponent
        // and the attacker slides out of the corner.
        physics.AddForce({push, 0}, attacker.state.mirror);
    }

    // Members are initialised in the order they are declared. attacker and running must stay above
    // move and defender, whose initialisers read them.
    ControlsScript& attacker;
    const Ref<MoveInfo>& running;
    Hit& hit;
    MoveInfo& move = *running;
    ControlsScript& defender = *attacker.opControlsScript;
};

}  // namespace

// Each entry keeps a reference to the move beside the raw pointer to its hit, so the pointer stays
// good until ChkHitAction has run the queue.
void ControlsScript::SetHitAction(const Ref<MoveInfo>& move, Hit& hit) { HitAction.push_back({move, &hit}); }

void ControlsScript::ChkHitAction() {
    for (const QueuedHit& queued : HitAction) HitCheck(*this, queued.move, *queued.hit).Run();
    HitAction.clear();
}

// Asked of the defender before any collision test. Each condition turns the hit away on its own,
// and a defender whose combo has reached maxCombo takes no further hits.
bool ControlsScript::ValidateHit(const Hit& hit) {
    if (state.comboHits >= Rules().comboOptions.maxCombo) return false;
    if (!hit.groundHit && Physics().IsGrounded()) return false;
    if (!hit.crouchingHit && state.currentState == PossibleStates::Crouch) return false;
    // A hit that cannot strike the air also misses a fighter in StraightJump, even while its
    // physics still counts as grounded.
    if (!hit.airHit && (!Physics().IsGrounded() || state.currentState == PossibleStates::StraightJump)) return false;
    if (!hit.stunHit && IsStunned()) return false;
    if (!hit.downHit && state.currentState == PossibleStates::Down) return false;
    return MoveSetScript::ValidadeBasicMove(hit.opponentConditions, *this) &&
           MoveSet().ValidateMoveStances(hit.opponentConditions, *this);
}

void ControlsScript::PullTowardsOpponent(const PullIn& pull, BodyPart ownPart, BodyPart opponentPart) {
    if (ownPart == BodyPart::none || opponentPart == BodyPart::none) return;
    if (!HitBoxes().GetTransform(ownPart) || !opHitBoxesScript->GetTransform(opponentPart)) return;
    // Moves the whole fighter by the gap between the two parts, so that its own part lands on the
    // opponent's. Standing at x = 1 with a hand at 1.5 and the other part at 3, the target is 2.5.
    const Vector3 target =
        TPosition() + (opHitBoxesScript->GetPosition(opponentPart) - HitBoxes().GetPosition(ownPart));

    // Replaces any pull still in progress. The target lies in the z = 0 plane, and at ground
    // height when forceStand is set.
    PullIn& active = state.activePullIn.emplace();
    active.position = {target.x, pull.forceStand ? 0 : target.y, 0};
    active.speed = pull.speed;
    active.forceStand = pull.forceStand;
    if (pull.forceStand) Physics().ForceGrounded();
}
