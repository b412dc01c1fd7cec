// Loading a stance's moves and clips, and the move set's snapshot.
#include <algorithm>

#include "core/config.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "platform/base/log.h"

// The scripts are fetched first because changing the stance reads the character through
// `controlsScript`. The mirror is set last because loading the stance is what creates the
// animation control.
void MoveSetScript::Init() {
    controlsScript = Object().GetInParents<ControlsScript>();
    hitBoxesScript = Object().Get<HitBoxesScript>();
    // Any stance but the first, so that the change below is one.
    controlsScript->myInfo->state.currentCombatStance = CombatStances::Stance10;
    ChangeMoveStances(CombatStances::Stance1);
    SetStateMachineMirror(controlsScript->state.mirror > 0);
}

// Points into the character's own list, so the result holds only while that list is unchanged. If
// two sets share a stance, the first one wins.
const MoveSetData* MoveSetScript::FindStance(CombatStances stance) const {
    const std::vector<MoveSetData>& moveSets = controlsScript->myInfo->moves;
    const auto found = std::find_if(moveSets.begin(), moveSets.end(),
                                    [stance](const MoveSetData& moveSet) { return moveSet.combatStance == stance; });
    return found == moveSets.end() ? nullptr : &*found;
}

void MoveSetScript::ChangeMoveStances(CombatStances newStance) {
    // A reference into the character's state, so the assignment at the end of the method is what
    // records the new stance.
    CombatStances& stance = controlsScript->myInfo->state.currentCombatStance;
    const MoveSetData* moveSet = FindStance(newStance);
    // Asking for the current stance does nothing, so its clips are not registered again and the
    // running animation is left alone.
    if (stance == newStance || !moveSet) return;
    LoadStance(*moveSet);
    stance = newStance;
}

// The order matters. The basic moves and the cleaned list must be in place before fillMoves reads
// them, and fillMoves empties the animation control, so the cinematics can be attached only after
// it.
void MoveSetScript::LoadStance(const MoveSetData& moveSet) {
    // Kept apart from the character's current stance: Restore compares this value to decide
    // whether the clips must be loaded again.
    state.loadedStance = moveSet.combatStance;
    basicMoves = moveSet.basicMoves ? moveSet.basicMoves : std::make_shared<BasicMoves>();
    attackMoves = moveSet.attackMoves;
    // `attackMoves` keeps the authored order and any null entries; only the copy is cleaned and
    // reversed.
    moves = attackMoves;
    // Nulls must go before the next two calls, which dereference every entry.
    if (std::erase(moves, nullptr) > 0) {
        Log::WarningOnce("You have empty entries in your move list. Check your special moves under Character Editor.");
    }
    WarnOfAuthoringFaults();
    fillMoves();
    intro = AttachCinematic(moveSet.cinematicIntro, "Intro");
    outro = AttachCinematic(moveSet.cinematicOutro, "Outro");
    StandardStatus = AttachCinematic(moveSet.StandardStatus, "StandardStatus");
    // Authored A, B, C becomes C, B, A, so that a later move is tested before an earlier one.
    std::reverse(moves.begin(), moves.end());
}

// Only logs; the moves stay in the list. It relies on the nulls having been removed.
void MoveSetScript::WarnOfAuthoringFaults() const {
    for (const Ref<MoveInfo>& move : moves) {
        // Equal timings are reported too: the charge has to be strictly longer than the execution
        // timing.
        if (move->chargeMove && move->chargeTiming <= controlsScript->myInfo->executionTiming) {
            Log::WarningOnce("Warning: {} ({}) charge timing must be higher then the character's execution timing.",
                             move->name, move->moveName);
        }
        for (const Ref<MoveInfo>& other : moves) {
            // The equal `name` is what keeps a move from being compared with itself. A clashing
            // pair is met twice, once from each side.
            if (other->moveName != move->moveName || other->name == move->name) continue;
            Log::WarningOnce("Warning: {} ({}) has the same name as {} ({})", move->name, move->moveName, other->name,
                             other->moveName);
        }
    }
}

// The copy is renamed so that its clip plays under a fixed name while the authored definition
// keeps its own. A missing cinematic gives null, and one without a clip is still returned but
// registers nothing.
Ref<MoveInfo> MoveSetScript::AttachCinematic(const Ref<MoveInfo>& move, const std::string& name) {
    Ref<MoveInfo> copy = InstantiateMove(move);
    if (!copy) return nullptr;
    copy->name = name;
    attachAnimation(copy->animationClip, name, copy->animationSpeed, copy->wrapMode);
    return copy;
}

void MoveSetScript::fillMoves() {
    ResetAnimationControl();
    const auto attach = [this](const MoveInfo& move) {
        attachAnimation(move.animationClip, move.name, move.animationSpeed, move.wrapMode);
    };
    for (const Ref<MoveInfo>& move : moves) attach(*move);
    // A replacement may be in the list itself, before or after the move that it replaces.
    for (const Ref<MoveInfo>& move : moves) {
        const MoveInfo* replacement = move->OverrideMoveOnRaged ? move->MoveOnRaged.get() : nullptr;
        // The test also keeps a replacement shared by several moves from being attached more than
        // once.
        if (replacement && !AnimationExists(replacement->name)) attach(*replacement);
    }
    // The list holds bare pointers into `basicMoves`, so those of the previous stance must not
    // stay in it.
    basicMoveList.clear();
    for (const BasicMoveInfo* basicMove : basicMoves->All()) setBasicMoveAnimation(*basicMove);
}

// The controls are emptied and not replaced: they keep their secondary bones, and a snapshot can go back over a
// change of stance.
void MoveSetScript::ResetAnimationControl() {
    const CharacterInfo& character = *controlsScript->myInfo;
    // Only one kind of control is set up. The handle of the other stays empty, and the rest of the
    // class tells the two kinds apart by that.
    if (character.animationType == AnimationType::Legacy) {
        legacyControl = Object().GetOrAdd<LegacyControl>();
        legacyControl->RemoveAllClips();
        return;
    }
    Object().GetOrAdd<Animator>();
    stateMachineControl = Object().GetOrAdd<StateMachineControl>();
    StateMachineControl& control = *stateMachineControl;
    // The side alone does not mirror the default clip; automatic mirroring must be switched on as
    // well.
    const bool mirror = controlsScript->state.mirror > 0 && Kordo::config->characterRotationOptions.autoMirror;
    control.RemoveAllClips();
    control.defaultTransitionDuration = character.blendingTime;
    control.defaultWrapMode = WrapMode::Once;
    control.overrideAnimatorUpdate = character.animationFlow == AnimationFlow::KordoEngine;
    // The idle clip is registered here as the looping default, apart from its entry under its own
    // name, which setBasicMoveAnimation adds later.
    control.SetDefaultClip(basicMoves->idle.clip1, "default", basicMoves->idle.animationSpeed, WrapMode::Loop, mirror);
    control.Restart();
}

// The first clip decides whether the fighter has the move. Without it the move is not listed, and
// its other clips are not registered either.
void MoveSetScript::setBasicMoveAnimation(const BasicMoveInfo& basicMove) {
    if (!basicMove.clip1) return;
    basicMoveList.push_back(&basicMove);
    for (int number = 1; number <= BasicMoveInfo::ClipCount; ++number) {
        // Clip 1 of the idle move keeps the authored wrap mode; clip 2 and those after it play
        // once. For other basic moves all clips share the authored mode.
        const bool isIdleGesture = number > 1 && basicMove.reference == BasicMoveReference::Idle;
        attachAnimation(basicMove.Clip(number), basicMove.ClipName(number), basicMove.animationSpeed,
                        isIdleGesture ? WrapMode::Once : basicMove.wrapMode);
    }
}

void MoveSetScript::attachAnimation(const Ref<AnimationClip>& clip, const std::string& animName, float speed,
                                    WrapMode wrapMode, std::optional<float> length) {
    // Empty clip slots end here, so callers can pass every slot without testing it.
    if (!clip) return;
    if (legacyControl) legacyControl->AddClip(clip, animName, speed, wrapMode, length);
    if (stateMachineControl) stateMachineControl->AddClip(clip, animName, speed, wrapMode, length);
}

// Only the part for the existing control is written; the other part of the snapshot is left as it
// was.
void MoveSetScript::Save(Snapshot& snapshot) const {
    snapshot.state = state;
    if (legacyControl) snapshot.legacyControl = legacyControl->state;
    if (stateMachineControl) stateMachineControl->Save(snapshot.stateMachineControl);
}

void MoveSetScript::Restore(const Snapshot& snapshot) {
    const std::optional<CombatStances> stance = snapshot.state.loadedStance;
    // The reload must come before the states are put back: it empties the control and overwrites
    // `loadedStance`, and the saved animation state refers to the clips of the saved stance.
    if (stance && stance != state.loadedStance) {
        if (const MoveSetData* moveSet = FindStance(*stance)) LoadStance(*moveSet);
    }
    state = snapshot.state;
    if (legacyControl) {
        legacyControl->state = snapshot.legacyControl;
        legacyControl->SetNowAniPlay(false);
        legacyControl->UpdateDynamicBone();
    }
    if (stateMachineControl) stateMachineControl->Restore(snapshot.stateMachineControl);
}
