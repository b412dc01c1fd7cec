// Playing the basic moves, with their sounds and effects.
#include <algorithm>
#include <utility>

#include "core/sound.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/projectiles/spawned_objects.h"

const BasicMoveInfo* MoveSetScript::GetBasicAnimationInfo(BasicMoveReference reference) const {
    const auto found = std::find_if(basicMoveList.begin(), basicMoveList.end(),
                                    [reference](const BasicMoveInfo* move) { return move->reference == reference; });
    return found == basicMoveList.end() ? nullptr : *found;
}

// Falls back to the move's own name when that clip slot is empty.
const std::string& MoveSetScript::GetAnimationString(const BasicMoveInfo& basicMove, int clipNum) {
    return basicMove.Clip(clipNum) ? basicMove.ClipName(clipNum) : basicMove.name;
}

bool MoveSetScript::IsBasicMovePlaying(const BasicMoveInfo& basicMove) const {
    const std::string_view playing = CurrentAnimationName();
    // The prefix test is a quick rejection; a clip must still match one of the move's filled slots
    // exactly. For a move "idle", a playing "idleLong" passes here but counts only if a slot bears
    // that name.
    if (!playing.starts_with(basicMove.name)) return false;
    for (int number = 1; number <= BasicMoveInfo::ClipCount; ++number) {
        if (basicMove.Clip(number) && playing == basicMove.ClipName(number)) return true;
    }
    return false;
}

void MoveSetScript::PlayBasicMove(const BasicMoveInfo& basicMove, bool replay) {
    PlayBasicMove(basicMove, basicMove.name, replay);
}

void MoveSetScript::PlayBasicMove(const BasicMoveInfo& basicMove, std::string_view clipName, bool replay) {
    // Taking the override also resets it, so it serves a single call. It is used up even if the
    // clip turns out to be playing already.
    float blendingTime = std::exchange(state.overrideNextBlendingValue, NoBlendingOverride);
    // Values at or below the marker mean that no override waits; the move's own blend-in comes
    // next, then the character's general time.
    if (blendingTime <= NoBlendingOverride) {
        blendingTime = basicMove.overrideBlendingIn ? basicMove.blendingIn : controlsScript->myInfo->blendingTime;
    }
    PlayBasicMove(basicMove, clipName, blendingTime, replay);
    // Stored after this move has taken its own blending time, so the value shapes the change to
    // the next basic move.
    if (basicMove.overrideBlendingOut) state.overrideNextBlendingValue = basicMove.blendingOut;
}

void MoveSetScript::PlayBasicMove(const BasicMoveInfo& basicMove, std::string_view clipName, float blendingTime,
                                  bool replay) {
    PlayBasicMove(basicMove, clipName, blendingTime, replay, basicMove.invincible);
}

void MoveSetScript::PlayBasicMove(const BasicMoveInfo& basicMove, std::string_view clipName, float blendingTime,
                                  bool replay, bool hideHitBoxes) {
    // Leaving here skips everything below, so a move requested on every frame does not repeat its
    // sound and effect.
    if (!replay && IsAnimationPlaying(clipName)) return;
    PlayAnimation(clipName, blendingTime);
    controlsScript->ToggleHeadLook(!basicMove.disableHeadLook);
    controlsScript->state.applyRootMotion = basicMove.applyRootMotion;
    _playBasicMove(basicMove);
    if (hitBoxesScript) hitBoxesScript->HideHitBoxes(hideHitBoxes);
}

void MoveSetScript::_playBasicMove(const BasicMoveInfo& basicMove) {
    Kordo::PlaySound(basicMove.soundEffects);
    controlsScript->state.currentBasicMove = basicMove.reference;
    // The sound and the current move are set even without body boxes, but the effect needs them,
    // because SpawnBasicMoveEffect reads a bone position through `hitBoxesScript`.
    if (!hitBoxesScript) return;
    hitBoxesScript->RestoreDefaultVisibility();
    SpawnBasicMoveEffect(basicMove.particleEffect);
}

void MoveSetScript::SpawnBasicMoveEffect(const ParticleInfo& effect) {
    SceneObject* spawned = SpawnedObjects::Spawn(effect.prefab, controlsScript->playerNum);
    if (!spawned) return;
    // Only x depends on the side. With `mirror` 1 an offset of (0.5, 1, 0) becomes (-0.5, 1, 0);
    // with -1 it stays as authored.
    const Vector3 facing(-controlsScript->state.mirror, 1, 1);
    spawned->SetPosition(hitBoxesScript->GetPosition(effect.bodyPart) + effect.offSet * facing);
    if (effect.stick) spawned->SetParent(&Object());
    SpawnedObjects::DestroyObjectAfter(spawned, effect.duration);
}
