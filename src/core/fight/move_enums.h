/// The enumerations that move records use.
#pragma once

#include "platform/base/enum.h"

KORDO_ENUM(CurrentFrameData, Any, StartupFrames, ActiveFrames, RecoveryFrames);
KORDO_ENUM(ExecutionBufferType, OnlyMoveLinks, AnyMove, NoBuffer);

KORDO_ENUM(LinkType, HitConfirm, CounterMove, NoConditions);
KORDO_ENUM(CounterMoveType, MoveFilter, SpecificMove);

KORDO_ENUM(AttackType, Neutral, NormalAttack, ForwardLauncher, BackLauncher, Dive, AntiAir, Projectile);
KORDO_ENUM(FrameSpeed, Any, VerySlow, Slow, Normal, Fast, VeryFast);
KORDO_ENUM(GaugeUsage, Any, None, Quarter, Half, ThreeQuarters, All);

/// `OnSite` effects appear where a body part is; `FollowBone` ones are attached to a bone.
KORDO_ENUM(ParticleBehaviour, OnSite, FollowBone);
KORDO_ENUM(ParticleType, OrrinParticle, Spine, XWeaponTrail);
/// Whether a duration counts seconds or frames.
KORDO_ENUM(ParticleTimeType, Time, Frame);
KORDO_ENUM(ProjectilePrefabType, General);
