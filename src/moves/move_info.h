/// A move: its input, conditions, costs and timeline. The authored asset is shared and never changes; whoever starts a
/// move plays a copy, and all run state belongs to that copy.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/config/camera_options.h"
#include "core/fight/button_press.h"
#include "moves/move_elements.h"
#include "moves/projectile.h"
#include "platform/animation/animation_clip.h"

class MoveInfo : public Asset {
public:
    Template<> characterPrefab;
    /// Links, blockades and the stored move go by this name. Left out, it is the asset's name.
    std::string moveName;
    std::string description;

    // Timing and animation
    int fps = 60;
    int totalFrames = 15;
    int startUpFrames = 0;
    int activeFrames = 1;
    int recoveryFrames = 2;
    /// What status effects have scaled the frame counts by.
    float tempFrameScale = 1;
    Ref<AnimationClip> animationClip;
    WrapMode wrapMode = WrapMode::Default;
    bool fixedSpeed = true;
    float animationSpeed = 1;
    std::vector<AnimSpeedKeyFrame> animSpeedKeyFrame;
    bool overrideBlendingIn = true;
    bool overrideBlendingOut = false;
    float blendingIn = 0;
    float blendingOut = 0;
    bool disableHeadLook = true;

    // Motion and facing
    bool ignoreGravity = false;
    bool ignoreFriction = false;
    bool cancelMoveWheLanding = false;
    bool applyRootMotion = false;
    bool forceGrounded = false;
    BodyPart rootMotionNode = BodyPart::none;
    bool forceMirrorLeft = false;
    bool forceMirrorRight = false;
    bool invertRotationLeft = false;
    bool invertRotationRight = false;
    bool autoCorrectRotation = false;
    int frameWindowRotation = 0;
    /// The fighter may crouch while it runs.
    bool IntoCrouchState = false;

    // Input
    /// The motion, and an alternative to it.
    std::vector<ButtonPress> buttonSequence;
    std::vector<ButtonPress> buttonSequence2;
    /// Pressed together, in any order.
    std::vector<ButtonPress> buttonExecution;
    bool onReleaseExecution = false;
    bool onPressExecution = true;
    /// The motion's first entry must be held for `chargeTiming` seconds.
    bool chargeMove = false;
    float chargeTiming = 0.7f;
    /// Up to `leniencyBuffer` stray presses may lie within the motion.
    bool allowInputLeniency = false;
    int leniencyBuffer = 3;
    bool allowNegativeEdge = true;

    // Conditions and follow-ups
    PlayerConditions opponentConditions;
    PlayerConditions selfConditions;
    /// The move breaks out of a stun.
    bool RestStun = false;
    /// May start after the round is decided.
    bool ignoreEndGameMove = false;
    /// When not empty, the move only follows one of these.
    std::vector<Ref<MoveInfo>> previousMoves;
    std::vector<FrameLink> frameLinks;
    std::vector<RandomMove> RandomMoves;
    Ref<MoveInfo> DefaultRandomMove;
    /// Once it has hit, `NextMoveOnHits` starts strictly between the two frames.
    bool ActiveMoveAfterHits = false;
    Ref<MoveInfo> NextMoveOnHits;
    int HitsMoveActiveFramesBegin = 0;
    int HitsMoveActiveFramesEnds = 0;
    bool HitMoveInGround = true;

    // Gauge and rage
    int gaugeUsage = 0;
    int gaugeGainOnMiss = 0;
    int gaugeGainOnHit = 0;
    int gaugeGainOnBlock = 0;
    int opGaugeGainOnBlock = 0;
    int opGaugeGainOnParry = 0;
    int opGaugeGainOnHit = 0;
    float OPRageOnHit = 0;
    float OPRageOnBlock = 0;
    float RageUsage = 0;
    /// Fills the rage bar and starts rage mode in place of spending rage.
    bool RageSkill = false;
    /// Only available in rage mode.
    bool TriggerOnRage = false;
    /// In rage mode `MoveOnRaged` is played in its place.
    bool OverrideMoveOnRaged = false;
    Ref<MoveInfo> MoveOnRaged;

    // Timeline
    std::vector<MoveParticleEffect> particleEffects;
    std::vector<MoveAnimationEvent> MoveAnimationEvents;
    std::vector<AppliedForce> appliedForces;
    std::vector<SlowMoEffect> slowMoEffects;
    std::vector<BodyPartVisibilityChange> bodyPartVisibilityChanges;
    std::vector<OpponentOverride> opponentOverride;
    std::vector<SoundEffect> soundEffects;
    std::vector<InGameAlert> inGameAlert;
    std::vector<StanceChange> stanceChanges;
    std::vector<CameraMovement> cameraMovements;
    std::vector<Hit> hits;
    std::vector<Projectile> projectiles;
    /// There is none while its body part is `none`.
    BlockArea blockableArea;
    std::vector<InvincibleBodyParts> invincibleBodyParts;
    ArmorOptions armorOptions;
    bool IsCanCounterAttack = false;

    // For the computer opponent
    MoveClassification moveClassification;

    // For editing tools; play ignores them.
    bool gaugeToggle = false;
    bool speedKeyFrameToggle = false;
    std::vector<PossibleStates> possibleStates;
    std::vector<PossibleMoveStates> possibleMoveStates;

    KORDO_FIELDS(characterPrefab, moveName, description, fps, totalFrames, startUpFrames, activeFrames, recoveryFrames,
                 tempFrameScale, animationClip, wrapMode, fixedSpeed, animationSpeed, animSpeedKeyFrame,
                 overrideBlendingIn, overrideBlendingOut, blendingIn, blendingOut, disableHeadLook, ignoreGravity,
                 ignoreFriction, cancelMoveWheLanding, applyRootMotion, forceGrounded, rootMotionNode, forceMirrorLeft,
                 forceMirrorRight, invertRotationLeft, invertRotationRight, autoCorrectRotation, frameWindowRotation,
                 IntoCrouchState, buttonSequence, buttonSequence2, buttonExecution, onReleaseExecution,
                 onPressExecution, chargeMove, chargeTiming, allowInputLeniency, leniencyBuffer, allowNegativeEdge,
                 opponentConditions, selfConditions, RestStun, ignoreEndGameMove, previousMoves, frameLinks,
                 RandomMoves, DefaultRandomMove, ActiveMoveAfterHits, NextMoveOnHits, HitsMoveActiveFramesBegin,
                 HitsMoveActiveFramesEnds, HitMoveInGround, gaugeUsage, gaugeGainOnMiss, gaugeGainOnHit,
                 gaugeGainOnBlock, opGaugeGainOnBlock, opGaugeGainOnParry, opGaugeGainOnHit, OPRageOnHit, OPRageOnBlock,
                 RageUsage, RageSkill, TriggerOnRage, OverrideMoveOnRaged, MoveOnRaged, particleEffects,
                 MoveAnimationEvents, appliedForces, slowMoEffects, bodyPartVisibilityChanges, opponentOverride,
                 soundEffects, inGameAlert, stanceChanges, cameraMovements, hits, projectiles, blockableArea,
                 invincibleBodyParts, armorOptions, IsCanCounterAttack, moveClassification, gaugeToggle,
                 speedKeyFrameToggle, possibleStates, possibleMoveStates)

    /// How far the running copy has come.
    struct State {
        bool cancelable = false;
        bool kill = false;
        int currentFrame = 0;
        int overrideStartupFrame = 0;
        float animationSpeedTemp = 0;
        float currentTick = 0;
        bool hitConfirmOnBlock = false;
        bool hitConfirmOnParry = false;
        bool hitConfirmOnStrike = false;
        bool hitAnimationOverride = false;
        StandUpOptions standUpOptions = StandUpOptions::None;
        CurrentFrameData currentFrameData = CurrentFrameData::Any;
        KORDO_STATE_FIELDS(cancelable, kill, currentFrame, overrideStartupFrame, animationSpeedTemp, currentTick,
                           hitConfirmOnBlock, hitConfirmOnParry, hitConfirmOnStrike, hitAnimationOverride,
                           standUpOptions, currentFrameData)
    };
    State state;

    /// All that a run changes: `state`, the authored values that it rewrites, and its elements' own run state.
    struct Snapshot {
        State state;
        int totalFrames = 0;
        int startUpFrames = 0;
        int activeFrames = 0;
        float tempFrameScale = 1;
        int hitAbsorption = 0;
        bool IsCanCounterAttack = false;
        /// Every element's and link's flags, in one fixed order.
        std::vector<std::uint8_t> flags;
        std::vector<Hit::State> hits;
        std::vector<CameraMovement::State> cameraMovements;
        KORDO_FIELDS(state, totalFrames, startUpFrames, activeFrames, tempFrameScale, hitAbsorption, IsCanCounterAttack,
                     flags, hits, cameraMovements)

        /// Left out of dumps, as all particles are.
        std::vector<Handle<SceneObject>> particleInstances;
    };
    /// Reuses the snapshot's memory.
    void Save(Snapshot& snapshot) const;
    /// The snapshot must come from this copy.
    void Restore(const Snapshot& snapshot);

    /// Whether it has a throw hit that can, or cannot, be escaped.
    bool IsThrow(bool techable) const;
    /// What the thrower plays when its throw is escaped.
    Ref<MoveInfo> GetTechMove() const;
    /// A charge move's motion without the charged entry.
    std::span<const ButtonPress> buttonSequenceChargeMove() const;

    void OnLoaded() override;
};
