/// The vocabulary of hits: body parts, kinds of box, heights and strengths.
#pragma once

#include "platform/base/enum.h"

// Fixes, as lists of names without logic, how a hit is described: the body part, the kind and
// shape of a box, its role in a collision, and the ways a hit confirms, stuns and does damage. The
// enumerations are global except HitParticleType, which sits in a nested namespace; the
// using-declaration at the end makes its short name work like the others.
KORDO_ENUM(BodyPart, none, head, upperTorso, lowerTorso, leftUpperArm, rightUpperArm, leftForearm, rightForearm,
           leftHand, rightHand, leftThigh, rightThigh, leftCalf, rightCalf, leftFoot, rightFoot, root, custom1, custom2,
           custom3, custom4, custom5, custom6, custom7, custom8, custom9);
KORDO_ENUM(HitBoxType, high, low);
KORDO_ENUM(HitBoxShape, circle, rectangle);
KORDO_ENUM(CollisionType, bodyCollider, hitCollider, noCollider, throwCollider);
KORDO_ENUM(HitConfirmType, Hit, Throw, CounterAttack, OnHits);
KORDO_ENUM(HitType, Mid, Low, Overhead, Launcher, HighKnockdown, MidKnockdown, KnockBack, Sweep);
KORDO_ENUM(HitStrengh, Weak, Medium, Heavy, Crumple, Custom1, Custom2, Custom3);
KORDO_ENUM(HitStunType, FrameAdvantage, Frames, Seconds);
KORDO_ENUM(DamageType, Percentage, Points);
KORDO_ENUM(AirRecoveryType, AllowMoves, CantMove, DontRecover);
KORDO_ENUM(HitEffectSpawnPoint, StrikingHurtBox, StrokeHitBox, InBetween);
KORDO_ENUM(Sizes, None, Small, Medium, High);

namespace Quillmark::Skyrend::Config {
KORDO_ENUM(HitParticleType, OrrinParticle);
}
using Quillmark::Skyrend::Config::HitParticleType;
