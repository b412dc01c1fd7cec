/*
 * Gives the hit reactions their shared steps: telling whether the struck hit box is a low one, and
 * pacing the current hit animation to fill the stun. The pacing reads currentHitAnimation and
 * stunTime, so both must be set beforehand.
 */
#include "fighters/controls/reactions.h"

#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"

bool WasStruckLow(const ControlsScript& fighter) {
    const HitBox* struck = fighter.HitBoxes().GetStrokeHitBox();
    return struck && struck->type == HitBoxType::low;
}

void FitReactionToStun(ControlsScript& fighter, const BasicMoveInfo& reaction, bool decelerates) {
    ControlsState& state = fighter.state;
    const float speed = SpeedToFill(fighter.MoveSet().GetAnimationLengh(state.currentHitAnimation), state.stunTime);
    if (reaction.autoSpeed && speed > 0) fighter.MoveSet().SetAnimationSpeed(state.currentHitAnimation, speed);
    // The speed falls by 1 each second, so this one averages out to `speed`.
    if (decelerates) state.hitStunDeceleration = speed + state.stunTime / 2;
}
