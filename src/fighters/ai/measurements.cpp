/*
 * Turns the state of both fighters into named numbers for the inference system. Take works out
 * each fighter's velocity along the line between them, then runs one Observer per side, and both
 * append to the same list under their own side's names. Enum members travel as their numbers,
 * costs and conditions as shares of a whole. The share functions at the end also serve the scoring
 * of moves, which keeps rules and scores on one scale.
 */
#include "fighters/ai/measurements.h"

#include "fighters/ai/rules/ai_condition.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "moves/move_info.h"

namespace {

using C = AICondition;

/// Matches no label.
constexpr float NoValue = std::numeric_limits<float>::lowest();
// In distance units per second. Without it, a rounding difference between two positions would read
// as walking.
constexpr float StillSpeed = 1e-6f;

// A character without a gauge has a whole of 0 and reads as empty instead of causing a division by
// zero. 250 points of 1000 give 0.25.
float Share(float part, auto whole) { return whole == 0 ? 0 : part / static_cast<float>(whole); }

float ValueOf(NamedEnum auto member) { return static_cast<float>(member); }

// Goes through AIBoolean because the labels lie at its members' numbers, which need not be those
// of a C++ bool.
float Truth(bool holds) { return ValueOf(holds ? AIBoolean::TRUE : AIBoolean::FALSE); }

float Displacement(std::optional<float>& previous, float position) {
    // Stores the new position and uses the old one in a single step: from 2 to 5 gives 3. On the
    // first call there is no old position, so the new one stands in for it and the result is 0.
    return position - std::exchange(previous, position).value_or(position);
}

class Observer {
public:
    Observer(const ControlsScript& fighter, TargetCharacter side, Measurements::Values& values)
        : fighter(fighter), isSelf(side == TargetCharacter::Self), values(values) {}

    /// `velocity` is positive from the computer's fighter towards its opponent, for both of them.
    void Observe(float velocity) {
        ObserveAttack(fighter.state.currentMove.get());
        ObserveCondition();
        ObserveMotion(velocity);
    }

private:
    // Each call passes both names and the side picks one. The list keeps only a view of it, so
    // names must be constants that outlive the list.
    void Set(std::string_view self, std::string_view opponent, float value) {
        values.emplace_back(isSelf ? self : opponent, value);
    }

    void ObserveAttack(const MoveInfo* move) {
        // Reads one field of the move's classification. Without a move it gives NoValue, so that
        // no label of any attack property holds while the fighter is not attacking.
        const auto kind = [move](auto MoveClassification::*field) {
            return move ? ValueOf(move->moveClassification.*field) : NoValue;
        };
        Set(C::Attacking_Self, C::Attacking_Opponent, Truth(move != nullptr));
        Set(C::Attacking_AttackType_Self, C::Attacking_AttackType_Opponent, kind(&MoveClassification::attackType));
        // The victim is the opponent of the observed fighter, so damage is measured against that
        // one's life, whereas the gauge cost below is measured against the fighter's own gauge.
        Set(C::Attacking_Damage_Self, C::Attacking_Damage_Opponent,
            move ? DamageShare(*move, *fighter.opControlsScript->myInfo) : NoValue);
        Set(C::Attacking_GaugeUsage_Self, C::Attacking_GaugeUsage_Opponent,
            move ? GaugeShare(*move, *fighter.myInfo) : NoValue);
        Set(C::Attacking_HitConfirmType_Self, C::Attacking_HitConfirmType_Opponent,
            kind(&MoveClassification::hitConfirmType));
        Set(C::Attacking_StartupSpeed_Self, C::Attacking_StartupSpeed_Opponent,
            kind(&MoveClassification::startupSpeed));
        Set(C::Attacking_RecoverySpeed_Self, C::Attacking_RecoverySpeed_Opponent,
            kind(&MoveClassification::recoverySpeed));
        Set(C::Attacking_HitType_Self, C::Attacking_HitType_Opponent, kind(&MoveClassification::hitType));
        Set(C::Attacking_FrameData_Self, C::Attacking_FrameData_Opponent,
            move ? ValueOf(move->state.currentFrameData) : NoValue);
        // A member's number on a scale of 0 to 1: only Any and VeryClose match a label.
        Set(C::Attacking_PreferableDistance_Self, C::Attacking_PreferableDistance_Opponent,
            kind(&MoveClassification::preferableDistance));
    }

    void ObserveCondition() {
        const CharacterInfo& info = *fighter.myInfo;
        // Rules read a guarding opponent as "Air", and everything else as "High".
        Set(C::Blocking_Self, C::Blocking_Opponent, Truth(!isSelf && fighter.state.isBlocking));
        Set(C::Distance_Self, C::Distance_Opponent, fighter.state.normalizedDistance);
        Set(C::Down_Self, C::Down_Opponent, Truth(fighter.state.currentState == PossibleStates::Down));
        Set(C::Gauge_Self, C::Gauge_Opponent, Share(info.state.currentGaugePoints, info.maxGaugePoints));
        Set(C::Health_Self, C::Health_Opponent, Share(info.state.currentLifePoints, info.lifePoints));
        Set(C::Stunned_Self, C::Stunned_Opponent, Truth(fighter.state.currentSubState == SubStates::Stunned));
    }

    void ObserveMotion(float velocity) {
        const bool isStill = Math::Abs(velocity) < StillSpeed;
        // Stillness is tested first, because a tiny velocity still has a sign and would otherwise
        // count as a direction.
        const auto horizontal = isStill        ? AIHorizontalMovement::Still
                                : velocity > 0 ? AIHorizontalMovement::MovingForward
                                               : AIHorizontalMovement::MovingBack;
        // Whatever is neither a crouch nor a jump counts as Standing, lying down included; the
        // Down input tells that apart.
        const auto vertical = fighter.state.currentState == PossibleStates::Crouch ? AIVerticalMovement::Crouching
                              : IsJumping(fighter)                                 ? AIVerticalMovement::Jumping
                                                                                   : AIVerticalMovement::Standing;
        Set(C::HorizontalMovement_Self, C::HorizontalMovement_Opponent, ValueOf(horizontal));
        // Only the size of the speed, since the direction has its own input.
        Set(C::HorizontalMovementSpeed_Self, C::HorizontalMovementSpeed_Opponent, isStill ? 0 : Math::Abs(velocity));
        Set(C::JumpArc_Self, C::JumpArc_Opponent, fighter.state.normalizedJumpArc);
        Set(C::VerticalMovement_Self, C::VerticalMovement_Opponent, ValueOf(vertical));
    }

    const ControlsScript& fighter;
    const bool isSelf;
    Measurements::Values& values;
};

}  // namespace

Measurements::Values Measurements::Take(const ControlsScript& self, const ControlsScript& opponent, float elapsed) {
    const float selfX = self.TPosition().x;
    const float opponentX = opponent.TPosition().x;
    // Has the sign of the direction to the opponent, and must not be computed with an `elapsed` of
    // 0. With self at 2, the opponent at 6 and 0.02 seconds elapsed it is 50, so a step of 0.1 to
    // the right gives a velocity of 5 to either fighter.
    const float toVelocity = Math::Sign(opponentX - selfX) / elapsed;
    Values values;
    // Displacement overwrites the remembered position, so Take belongs once in each interval: a
    // second call without movement in between would report both fighters as still.
    Observer(self, TargetCharacter::Self, values).Observe(Displacement(previousPositionSelf, selfX) * toVelocity);
    Observer(opponent, TargetCharacter::Opponent, values)
        .Observe(Displacement(previousPositionOpponent, opponentX) * toVelocity);
    return values;
}

float GaugeShare(const MoveInfo& move, const CharacterInfo& user) {
    return Share(static_cast<float>(move.gaugeUsage), user.maxGaugePoints);
}

float DamageShare(const MoveInfo& move, const CharacterInfo& victim) {
    float damage = 0;
    // Counts all hits as landing, at their plain damage: hits of 30 and 50 against 1000 life
    // points give a share of 0.08.
    for (const Hit& hit : move.hits) damage += hit.damageOnHit;
    return Share(damage, victim.lifePoints);
}

bool IsJumping(const ControlsScript& fighter) {
    const PossibleStates state = fighter.state.currentState;
    return state == PossibleStates::StraightJump || state == PossibleStates::ForwardJump ||
           state == PossibleStates::BackJump;
}
