/// What the reactions to a blocked, a parried and a landed hit have in common.
#pragma once

#include "core/fight/hit.h"
#include "fighters/fight_rules.h"

class ControlsScript;
struct BasicMoveInfo;

/// A basic move to react with, and what to call it when its clip is missing.
struct Reaction {
    const BasicMoveInfo& move;
    AnimationLabel label;
};

/// The frames of a stun that is counted in frames, which may be fewer than 1.
inline int StunFrames(HitStunType type, int frameAdvantage, float stun, int remainingFrames) {
    return type == HitStunType::FrameAdvantage ? frameAdvantage + remainingFrames : Math::ToInt(stun);
}

inline float StunSeconds(HitStunType type, int frameAdvantage, float stun, int remainingFrames) {
    if (type == HitStunType::Seconds) return stun;
    return FramesToSeconds(std::max(StunFrames(type, frameAdvantage, stun, remainingFrames), 1));
}

bool WasStruckLow(const ControlsScript& fighter);
/// Stretches the reaction that is playing over the stun; with `decelerates` it also starts fast and slows down.
void FitReactionToStun(ControlsScript& fighter, const BasicMoveInfo& reaction, bool decelerates);
