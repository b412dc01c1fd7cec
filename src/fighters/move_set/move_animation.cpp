// The move set's view of its animation control, whichever of the two kinds the character uses.
#include "core/config.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"

// Calls are passed to whichever control is set, and the null checks let a move set without one do
// nothing.
void MoveSetScript::DoFixedUpdate() {
    if (legacyControl) legacyControl->DoFixedUpdate();
    if (stateMachineControl) stateMachineControl->DoFixedUpdate();
}

// The name is empty when there is no control, so callers can compare it without a null test.
std::string_view MoveSetScript::CurrentAnimationName() const {
    if (legacyControl) return legacyControl->CurrentClipName();
    return stateMachineControl ? stateMachineControl->GetCurrentClipName() : std::string_view();
}

// The weight counts only for the state machine; otherwise the form without a weight decides.
bool MoveSetScript::IsAnimationPlaying(std::string_view animationName, float weight) const {
    return stateMachineControl ? stateMachineControl->IsPlaying(animationName, weight)
                               : IsAnimationPlaying(animationName);
}

bool MoveSetScript::AnimationExists(std::string_view animationName) const {
    if (legacyControl) return legacyControl->GetAnimationData(animationName) != nullptr;
    return stateMachineControl && stateMachineControl->GetAnimationData(animationName);
}

float MoveSetScript::GetAnimationLengh(std::string_view animationName) const {
    // The lambda is generic so that one null test serves the clip data of both controls. An
    // unknown clip has length 0.
    const auto lengthOf = [](const auto& data) { return data ? data->length : 0; };
    if (legacyControl) return lengthOf(legacyControl->GetAnimationData(animationName));
    return stateMachineControl ? lengthOf(stateMachineControl->GetAnimationData(animationName)) : 0;
}

void MoveSetScript::PlayAnimation(std::string_view animationName, float blendingTime, float normalizedTime) {
    if (legacyControl) legacyControl->Play(animationName, blendingTime, normalizedTime);
    if (stateMachineControl) {
        // Only the state machine is told about mirroring, and only for a fighter whose `mirror` is
        // 1 while automatic mirroring is on.
        const bool mirror = controlsScript->state.mirror == 1 && Kordo::config->characterRotationOptions.autoMirror;
        stateMachineControl->Play(animationName, blendingTime, normalizedTime, mirror);
    }
}

// The legacy control stops the named clip, while the state machine takes no name and stops as a
// whole.
void MoveSetScript::StopAnimation(std::string_view animationName) {
    if (legacyControl) legacyControl->Stop(animationName);
    if (stateMachineControl) stateMachineControl->Stop();
}

void MoveSetScript::SetAnimationSpeed(float speed) {
    // Any slowdown counts as a pause, so 0.5 sets the flag just as 0 does. A speed of 1 or more
    // leaves the flag alone; RestoreAnimationSpeed clears it.
    if (speed < 1) state.animationPaused = true;
    if (legacyControl) legacyControl->SetSpeed(speed);
    if (stateMachineControl) stateMachineControl->SetSpeed(speed);
}

void MoveSetScript::SetAnimationSpeed(std::string_view animationName, float speed) {
    if (legacyControl) legacyControl->SetSpeed(animationName, speed);
    if (stateMachineControl) stateMachineControl->SetSpeed(animationName, speed);
}

// `isSet` reaches the legacy control only.
void MoveSetScript::SetAnimationNormalizedSpeed(std::string_view animationName, float normalizedSpeed, bool isSet) {
    if (legacyControl) legacyControl->SetNormalizedSpeed(animationName, normalizedSpeed, isSet);
    if (stateMachineControl) stateMachineControl->SetNormalizedSpeed(animationName, normalizedSpeed);
}

float MoveSetScript::GetAnimationSpeed() const {
    if (legacyControl) return legacyControl->GetSpeed();
    return stateMachineControl ? stateMachineControl->GetSpeed() : 1;
}

void MoveSetScript::RestoreAnimationSpeed() {
    if (legacyControl) legacyControl->RestoreSpeed();
    if (stateMachineControl) stateMachineControl->RestoreSpeed();
    MoveInfo* move = controlsScript->state.currentMove.get();
    // Puts the move's fractional tick back on its whole frame, so that at frame 12 it resumes from
    // 12.0. This is skipped when another animation is playing, since the move does not drive that
    // one.
    if (move && IsAnimationPlaying(move->name)) move->state.currentTick = static_cast<float>(move->state.currentFrame);
    state.animationPaused = false;
}

void MoveSetScript::PausePlayAnimation(bool pause, float animSpeed) {
    if (pause) {
        SetAnimationSpeed(animSpeed);
    } else {
        RestoreAnimationSpeed();
    }
}

Vector3 MoveSetScript::GetDeltaPosition() {
    // The legacy control gives a movement in the plane, so z is filled with 0.
    if (legacyControl) return {legacyControl->GetDeltaPosition(), 0};
    return stateMachineControl ? stateMachineControl->GetDeltaPosition() : Vector3(0);
}

void MoveSetScript::SetStateMachineMirror(bool toggle) {
    if (stateMachineControl) {
        stateMachineControl->SetMirror(toggle, Kordo::config->characterRotationOptions.mirrorBlending, true);
    }
}

float MoveSetScript::GetAnimationTime(int animFrame, const MoveInfo* move) {
    if (!move) return 0;
    // Both operands are cast because integer division would drop the fraction. At 60 fps and speed
    // 1, frame 30 gives 0.5 seconds.
    const float time = move->animationSpeed * (static_cast<float>(animFrame) / static_cast<float>(Kordo::config->fps));
    // A negative speed makes the time negative, and adding the clip length counts it back from the
    // end: frame 30 at speed -1 in a 2 second clip gives 1.5.
    return move->animationSpeed < 0 && move->animationClip ? time + move->animationClip->length : time;
}

float MoveSetScript::GetAnimationNormalizedTime(int animFrame, const MoveInfo* move) {
    // The zero test protects the division below.
    if (!move || move->totalFrames == 0) return 0;
    const float share = static_cast<float>(animFrame) / static_cast<float>(move->totalFrames);
    return move->animationSpeed < 0 ? share + 1 : share;
}

void MoveSetScript::updateCurrentMoveFrames(float speed) {
    MoveInfo* move = controlsScript->state.currentMove.get();
    // A speed of zero or less cannot be divided by, and `animationSpeedTemp` remembers the last
    // speed applied so that the same one is not worked out again.
    if (speed <= 0 || !move || !move->animationClip || move->state.animationSpeedTemp == speed) return;
    // A clip of 1.5 seconds at 60 fps and speed 2 gives 45 frames; fractions are rounded down.
    move->totalFrames = Math::FloorToInt(move->animationClip->length * static_cast<float>(move->fps) / speed);
    move->state.animationSpeedTemp = speed;
}
