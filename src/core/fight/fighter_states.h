/// The states that a fighter can be in.
#pragma once

#include "platform/base/enum.h"

KORDO_ENUM(PossibleStates, Stand, Crouch, StraightJump, ForwardJump, BackJump, Down, StandUp);
KORDO_ENUM(SubStates, Resting, MovingForward, MovingBack, Blocking, Stunned);
KORDO_ENUM(CombatStances, Stance1, Stance2, Stance3, Stance4, Stance5, Stance6, Stance7, Stance8, Stance9, Stance10);
/// How a thrown fighter gets up.
KORDO_ENUM(StandUpOptions, None, DefaultClip, HighKnockdownClip, LowKnockdownClip, SweepClip, AirJuggleClip,
           KnockBackClip, CrumpleClip, StandingWallBounceClip, AirWallBounceClip, GroundBounceClip);
/// Where on the stage a training session starts.
KORDO_ENUM(TStartPosition, Left, Middle, Right);
