/// How a stun runs out, and getting up again.
#include "core/match_events.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"

namespace {

/// A way to get up, and the falls that it follows.
struct StandUpRule {
    // Pointers to members let one constant table serve different characters; they are applied to a
    // fighter's own BasicMoves when a rule is tested.
    BasicMoveInfo BasicMoves::*standUp;
    /// Follows either clip of this reaction, and only the first clip of that one.
    BasicMoveInfo BasicMoves::*reaction;
    BasicMoveInfo BasicMoves::*firstClipReaction;
    StandUpOptions chosenBy;
    SubKnockdownOptions KnockDownOptions::*timing;

    bool Follows(const ControlsState& state, const BasicMoves& moves) const {
        const std::string& fall = state.currentHitAnimation;
        if (state.standUpOverride == chosenBy) return true;
        if (firstClipReaction && fall == (moves.*firstClipReaction).name) return true;
        // Both clip names must begin with the reaction's name. This quick test also spares
        // building the name of the second clip for falls that cannot match.
        if (!reaction || !fall.starts_with((moves.*reaction).name)) return false;
        return fall == (moves.*reaction).name || fall == MoveSetScript::GetAnimationString(moves.*reaction, 2);
    }
};

// The first rule that fits is taken, so the order counts.
constexpr StandUpRule FromLying[] = {
    {&BasicMoves::standUpFromAirHit, &BasicMoves::fallingFromAirHit, &BasicMoves::getHitAir,
     StandUpOptions::AirJuggleClip, &KnockDownOptions::air},
    {&BasicMoves::standUpFromKnockBack, &BasicMoves::getHitKnockBack, nullptr, StandUpOptions::KnockBackClip,
     &KnockDownOptions::air},
    {&BasicMoves::standUpFromStandingHighHit, &BasicMoves::getHitHighKnockdown, nullptr,
     StandUpOptions::HighKnockdownClip, &KnockDownOptions::high},
    {&BasicMoves::standUpFromStandingMidHit, &BasicMoves::getHitMidKnockdown, nullptr, StandUpOptions::LowKnockdownClip,
     &KnockDownOptions::highLow},
    {&BasicMoves::standUpFromSweep, &BasicMoves::getHitSweep, nullptr, StandUpOptions::SweepClip,
     &KnockDownOptions::sweep},
    {&BasicMoves::standUpFromAirWallBounce, &BasicMoves::airWallBounce, nullptr, StandUpOptions::AirWallBounceClip,
     &KnockDownOptions::wallbounce},
    {&BasicMoves::standUpFromGroundBounce, &BasicMoves::groundBounce, &BasicMoves::fallingFromGroundBounce,
     StandUpOptions::GroundBounceClip, &KnockDownOptions::air},
};
// Not part of the table: FindStandUp returns it for a fighter who is down when no rule fits or the
// fitting one has no clip.
constexpr StandUpRule DefaultStandUp{&BasicMoves::standUp, nullptr, nullptr, StandUpOptions::DefaultClip,
                                     &KnockDownOptions::air};

/// Reactions that end on the floor although the fighter never counts as down.
constexpr StandUpRule FromCollapse[] = {
    {&BasicMoves::standUpFromCrumple, nullptr, &BasicMoves::getHitCrumple, StandUpOptions::CrumpleClip,
     &KnockDownOptions::crumple},
    {&BasicMoves::standUpFromStandingWallBounce, nullptr, &BasicMoves::standingWallBounceKnockdown,
     StandUpOptions::StandingWallBounceClip, &KnockDownOptions::wallbounce},
};

/// Null for a fighter who is on its feet.
const StandUpRule* FindStandUp(const ControlsState& state, const BasicMoves& moves) {
    if (state.currentState == PossibleStates::Down) {
        for (const StandUpRule& rule : FromLying) {
            if ((moves.*rule.standUp).clip1 && rule.Follows(state, moves)) return &rule;
        }
        return &DefaultStandUp;
    }
    for (const StandUpRule& rule : FromCollapse) {
        // No clip is asked for here. If it is missing, StandUpWhenDue plays the default clip, but
        // with this rule's timing.
        if (rule.Follows(state, moves)) return &rule;
    }
    return nullptr;
}

void StandUpWhenDue(ControlsScript& fighter) {
    MoveSetScript& moveSet = fighter.MoveSet();
    const BasicMoves& moves = *moveSet.basicMoves;
    const StandUpRule* rule = FindStandUp(fighter.state, moves);
    if (!rule) return;
    const SubKnockdownOptions& timing = Rules().knockDownOptions.*rule->timing;
    const BasicMoveInfo& standUp = (moves.*rule->standUp).clip1 ? moves.*rule->standUp : moves.standUp;
    // Getting up starts once the stun left is no longer than standUpTime: with 1 second knocked
    // out and 0.4 to stand up, a stun of 1.4 leads to a start at 0.4. A clip that already plays is
    // not restarted in later steps.
    if (fighter.state.stunTime > timing.standUpTime || moveSet.IsAnimationPlaying(standUp.name)) return;

    if (!standUp.clip1) ReportMissing({"Stand Up", "Stand Up"});
    moveSet.PlayBasicMove(moves.standUp, standUp.name);
    if (moves.standUp.autoSpeed) {
        // Fits the clip's length into standUpTime, so that the fighter stands when the stun runs
        // out.
        moveSet.SetAnimationSpeed(standUp.name,
                                  SpeedToFill(moveSet.GetAnimationLengh(standUp.name), timing.standUpTime));
    }
    if (timing.hideHitBoxes) fighter.HitBoxes().HideHitBoxes(true);
}

void DecelerateReaction(ControlsScript& fighter) {
    ControlsState& state = fighter.state;
    if (state.hitStunDeceleration <= 0 || state.currentMove) return;
    // The value is speed and time left at once: 0.5 with a step of 0.02 gives a speed of 0.48, and
    // so on down to 0, where normal speed returns.
    state.hitStunDeceleration = std::max(state.hitStunDeceleration - Time::FixedStep(), 0.0f);
    if (state.hitStunDeceleration == 0) {
        fighter.MoveSet().RestoreAnimationSpeed();
    } else {
        fighter.MoveSet().SetAnimationNormalizedSpeed(state.currentHitAnimation, state.hitStunDeceleration, false);
    }
}

}  // namespace

float ControlsScript::AdjustKnockdownVariables(const SubKnockdownOptions& knockdownOptions) {
    // Old forces are cleared first, so that what remains is the predefined push in the direction
    // the opponent faces.
    Physics().ResetForces(true, true);
    Physics().AddForce(knockdownOptions.predefinedPushForce, opControlsScript->Facing());
    state.currentState = PossibleStates::Down;
    // The caller gets the whole stun, of which StandUpWhenDue uses the last standUpTime for
    // getting up.
    return knockdownOptions.knockedOutTime + knockdownOptions.standUpTime;
}

void ControlsScript::ApplyStun(const InputTable& /*previousInputs*/, const InputTable& /*currentInputs*/) {
    DecelerateReaction(*this);
    const bool isHeldUntilLanding = state.airRecoveryType == AirRecoveryType::DontRecover && !Physics().IsGrounded() &&
                                    IsStunned() && state.currentState != PossibleStates::Down;
    // While a fighter without air recovery is falling, the stun is set back to 1 in each step and
    // cannot run out. The countdown starts from there once it lands or counts as down.
    state.stunTime = isHeldUntilLanding ? 1 : state.stunTime - Time::FixedStep();

    if (!state.isDead && !state.currentMove && Physics().IsGrounded()) StandUpWhenDue(*this);
    if (state.stunTime <= 0) ReleaseStun(false);
}

void ControlsScript::ReleaseStun(bool isForce) {
    if (!isForce && !IsHeldByStun()) return;
    // Read before ClearCombo zeroes the hits; opInfo is passed because the opponent landed them.
    if (!state.isBlocking && state.comboHits > 1 &&
        Rules().comboOptions.comboDisplayMode == ComboDisplayMode::ShowAfterComboExecution) {
        Kordo::FireAlert(Words().combo, opInfo);
    }

    state.currentSubState = SubStates::Resting;
    state.blockStunned = false;
    state.stunTime = 0;
    ClearCombo();
    state.airJuggleHits = 0;
    CheckBlocking(false);
    Physics().ResetWeight();
    ForgetStun();

    // A stun that ends in the air leaves currentState alone and marks the recovery; standing is
    // for a fighter on the ground.
    const bool isGrounded = Physics().IsGrounded();
    state.isAirRecovering = !isGrounded;
    if (!state.isDead) ToggleHeadLook(true);
    if (isGrounded) state.currentState = PossibleStates::Stand;
}

void ControlsScript::ClearCombo() {
    state.comboHits = 0;
    state.comboDamage = 0;
    state.comboHitDamage = 0;
}

// Shared by ReleaseStun and ResetData. An override left in place could pick the stand-up of the
// next knockdown.
void ControlsScript::ForgetStun() {
    state.currentHit = nullptr;
    state.consecutiveCrumple = 0;
    state.standUpOverride = StandUpOptions::None;
    PhysicsScript::State& physics = Physics().state;
    physics.isWallBouncing = false;
    physics.wallBounceTimes = 0;
    physics.overrideStunAnimation.reset();
}
