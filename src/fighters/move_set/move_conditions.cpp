// Whether a move may start, whatever the input: its costs and the conditions on both fighters.
#include "core/config.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace {

/// How much of the stand-up animation must have played before a move can cut it short.
constexpr float StandUpCancelPoint = 0.5f;

// Both bounds are whole percentages and inclusive, while the share is a fraction. With 25 and 75,
// a share of 0.25 or 0.75 passes and 0.8 does not; a share above 1 fails even when the upper bound
// is 100.
bool IsWithinPercent(float share, int low, int high) {
    constexpr float Whole = 100;
    return share >= static_cast<float>(low) / Whole && share <= static_cast<float>(high) / Whole;
}

// Only jumping and standing carry finer limits. A jump is tested by how much of its arc has
// passed. On the ground, resting, moving back and moving forward each need their own flag, and a
// fighter in another sub-state passes all three tests.
bool AllowsMotion(const PossibleMoveStates& allowed, const ControlsState& fighter) {
    switch (fighter.currentState) {
        case PossibleStates::StraightJump:
        case PossibleStates::ForwardJump:
        case PossibleStates::BackJump:
            return IsWithinPercent(fighter.normalizedJumpArc, allowed.jumpArcBegins, allowed.jumpArcEnds);
        case PossibleStates::Stand:
            return (allowed.standBy || fighter.currentSubState != SubStates::Resting) &&
                   (allowed.movingBack || fighter.currentSubState != SubStates::MovingBack) &&
                   (allowed.movingForward || fighter.currentSubState != SubStates::MovingForward);
        default: return true;
    }
}

// The bypass lifts only the comparison of states, and only for a standing fighter. Distance,
// motion, blocking and stun are still tested, and the motion test goes by the state the fighter is
// in, not by the one the condition names.
bool Matches(const PossibleMoveStates& allowed, const ControlsState& fighter, bool bypassCrouchStance) {
    const bool isBypassed = bypassCrouchStance && fighter.currentState == PossibleStates::Stand;
    if (allowed.possibleState != fighter.currentState && !isBypassed) return false;
    if (!IsWithinPercent(fighter.normalizedDistance, allowed.proximityRangeBegins, allowed.proximityRangeEnds))
        return false;
    const bool isBlocking = fighter.currentSubState == SubStates::Blocking || fighter.isBlocking;
    // A condition on lying down ignores stun, so a stunned fighter on the floor meets it without
    // the `stunned` flag.
    const bool isStunned =
        fighter.currentSubState == SubStates::Stunned && allowed.possibleState != PossibleStates::Down;
    return AllowsMotion(allowed, fighter) && (allowed.blocking || !isBlocking) && (allowed.stunned || !isStunned);
}

/// The debug start's switches that make a cost free, for both players or for one.
bool IsWaived(int playerNum, bool forBoth, bool forPlayer1, bool forPlayer2) {
    // Without the debug start no switch has an effect. Any player number other than 1 takes player
    // 2's switch.
    return Kordo::config->debugOptions.startGameImmediately && (forBoth || (playerNum == 1 ? forPlayer1 : forPlayer2));
}

// A move without predecessors can start from anything. One that has them needs a running move, so
// it fails when the fighter is idle.
bool FollowsItsPredecessor(const MoveInfo& move, const MoveInfo* currentMove) {
    return move.previousMoves.empty() ||
           (currentMove && MoveSetScript::searchMove(currentMove->moveName, move.previousMoves));
}

// The causing move alone is not enough: the stun must still be running. The name is lowered first,
// so "Super" and "SUPER" both count.
bool IsStunnedBySuper(const ControlsScript& fighter) {
    const Ref<MoveInfo>& cause = fighter.state.StunnedOpMove;
    return fighter.IsStunned() && cause && Contains(ToLower(cause->name), "super");
}

/// Once the opponent's throw has taken hold, neither a throw nor a tech answers it.
bool IsTooLateToTech(const MoveInfo& move, const ControlsScript* opponent) {
    return opponent && opponent->state.IsCanNotTechable &&
           (Contains(move.moveName, "Tech") || Contains(move.moveName, "Throw"));
}

}  // namespace

bool MoveSetScript::hasEnoughGauge(float gaugeNeeded) const {
    const DebugOptions& debug = Kordo::config->debugOptions;
    // A game without a gauge makes every gauge cost free. Otherwise a cost equal to the points
    // held is still affordable.
    return IsWaived(controlsScript->playerNum, debug.IgnoreGauge, debug.Ignore1PGauage, debug.Ignore2PGauage) ||
           !Kordo::config->gameGUI.hasGauge || gaugeNeeded <= controlsScript->myInfo->state.currentGaugePoints;
}

bool MoveSetScript::hasEnoughRage(float rageNeeded) const {
    const DebugOptions& debug = Kordo::config->debugOptions;
    // The drain of rage mode can leave the bar below zero for a frame, which must not bar the moves that are free.
    return IsWaived(controlsScript->playerNum, debug.IgnoreRage, debug.Ignore1PRage, debug.Ignore2PRage) ||
           rageNeeded <= std::max(controlsScript->myInfo->state.currentRagePower, 0.0f);
}

// The gauge must suffice in every case; rage is judged after it, in one of three ways.
bool MoveSetScript::CanAfford(const MoveInfo& move, bool needsRageMode) const {
    if (!hasEnoughGauge(static_cast<float>(move.gaugeUsage))) return false;
    const bool isRaging = controlsScript->state.rageParticleIsUsing;
    // In rage mode a move that is to be overridden depends only on having a replacement. Its own
    // rage cost is not looked at.
    if (isRaging && move.OverrideMoveOnRaged) return move.MoveOnRaged != nullptr;
    // A move triggered by rage asks for the mode and not for an amount of rage. A caller that
    // passes false for `needsRageMode` drops even that.
    return move.TriggerOnRage ? isRaging || !needsRageMode : hasEnoughRage(move.RageUsage);
}

// The entries are alternatives, so the first that matches decides. A stand-up entry goes by the
// progress of the animation alone and skips the tests in Matches.
bool MoveSetScript::ValidateMoveStances(const PlayerConditions& conditions, const ControlsScript& cScript,
                                        bool bypassCrouchStance) const {
    for (const PossibleMoveStates& allowed : conditions.possibleMoveStates) {
        const bool isStandUp = allowed.possibleState == PossibleStates::StandUp;
        if (isStandUp ? IsStateStandUp() : Matches(allowed, cScript.state, bypassCrouchStance)) return true;
    }
    // Reached only when no entry matched, so an empty list means that there is no restriction.
    return conditions.possibleMoveStates.empty();
}

bool MoveSetScript::ValidadeBasicMove(const PlayerConditions& conditions, const ControlsScript& cScript) {
    return conditions.basicMoveLimitation.empty() ||
           HasItem(conditions.basicMoveLimitation, cScript.state.currentBasicMove);
}

bool MoveSetScript::IsStateStandUp() const {
    // The name is tested first because the position read below is not tied to any clip name.
    if (!IsAnimationPlaying(basicMoves->standUp.name)) return false;
    const float played =
        legacyControl ? legacyControl->NormalizedTime() : stateMachineControl->GetCurrentClipPosition();
    return played >= StandUpCancelPoint;
}

// A missing fighter counts as meeting its conditions, so a move can be tested without an opponent.
// The bypass is for the fighter itself and is never extended to the opponent.
bool MoveSetScript::MeetsConditions(const MoveInfo& move, bool bypassCrouchStance) const {
    const auto meets = [this](const PlayerConditions& conditions, const ControlsScript* fighter, bool bypass) {
        return !fighter ||
               (ValidateMoveStances(conditions, *fighter, bypass) && ValidadeBasicMove(conditions, *fighter));
    };
    return meets(move.selfConditions, controlsScript, bypassCrouchStance) &&
           meets(move.opponentConditions, controlsScript->opControlsScript, false);
}

bool MoveSetScript::IsAllowed(const MoveInfo& move, const MoveInfo* currentMove) const {
    const ControlsScript& fighter = *controlsScript;
    if (!CanAfford(move, true) || !FollowsItsPredecessor(move, currentMove)) return false;
    if (fighter.state.isAirRecovering && fighter.state.airRecoveryType == AirRecoveryType::CantMove) return false;
    // An open link of the running move can waive the conditions on both fighters. Costs,
    // predecessors, air recovery, a super's stun and the throw test still apply.
    const bool isWaived = currentMove && searchMove(move.moveName, currentMove->frameLinks, true);
    if (!isWaived && !MeetsConditions(move, false)) return false;
    return !IsStunnedBySuper(fighter) && !IsTooLateToTech(move, fighter.opControlsScript);
}

// Differs from IsAllowed in three ways: a standing fighter passes for any state, a rage-triggered
// move does not need rage mode, and a running move must have an open link to this one.
bool MoveSetScript::ValidateMoveExecution(const MoveInfo& move) const {
    const MoveInfo* currentMove = controlsScript->state.currentMove.get();
    return MeetsConditions(move, true) && CanAfford(move, false) && FollowsItsPredecessor(move, currentMove) &&
           (!currentMove || searchMove(move.moveName, currentMove->frameLinks));
}
