/// Names the basic moves of a move set: everything that a fighter does without an attack move.
#pragma once

#include "platform/base/enum.h"

// Values follow the position in this list, so an entry inserted in the middle renumbers those
// after it. PlayerConditions lists these values to limit when a move applies, and a Hit can name
// one as its replacement reaction. Several reactions have their own way of getting up, such as
// HitSweep with StandUpFromSweep and HitCrumple with StandUpFromCrumple.
KORDO_ENUM(BasicMoveReference, Idle, MoveForward, MoveBack, Crouching, TakeOff, JumpStraight, JumpBack, JumpForward,
           FallStraight, FallBack, FallForward, Landing, BlockingHighPose, BlockingHighHit, BlockingLowHit,
           BlockingCrouchingPose, BlockingCrouchingHit, BlockingAirPose, BlockingAirHit, ParryHigh, ParryLow,
           ParryCrouching, ParryAir, HitStandingHigh, HitStandingLow, HitStandingCrouching, HitAirJuggle, HitKnockBack,
           HitStandingHighKnockdown, HitStandingMidKnockdown, HitSweep, HitCrumple, StageGroundBounce,
           StageStandingWallBounce, StageStandingWallBounceKnockdown, StageAirWallBounce, FallDownDefault,
           FallDownFromAirJuggle, FallDownFromGroundBounce, AirRecovery, StandUpDefault, StandUpFromAirJuggle,
           StandUpFromKnockBack, StandUpFromStandingHighHit, StandUpFromStandingMidHit, StandUpFromSweep,
           StandUpFromCrumple, StandUpFromStandingWallBounce, StandUpFromAirWallBounce, StandUpFromGroundBounce);
