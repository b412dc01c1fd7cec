/// The timed elements, windows and links of a move.
/// An element fires once, when the running move reaches its casting frame; `casted` records that it has.
#pragma once

#include <string>
#include <vector>

#include "core/config/fight_options.h"
#include "core/fight/conditions.h"
#include "core/fight/fighter_states.h"
#include "core/fight/hit.h"
#include "core/fight/hit_box.h"
#include "moves/particle_info.h"
#include "platform/audio/audio_clip.h"

class MoveInfo;

struct MoveParticleEffect {
    int castingFrame = 0;
    ParticleInfo particleEffect;
    /// The frame at which an effect that is timed in frames is removed.
    int DelCastingFrame = 0;
    KORDO_FIELDS(castingFrame, particleEffect, DelCastingFrame)

    bool casted = false;
    /// The effect was removed.
    bool UnactiveSelf = false;
    Handle<SceneObject> instance;
};

struct AnimationEventInfo {
    std::string FunctionName;
    std::vector<std::string> Parameters;
    KORDO_FIELDS(FunctionName, Parameters)
};

struct MoveAnimationEvent {
    int CastingFrame = 0;
    /// Selects the handler together with the function name. When empty, the move's name does.
    std::string Name;
    AnimationEventInfo AniEventInfo;
    KORDO_FIELDS(CastingFrame, Name, AniEventInfo)

    bool casted = false;
};

struct AppliedForce {
    int castingFrame = 0;
    bool resetPreviousVertical = false;
    bool resetPreviousHorizontal = false;
    /// Positive x is forward.
    Vector2 force{0};
    KORDO_FIELDS(castingFrame, resetPreviousVertical, resetPreviousHorizontal, force)

    bool casted = false;
};

struct SlowMoEffect {
    int castingFrame = 0;
    /// Seconds of fight time.
    float duration = 0;
    /// Of the normal game speed.
    float percentage = 0;
    KORDO_FIELDS(castingFrame, duration, percentage)

    bool casted = false;
};

struct BodyPartVisibilityChange {
    int castingFrame = 0;
    BodyPart bodyPart = BodyPart::none;
    bool visible = false;
    KORDO_FIELDS(castingFrame, bodyPart, visible)

    bool casted = false;
};

/// Takes control of the opponent, as a throw does: pulls it to `position` and makes it play `move`.
struct OpponentOverride {
    /// Relative to the thrower; positive x is forward.
    Vector3 position{0};
    int castingFrame = 0;
    int blendSpeed = 80;
    bool stun = false;
    /// In frames.
    float stunTime = 0;
    bool overrideHitAnimations = false;
    bool resetAppliedForces = false;
    StandUpOptions standUpOptions = StandUpOptions::None;
    bool characterSpecific = false;
    Ref<MoveInfo> move;
    std::vector<CharacterSpecificMoves> characterSpecificMoves;
    // For editing tools; play ignores them.
    bool animationPreview = false;
    bool movesToggle = false;
    KORDO_FIELDS(position, castingFrame, blendSpeed, stun, stunTime, overrideHitAnimations, resetAppliedForces,
                 standUpOptions, characterSpecific, move, characterSpecificMoves, animationPreview, movesToggle)

    bool casted = false;
};

struct SoundEffect {
    int castingFrame = 0;
    Ref<AudioClip> sound;
    /// One of these is played.
    std::vector<Ref<AudioClip>> sounds;
    // For editing tools; play ignores it.
    bool soundEffectsToggle = false;
    KORDO_FIELDS(castingFrame, sound, sounds, soundEffectsToggle)

    bool casted = false;
};

struct InGameAlert {
    int castingFrame = 0;
    std::string alert;
    KORDO_FIELDS(castingFrame, alert)

    bool casted = false;
};

struct StanceChange {
    int castingFrame = 0;
    CombatStances newStance = CombatStances::Stance1;
    KORDO_FIELDS(castingFrame, newStance)

    bool casted = false;
};

/// Applies on every frame from `castingFrame` on.
struct AnimSpeedKeyFrame {
    int castingFrame = 0;
    float speed = 1;
    KORDO_FIELDS(castingFrame, speed)
};

/// A window of the running move in which other moves may follow it.
struct FrameLink {
    LinkType linkType = LinkType::NoConditions;
    /// A follow-up that is entered shortly before the window counts.
    bool allowBuffer = true;
    // The contacts that open a `HitConfirm` link.
    bool onStrike = true;
    bool onBlock = true;
    bool onParry = true;
    /// Opens while the fighter has no live projectile.
    bool isProjectilesNone = false;
    /// Both ends are inside the window.
    int activeFramesBegins = 0;
    int activeFramesEnds = 0;

    // The hits that a `CounterMove` link answers.
    CounterMoveType counterMoveType = CounterMoveType::MoveFilter;
    Ref<MoveInfo> counterMoveFilter;
    bool disableHitImpact = true;
    bool anyHitStrength = true;
    HitStrengh hitStrength = HitStrengh::Weak;
    bool anyStrokeHitBox = false;
    HitBoxType hitBoxType = HitBoxType::high;
    bool anyHitType = false;
    HitType hitType = HitType::Mid;

    /// The follow-up starts without input.
    bool ignoreInputs = false;
    bool ignorePlayerConditions = false;
    int nextMoveStartupFrame = 0;
    std::vector<Ref<MoveInfo>> linkableMoves;
    /// The follow-up is drawn from the move's `RandomMoves`.
    bool IsUseRandomForChainMove = false;

    // For editing tools; play ignores them.
    bool linkableMovesToggle = false;
    bool hitConfirmToggle = false;
    bool counterMoveToggle = false;

    KORDO_FIELDS(linkType, allowBuffer, onStrike, onBlock, onParry, isProjectilesNone, activeFramesBegins,
                 activeFramesEnds, counterMoveType, counterMoveFilter, disableHitImpact, anyHitStrength, hitStrength,
                 anyStrokeHitBox, hitBoxType, anyHitType, hitType, ignoreInputs, ignorePlayerConditions,
                 nextMoveStartupFrame, linkableMoves, IsUseRandomForChainMove, linkableMovesToggle, hitConfirmToggle,
                 counterMoveToggle)

    bool cancelable = false;
    bool counterCancelable = false;
};

struct RandomMove {
    Ref<MoveInfo> Move;
    /// The highest draw, out of 0 to 99, that picks this entry.
    float Rate = 0;
    float ViewRate = 0;
    KORDO_FIELDS(Move, Rate, ViewRate)
};

/// The boxes of `bodyParts` are looked up on the fighter who plays the move, since fighters share move records.
struct InvincibleBodyParts {
    std::vector<BodyPart> bodyParts;
    bool completelyInvincible = false;
    /// The fighters can pass through each other.
    bool ignoreBodyColliders = false;
    /// The end is outside the window.
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    KORDO_FIELDS(bodyParts, completelyInvincible, ignoreBodyColliders, activeFramesBegin, activeFramesEnds)
};

struct ArmorOptions {
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    bool overrideHitEffects = false;
    HitTypeOptions hitEffects;
    /// Hits that the move shrugs off. Counts down in the running copy.
    int hitAbsorption = 0;
    /// Percent of their damage that is absorbed.
    int damageAbsorption = 0;
    std::vector<BodyPart> nonAffectedBodyParts;
    Ref<MoveInfo> CounterattackMove;
    KORDO_FIELDS(activeFramesBegin, activeFramesEnds, overrideHitEffects, hitEffects, hitAbsorption, damageAbsorption,
                 nonAffectedBodyParts, CounterattackMove)
};

/// What the computer opponent knows of a move.
struct MoveClassification {
    AttackType attackType = AttackType::Neutral;
    HitType hitType = HitType::Mid;
    FrameSpeed startupSpeed = FrameSpeed::Any;
    FrameSpeed recoverySpeed = FrameSpeed::Any;
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    CharacterDistance preferableDistance = CharacterDistance::Any;
    GaugeUsage gaugeUsage = GaugeUsage::Any;
    bool anyAttackType = true;
    bool anyHitType = true;
    bool anyHitConfirmType = true;
    KORDO_FIELDS(attackType, hitType, startupSpeed, recoverySpeed, hitConfirmType, preferableDistance, gaugeUsage,
                 anyAttackType, anyHitType, anyHitConfirmType)
};
