/*
 * Turns a registered clip, a time and a speed into a sampled pose. Play moves the current clip
 * into the blend fields of `state` and starts the new one, DoFixedUpdate advances the clip and the
 * fade, and Sample loads the player's slots from `state` again. Whoever overwrites `state` can
 * therefore call SetNowAniPlay to bring the model into line. OnCreate must run first, because it
 * finds the player and the root bone.
 */
#include "moves/animation/legacy_control.h"

#include <algorithm>
#include <cmath>

#include "moves/animation/dynamic_bone.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace {

/// The player only samples, and holds just the two clips of the current pose.
enum PlayerSlot { CurrentSlot, PreviousSlot, SlotCount };

void Load(ClipPlayer::Entry& slot, const LegacyAnimationData& data) {
    if (slot.clip != data.clip) slot.clip = data.clip;
    // Set even when the clip is unchanged, because two registrations may share a clip and differ
    // in wrap mode.
    slot.wrapMode = data.wrapMode;
}

template <class Predicate>
LegacyControl::Entry FindFirst(const std::vector<LegacyControl::Entry>& entries, Predicate matches) {
    // Entries must not be null, since each one tested is dereferenced. The result shares
    // ownership, so it outlives its removal from the list.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return matches(*entry); });
    return found == entries.end() ? nullptr : *found;
}

}  // namespace

void LegacyControl::OnCreate() {
    animator = Object().GetOrAdd<ClipPlayer>();
    animator->SetEnabled(false);
    animator->entries.assign(SlotCount, {});
    rootBone = Object().FindDescendant("Root");
    // Comes after the look-up of the bone, because ClipOffset measures the object itself while
    // rootBone is empty.
    ResetDeltaPosition();
}

void LegacyControl::DestroyThis() {
    // Without an animator, DoFixedUpdate returns at once and SetNowAniPlay no longer samples.
    animator = nullptr;
    Destroy();
}

void LegacyControl::AddClip(Ref<AnimationClip> clip, std::string newName, float speed, WrapMode wrapMode,
                            std::optional<float> length) {
    if (!clip) return;
    if (GetAnimationData(newName)) Log::WarningOnce("An animation with the name '{}' already exists.", newName);
    // Read before the clip is moved from below. This length caps the blend in Play, whereas
    // normalized times are measured against the clip's own length.
    const float seconds = length.value_or(clip->length);
    animations.push_back(std::make_shared<LegacyAnimationData>(
        LegacyAnimationData{std::move(clip), std::move(newName),
                            wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode, seconds, speed}));
}

// An unknown name gives null, which equals no registered entry, so nothing is erased. Once the
// first of two entries with one name is gone, look-ups find the second.
void LegacyControl::RemoveClip(std::string_view name) { std::erase(animations, GetAnimationData(name)); }

void LegacyControl::RemoveClip(const AnimationClip* clip) { std::erase(animations, GetAnimationData(clip)); }

void LegacyControl::RemoveAllClips() {
    animations.clear();
    // The shared pointer in `state` keeps the current clip playing. The flag only hides its name,
    // until the next Play clears it.
    state.isOrphan = true;
}

LegacyControl::Entry LegacyControl::GetAnimationData(std::string_view clipName) const {
    return FindFirst(animations, [clipName](const LegacyAnimationData& data) { return data.clipName == clipName; });
}

LegacyControl::Entry LegacyControl::GetAnimationData(const AnimationClip* clip) const {
    return FindFirst(animations, [clip](const LegacyAnimationData& data) { return data.clip.get() == clip; });
}

std::string_view LegacyControl::CurrentClipName() const {
    if (!state.currentAnimationData || state.isOrphan) return {};
    return state.currentAnimationData->clipName;
}

std::string_view LegacyControl::FBlendPlayName() const {
    if (!state.FBlendPlayData) return {};
    return state.FBlendPlayData->clipName;
}

float LegacyControl::NormalizedTime() const {
    const float length = state.currentAnimationData ? state.currentAnimationData->clip->length : 0;
    return length > 0 ? state.time / length : 0;
}

void LegacyControl::Play(std::string_view animationName, float blendingTime, float normalizedTime) {
    Play(GetAnimationData(animationName), blendingTime, normalizedTime);
}

void LegacyControl::Play(Entry animData, float blendingTime, float normalizedTime) {
    if (!animData) return;
    // `animData` is held by value, so RePlay can pass the state's own entry although that entry is
    // moved away here.
    state.FBlendPlayData = std::move(state.currentAnimationData);
    state.FBlendPlayTime = state.time;
    state.FBlendTime = 0;
    // A blend of 0.3 s into an entry of 0.2 s is cut to 0.2 s. At zero or below there is no blend,
    // which also keeps FBlendLength from dividing as zero later.
    state.FBlendLength = std::min(blendingTime, animData->length);
    state.FIsBlend = state.FBlendLength > 0;

    state.time = normalizedTime * animData->clip->length;
    state.AniSpeed = state.AniOriginalSpeed = animData->originalSpeed;
    state.AniNormalizedSpeed = 1;
    // Copies the AniSpeed set above into globalSpeed, which ends a pause or a temporary speed left
    // by the previous clip.
    RestoreSpeed();
    state.currentAnimationData = std::move(animData);
    state.isOrphan = false;

    SetNowAniPlay(true);
    // Only after the sample above, or the jump to the new pose would be reported as movement.
    ResetDeltaPosition();
    UpdateDynamicBone();
}

void LegacyControl::RePlay() { Play(state.currentAnimationData, 0, 0); }

void LegacyControl::Stop(std::string_view animName) {
    if (IsPlaying(animName)) Stop();
}

void LegacyControl::DoFixedUpdate() {
    if (!animator || state.isStopped || !state.currentAnimationData) return;
    const float step = Time::FixedStep();
    state.time += step * state.globalSpeed;
    if (state.FIsBlend) {
        // The fade follows AniNormalizedSpeed and not globalSpeed: at 2, a fade of 0.2 s takes 0.1
        // s, and it goes on during a Pause.
        state.FBlendTime += step * state.AniNormalizedSpeed;
        state.FIsBlend = state.FBlendTime / state.FBlendLength < 1;
    }
    Sample();
}

void LegacyControl::SetNowAniPlay(bool isForce) {
    if (isForce) state.isStopped = false;
    if (animator && state.currentAnimationData) Sample();
}

void LegacyControl::Sample() {
    ClipPlayer& player = *animator;
    Load(player.entries[CurrentSlot], *state.currentAnimationData);
    player.Play(CurrentSlot, state.time);
    if (state.FIsBlend && state.FBlendPlayData) {
        Load(player.entries[PreviousSlot], *state.FBlendPlayData);
        player.BlendFrom(PreviousSlot, state.FBlendPlayTime, state.FBlendTime / state.FBlendLength);
    }
    player.Sample();
}

void LegacyControl::SetSpeed(float speed) {
    if (std::isfinite(speed)) state.globalSpeed = speed;
}

void LegacyControl::SetSpeed(std::string_view clipName, float speed) {
    if (!IsPlaying(clipName) || !std::isfinite(speed)) return;
    state.AniSpeed = state.globalSpeed = speed;
    // A speed of 3 for a clip whose original speed is 2 gives 1.5.
    state.AniNormalizedSpeed = state.AniOriginalSpeed == 0 ? 1 : speed / state.AniOriginalSpeed;
}

void LegacyControl::SetNormalizedSpeed(std::string_view clipName, float normalizedSpeed, bool isSet) {
    if (!IsPlaying(clipName) || !std::isfinite(normalizedSpeed)) return;
    state.globalSpeed = state.AniOriginalSpeed * normalizedSpeed;
    // AniSpeed stays as it was, so RestoreSpeed can bring it back, and the pace of a fade does not
    // change either.
    if (!isSet) return;
    state.AniSpeed = state.globalSpeed;
    state.AniNormalizedSpeed = normalizedSpeed;
}

Vector3 LegacyControl::ClipOffset() const { return rootBone ? rootBone->LocalPosition() : Object().LocalPosition(); }

Vector2 LegacyControl::GetDeltaPosition() {
    const Vector3 moved = ClipOffset() - state.lastPosition;
    ResetDeltaPosition();
    const SceneObject* space = rootBone ? rootBone->Parent() : Object().Parent();
    // The zero as fourth component leaves out the parent's translation but applies its rotation
    // and scale. Under a parent scaled by -1 in x, a local move of 0.5 comes out as -0.5.
    return space ? Vector2(space->WorldMatrix() * Vector4(moved, 0)) : Vector2(moved);
}

void LegacyControl::UpdateDynamicBone() {
    for (DynamicBone* bone : DynamicBones) {
        if (bone) bone->AniPlay(CurrentClipName());
    }
}

void LegacyControl::ResetDynamicBone() {
    for (DynamicBone* bone : DynamicBones) {
        if (bone) bone->SetInit();
    }
}
