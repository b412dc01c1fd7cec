/// Plays a move: starts it, steps its timeline and ends it.
#include "core/battle_flow.h"
#include "core/delayed_actions.h"
#include "core/match_events.h"
#include "core/seams/stage_scripts.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "fighters/animation/animation_events.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls/timeline.h"
#include "fighters/controls_script.h"
#include "fighters/effects/item_enable.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "foundation/debug/debug_utils.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace {

/// Applies the move's own facing when it starts, and undoes it when it ends.
void TurnForMove(ControlsScript& fighter, const MoveInfo& move, bool isStart) {
    const bool onTheLeft = fighter.state.mirror == -1;
    // InvertRotation is called the same way at start and end, so the second call takes back the
    // first.
    if (onTheLeft ? move.invertRotationLeft : move.invertRotationRight) fighter.InvertRotation();
    if (onTheLeft && move.forceMirrorLeft) fighter.ForceMirror(isStart);
    if (!onTheLeft && move.forceMirrorRight) {
        // With autoMirror on, the start passes false and the end true; with it off, the start
        // passes true and the end false.
        fighter.ForceMirror(Rules().characterRotationOptions.autoMirror != isStart);
    }
}

/// A guard that goes up by itself also comes down by itself once the threat has passed.
void ReleaseOpponentGuard(ControlsScript& fighter) {
    const BlockType blockType = Rules().blockOptions.blockType;
    if (blockType == BlockType::HoldBack || blockType == BlockType::AutoBlock) {
        fighter.opControlsScript->CheckBlocking(false);
    }
}

bool IsJumpState(PossibleStates state) {
    return state == PossibleStates::StraightJump || state == PossibleStates::ForwardJump ||
           state == PossibleStates::BackJump;
}

/// One step of the running move.
class MoveReader {
public:
    MoveReader(ControlsScript& fighter, const Ref<MoveInfo>& running) : fighter(fighter), running(running) {}

    void Read() {
        // A running move closes the parry window and drops the wish to guard on each of its steps.
        state.potentialParry = 0;
        state.potentialBlock = false;
        // A tick of 0 marks the first step. AdvanceClock then moves it on, so that Start is not
        // run again on the next step.
        if (move.state.currentTick == 0) {
            if (IsBarred()) return fighter.SetMove(nullptr);
            Start();
        }
        AdvanceClock();
        ApplySpeedKeyFrames();

        LaunchProjectiles(fighter, move);
        fighter.CustomParticle(move.particleEffects, UsingParticleType::MoveParticle, move);
        CastAnimationEvents();
        CastDue(move.appliedForces, Frame(), [this](const AppliedForce& force) { Apply(force); });
        ChangeVisibility();
        CastCues();
        CastDue(move.opponentOverride, Frame(), [this](const OpponentOverride& grab) { TakeControl(grab); });
        StepCameraShots(fighter, move);

        UpdateInvincibility();
        UpdateBlockableArea();
        UpdateLinks();
        QueueHits();
        if (move.RestStun && fighter.myInfo->state.currentLifePoints != 0) fighter.ReleaseStun(false);
        // Last, so that whatever is due on the final frame still happens before the move is taken
        // away.
        if (Frame() >= move.totalFrames) Finish();
    }

private:
    int Frame() const { return move.state.currentFrame; }

    // The first step

    bool IsBarred() {
        if (state.blockadeMoves.empty()) state.DoBlockadeMove = false;
        // The list counts only while DoBlockadeMove is set, and the line above switches that off
        // when the list is empty.
        if (state.DoBlockadeMove && HasItem(state.blockadeMoves, move.moveName)) return true;
        return move.TriggerOnRage && !state.rageParticleIsUsing;
    }

    void Start() {
        if (!moveSet.AnimationExists(move.name)) Log::ErrorOnce("Animation for move '{}' not found!", move.name);
        if (move.disableHeadLook) fighter.ToggleHeadLook(false);
        if (physics.IsGrounded()) {
            physics.state.isTakingOff = false;
            physics.state.isLanding = false;
        }
        if (IsJumpState(state.currentState)) ++moveSet.state.totalAirMoves;
        // A move inherits no invincibility from the stand-up or the move that it cuts short.
        boxes.HideHitBoxes(false);

        // A link may have set this frame, and -1 is possible. The animation is placed by it as it
        // stands, while the clock starts at 0 or above.
        const int firstFrame = move.state.overrideStartupFrame;
        moveSet.PlayAnimation(move.name, move.overrideBlendingIn ? move.blendingIn : fighter.myInfo->blendingTime,
                              MoveSetScript::GetAnimationNormalizedTime(firstFrame, &move));
        TurnForMove(fighter, move, true);
        move.state.currentFrame = std::max(firstFrame, 0);
        move.state.currentTick = static_cast<float>(Frame());
        move.state.animationSpeedTemp = move.animationSpeed;

        ScaleFrames();
        if (move.overrideBlendingOut) moveSet.state.overrideNextBlendingValue = move.blendingOut;
        PayCosts();
    }

    void ScaleFrames() {
        if (BuffManager* buffs = Kordo::GetBuffManager()) {
            const BuffEffectController& own = *buffs->GetBuffEffectControllerByNum(fighter.playerNum);
            // The result is written back into the move, as are the frame counts below, so running
            // this twice on one MoveInfo would scale it twice.
            move.tempFrameScale = own.state.SelfAttackSpeedCompute.DoCompute(move.tempFrameScale);
        }
        const float scale = move.tempFrameScale;
        // A scale of 0.5 doubles the animation speed and turns 40 total frames into 20, which
        // keeps the two in step. A scale of 0 must not reach the division.
        if (scale > 0) moveSet.SetAnimationSpeed(move.name, move.animationSpeed / scale);
        for (int* frames : {&move.totalFrames, &move.startUpFrames, &move.activeFrames}) {
            *frames = Math::ToInt(static_cast<float>(*frames) * scale);
        }
    }

    void PayCosts() {
        // The gain comes before the usage and is cut at the maximum: a full bar of 100 with a gain
        // of 10 and a usage of 50 ends at 50.
        fighter.AddGauge(static_cast<float>(move.gaugeGainOnMiss));
        const auto fullRage = static_cast<float>(fighter.myInfo->MaxRagePower);
        // The price of a whole bar starts rage mode if it is not on yet. A RageSkill move does not
        // pay it, so the bar stays for RemoveRagePower() to drain.
        if (fullRage > 0 && move.RageUsage == fullRage && !state.rageParticleIsUsing) {
            fighter.StartRageMode();
            if (!move.RageSkill) fighter.RemoveRagePower(move.RageUsage);
        } else if (move.RageSkill) {
            // Set directly, because AddRagePower would add nothing if rage mode were already on.
            fighter.myInfo->state.currentRagePower = fullRage;
            fighter.StartRageMode();
        } else {
            fighter.RemoveRagePower(move.RageUsage);
        }
        fighter.RemoveGauge(static_cast<float>(move.gaugeUsage));
    }

    // Time

    void AdvanceClock() {
        MoveInfo::State& run = move.state;
        // At 60 fps a step of 1/60 second is one tick. While animationPaused is set the ticks
        // follow the animation speed, so at 0.5 the move runs at half pace.
        const float ticks = Time::FixedStep() * static_cast<float>(Rules().fps);
        run.currentTick += moveSet.state.animationPaused ? ticks * moveSet.GetAnimationSpeed() : ticks;
        // The frame rises by at most one per step, so none is jumped over. With half ticks from 0,
        // the tick goes 0.5, 1, 1.5 and the frame 1, 1, 2.
        if (run.currentTick > static_cast<float>(run.currentFrame)) ++run.currentFrame;

        // With 5 start-up and 3 active frames, 1 to 5 are start-up, 6 to 8 active, and later ones
        // recovery.
        run.currentFrameData = Frame() <= move.startUpFrames                       ? CurrentFrameData::StartupFrames
                               : Frame() <= move.startUpFrames + move.activeFrames ? CurrentFrameData::ActiveFrames
                                                                                   : CurrentFrameData::RecoveryFrames;
    }

    void ApplySpeedKeyFrames() {
        if (move.fixedSpeed || physics.state.freeze) return;
        // Passed keys are applied again on each step in list order, so of those reached the last
        // in the list decides the speed.
        for (const AnimSpeedKeyFrame& key : move.animSpeedKeyFrame) {
            if (Frame() >= key.castingFrame) moveSet.SetAnimationSpeed(move.name, key.speed * move.animationSpeed);
        }
    }

    // Elements that fire once

    void CastAnimationEvents() {
        for (int index = 0; index < Count(move.MoveAnimationEvents); ++index) {
            MoveAnimationEvent& event = move.MoveAnimationEvents[index];
            const AnimationEventInfo& call = event.AniEventInfo;
            if (event.casted || call.FunctionName.empty() || Frame() < event.CastingFrame) continue;
            event.casted = true;
            DebugUtils::Log("Handle Move Name :" + move.moveName);
            DebugUtils::Log("Handle Fuction Name :" + call.FunctionName);
            if (!AnimationEventManager::Ins) continue;

            std::vector<std::string> arguments{fighter.Object().name, std::to_string(index)};
            arguments.insert(arguments.end(), call.Parameters.begin(), call.Parameters.end());
            std::string_view target = event.Name;
            // An event without a Name goes to the move's name, but moves with "Rage" in theirs
            // share one target.
            if (target.empty()) target = Contains(move.moveName, "Rage") ? "Rage" : std::string_view(move.moveName);
            AnimationEventManager::Ins->HandleEvent(target, call.FunctionName, arguments);
        }
    }

    void Apply(const AppliedForce& applied) {
        physics.ResetForces(applied.resetPreviousHorizontal, applied.resetPreviousVertical);
        if (state.DoEffectForce && state.effectForceMove.empty()) {
            state.DoEffectForce = false;
            return;
        }
        // effectForceMove and effectForce are matched by index. HasIndex turns down -1 for a move
        // that is not listed, and an index past the end of effectForce, and then the move's own
        // force is used.
        const int replacement = state.DoEffectForce ? IndexOf(state.effectForceMove, move.moveName) : -1;
        physics.AddForce(HasIndex(state.effectForce, replacement) ? state.effectForce[replacement] : applied.force,
                         fighter.Facing());
    }

    void ChangeVisibility() {
        for (BodyPartVisibilityChange& change : move.bodyPartVisibilityChanges) {
            if (!change.casted && Frame() >= change.castingFrame) {
                // A change for which SetVisibility gives false stays uncast and is tried again on
                // the next step.
                change.casted = boxes.SetVisibility(change.bodyPart, change.visible);
            }
        }
    }

    void CastCues() {
        CastDue(move.slowMoEffects, Frame(), [this](const SlowMoEffect& slowMotion) {
            Kordo::SetTimeScale(slowMotion.percentage / 100 * Rules().gameSpeed);
            Kordo::DelaySynchronizedAction(Action(&fighter, &ControlsScript::ResetTimeScale), slowMotion.duration);
        });
        CastDue(move.soundEffects, Frame(), [](const SoundEffect& effect) { Kordo::PlaySound(effect.sounds); });
        CastDue(move.inGameAlert, Frame(),
                [this](const InGameAlert& alert) { Kordo::FireAlert(alert.alert, fighter.myInfo); });
        CastDue(move.stanceChanges, Frame(),
                [this](const StanceChange& change) { moveSet.ChangeMoveStances(change.newStance); });
    }

    /// Makes the opponent play its part in a throw.
    void TakeControl(const OpponentOverride& grab) {
        ControlsState& victim = opponent.state;
        if (grab.stun) {
            // Set before KillCurrentMove below, which looks at stunTime to decide whether the
            // victim's move leaves its standUpOptions behind. 30 frames at 60 fps are 0.5 seconds.
            victim.stunTime = grab.stunTime / static_cast<float>(Rules().fps);
            if (victim.stunTime > 0) {
                victim.currentSubState = SubStates::Stunned;
                victim.StunnedOpMove = nullptr;
            }
        }
        // Has to be read before the kill, which empties victim.currentMove.
        if (victim.currentMove && Contains(move.moveName, "Throw")) state.IsCanNotTechable = true;
        opponent.KillCurrentMove(true);

        const auto react = [&](const Ref<MoveInfo>& reaction) {
            opponent.CastMove(reaction, true);
            // CastMove does nothing for a null reaction, and the kill above has left no move to
            // write to.
            if (!victim.currentMove) return;
            if (grab.stun) victim.currentMove->state.standUpOptions = grab.standUpOptions;
            victim.currentMove->state.hitAnimationOverride = grab.overrideHitAnimations;
        };
        for (const CharacterSpecificMoves& specific : grab.characterSpecificMoves) {
            if (specific.characterName == fighter.opInfo->characterName) react(specific.move);
        }
        // The general move is the fallback when no entry fits the victim's character, or the one
        // that fits is null.
        if (!victim.currentMove) react(grab.move);

        PullIn& pull = victim.activePullIn.emplace();
        pull.position = fighter.TPosition() + fighter.InFacing(grab.position);
        pull.speed = grab.blendSpeed;
        if (grab.resetAppliedForces) {
            physics.ResetForces(true, true);
            opponent.Physics().ResetForces(true, true);
        }
    }

    // Windows

    void UpdateInvincibility() {
        for (const InvincibleBodyParts& window : move.invincibleBodyParts) {
            // Skipped until the window begins. With begin 3 and end 8 the boxes are hidden on
            // frames 3 to 7, and from 8 on each step shows them again.
            if (Frame() < window.activeFramesBegin && Frame() < window.activeFramesEnds) continue;
            const bool isOpen = Frame() < window.activeFramesEnds;
            if (window.completelyInvincible) {
                boxes.HideHitBoxes(isOpen);
            } else {
                boxes.HideHitBoxes(window.bodyParts, isOpen);
            }
            state.ignoreCollisionMass = isOpen && window.ignoreBodyColliders;
        }
    }

    void UpdateBlockableArea() {
        BlockArea& area = move.blockableArea;
        if (area.bodyPart == BodyPart::none) return;
        // The end frame is already outside the area. From there on, each step of the move lets the
        // opponent's guard come down.
        if (Frame() >= area.activeFramesEnds) return ReleaseOpponentGuard(fighter);
        if (Frame() < area.activeFramesBegin) return;

        area.position = boxes.GetPosition(area.bodyPart);
        // Points into the running move, so KillCurrentMove has to clear it.
        boxes.state.blockableArea = {running, &area};
        if (!opponent.state.isBlocking && !opponent.IsHeldByStun() && opponent.HitBoxes().TestCollision(area)) {
            opponent.CheckBlocking(true);
        }
    }

    bool IsConditionMet(const FrameLink& link) const {
        if (link.linkType == LinkType::NoConditions) return true;
        // A link that is neither NoConditions nor HitConfirm does not open. isProjectilesNone
        // needs no hit: having no projectiles left is enough.
        if (link.linkType != LinkType::HitConfirm) return false;
        const MoveInfo::State& run = move.state;
        return (run.hitConfirmOnStrike && link.onStrike) || (run.hitConfirmOnBlock && link.onBlock) ||
               (run.hitConfirmOnParry && link.onParry) || (link.isProjectilesNone && fighter.projectiles.empty());
    }

    void UpdateLinks() {
        for (FrameLink& link : move.frameLinks) {
            if (Frame() < link.activeFramesBegins || Frame() > link.activeFramesEnds) {
                link.cancelable = false;
            } else if (IsConditionMet(link)) {
                // The link's flag lasts until its window ends, even if the condition stops
                // holding. The move's own flag is not taken back here, so after a window has
                // closed it is up to PermissionOfLinks to refuse the stored move.
                link.cancelable = true;
                move.state.cancelable = true;
            }
        }
    }

    void QueueHits() {
        for (Hit& hit : move.hits) {
            // Unlike the end of an invincibility window, the last frame counts here: 6 to 8 covers
            // three frames.
            if (Frame() < hit.activeFramesBegin || Frame() > hit.activeFramesEnds || hit.hurtBoxes.empty()) {
                boxes.state.activeHurtBoxes = nullptr;
                continue;
            }
            if (hit.hitConfirmType == HitConfirmType::Throw) fighter.HitAction_SortNo = 2;
            fighter.SetHitAction(running, hit);
            boxes.state.activeHurtBoxes = {running, &hit.hurtBoxes};
            boxes.state.hitConfirmType = hit.hitConfirmType;
        }
    }

    void Finish() {
        if (move.name == "Intro") {
            state.introPlayed = true;
            // Whichever intro ends second runs the stage script. translateInputs waits for both
            // flags as well.
            if (opponent.state.introPlayed) {
                Kordo::Stage().RunStageScriptByName("SkipIntro");
                fighter.SkipIntrolClear();
            }
        }
        state.IsCanNotTechable = false;
        fighter.KillCurrentMove();
    }

    ControlsScript& fighter;
    // Refers to ReadMove's own parameter, which keeps the move alive when Finish or a barred start
    // empties state.currentMove.
    const Ref<MoveInfo>& running;
    MoveInfo& move = *running;
    ControlsState& state = fighter.state;
    ControlsScript& opponent = *fighter.opControlsScript;
    PhysicsScript& physics = fighter.Physics();
    MoveSetScript& moveSet = fighter.MoveSet();
    HitBoxesScript& boxes = fighter.HitBoxes();
};

}  // namespace

void ControlsScript::CastMove(const Ref<MoveInfo>& move, bool overrideCurrentMove, bool forceGrounded,
                              bool castWarning) {
    if (!move) return;
    if (castWarning && !MoveSet().HasMove(move->moveName)) {
        Log::ErrorOnce("Move '{}' could not be found under this character's move set.", move->name);
    }
    // `move` may belong to the move that is killed below.
    Ref<MoveInfo> copy = MoveSetScript::InstantiateMove(move);
    if (overrideCurrentMove) {
        KillCurrentMove();
        // MoveReader takes a tick of 0 as the first step, so the copy of a move that is under way
        // must be put back to it.
        copy->state.currentFrame = 0;
        copy->state.currentTick = 0;
        SetMove(std::move(copy));
    } else {
        StoreMove(std::move(copy));
    }
    if (forceGrounded) Physics().ForceGrounded();
}

void ControlsScript::SetMove(Ref<MoveInfo> move) {
    state.currentMove = move;
    if (move && state.rageParticleIsUsing && move->OverrideMoveOnRaged && move->MoveOnRaged) {
        // CastMove comes back to SetMove with a copy of MoveOnRaged, and the visibility is dealt
        // with there, so this call just hands over a startup frame above 1 and returns.
        CastMove(move->MoveOnRaged, true);
        const int firstFrame = move->state.overrideStartupFrame;
        if (firstFrame > 1) state.currentMove->state.overrideStartupFrame = firstFrame;
        return;
    }

    HitBoxes().RestoreDefaultVisibility();
    if (!move) return;
    // Changes for frame 0 happen here, because the first step of MoveReader already moves the
    // clock on. One that fails is tried again by ChangeVisibility.
    for (BodyPartVisibilityChange& change : move->bodyPartVisibilityChanges) {
        if (change.castingFrame == 0) change.casted = HitBoxes().SetVisibility(change.bodyPart, change.visible);
    }
}

void ControlsScript::ReadMove(Ref<MoveInfo> move, const InputTable& /*previousInputs*/,
                              const InputTable& /*currentInputs*/) {
    if (move) MoveReader(*this, move).Read();
}

void ControlsScript::KillCurrentMove(bool byHurt) {
    const Ref<MoveInfo> move = state.currentMove;
    if (!move) return;
    // Thrown out of the rage move before it did anything: the bar comes back.
    if (byHurt && move->moveName == "Rage" && state.rageParticleIsUsing && !state.rageProjectileCreated &&
        !move->projectiles.empty()) {
        myInfo->state.currentRagePower = static_cast<float>(myInfo->MaxRagePower);
        EndRageMode();
    }

    // Taken before the clock is cleared. TurnForMove should undo a facing only if Start has
    // applied it, and a move still on frame 0 has not got that far.
    const bool hasStarted = move->state.currentFrame > 0;
    move->state.currentFrame = 0;
    move->state.currentTick = 0;
    HitBoxes().state.activeHurtBoxes = nullptr;
    HitBoxes().state.blockableArea = nullptr;
    state.ignoreCollisionMass = false;
    ReleaseOpponentGuard(*this);

    if (move->disableHeadLook) ToggleHeadLook(true);
    if (hasStarted) TurnForMove(*this, *move, false);
    testCharacterRotation(InstantTurn);
    if (state.stunTime > 0) {
        // A stunned fighter takes over how this move wants it to stand up, and counts as Down if
        // the move says anything but None.
        state.standUpOverride = move->state.standUpOptions;
        if (state.standUpOverride != StandUpOptions::None) state.currentState = PossibleStates::Down;
    }

    RetireParticles(*this, *move);
    for (ItemEnable* items : m_ItemEnables) {
        if (items) items->CheckItemForMove(move->moveName);
    }
    // Comes after the steps that still need the move. The null also makes SetMove restore the
    // default visibility.
    SetMove(nullptr);
    ReleaseCam();
}
