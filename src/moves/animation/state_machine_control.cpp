/*
 * Plays clips by putting them in place of the clips in an animator controller's states, and counts
 * each clip's seconds itself to decide when it loops or ends. Requests for a clip, a stop or a
 * change of side go through PlayAnimation, which binds the outgoing and incoming clips, enters the
 * state, resets their progress and raises the begin event. DoFixedUpdate advances the current clip
 * and hands it to FinishClip at its length. The current clip is kept as an index, which the
 * methods that remove clips must correct. OnCreate has to find the animator before a clip can
 * play.
 */
#include "moves/animation/state_machine_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/battle_flow.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace {

/// The state of the clip that is fading out, and the parameter that mirrors it.
constexpr const char* OutgoingState = "Default";
constexpr const char* MirrorParameter = "Mirror";
constexpr float BlendOnEnable = 0.06f;

// Direction and side together pick the state: forwards and mirrored gives State3, backwards and
// mirrored State4. A change of side is therefore a change of state, which can be cross-faded.
const char* StateFor(bool backwards, bool mirror) {
    if (mirror) return backwards ? "State4" : "State3";
    return backwards ? "State2" : "State1";
}

/// A zero divisor leaves the value as it is.
float Over(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

// Half a second into a clip of 2 s gives 0.25. A clip without length stays at 0 and does not
// divide by zero.
float PositionOf(const AnimationData& data) { return data.length == 0 ? 0 : data.secondsPlayed / data.length; }

AnimationData MakeEntry(const AnimationClip& clip, std::string name, float speed, WrapMode wrapMode) {
    AnimationData data;
    // The name and wrap mode are written into a copy, so the caller's clip is untouched and one
    // clip can be registered twice with different settings.
    data.clip = std::make_shared<AnimationClip>(clip);
    data.clip->name = name;
    data.clip->wrapMode = data.wrapMode = wrapMode;
    data.clipName = std::move(name);
    data.speed = data.originalSpeed = speed;
    data.length = clip.length;
    return data;
}

bool Matches(const AnimationData& data, const StateMachineControl::ClipKey& key) {
    // Without this check a null clip pointer as key would match a default entry that has no clip.
    if (!data.clip) return false;
    const auto* name = std::get_if<std::string_view>(&key);
    return name ? data.clipName == *name : data.clip.get() == std::get<const AnimationClip*>(key);
}

}  // namespace

void StateMachineControl::OnCreate() {
    animator = Object().Get<Animator>();
    if (!animator) return;
    const auto controller = Content::LoadResource<AnimatorController>("MC_Controller");
    if (!controller) Log::ErrorOnce("The animator controller MC_Controller is missing.");
    animator->SetController(controller);
}

void StateMachineControl::OnStart() {
    // A clip that was started before this point keeps playing.
    if (state.current == NoClip) Restart();
}

void StateMachineControl::OnEnable() {
    GuiComponent::OnEnable();
    // Begins the current clip again from its start, unmirrored. With no current clip the target is
    // null and PlayAnimation returns.
    PlayAnimation(GetCurrentAnimationData(), BlendOnEnable, 0, false);
}

void StateMachineControl::Restart() {
    // Without a default, the first registered clip is copied into that role. The copy is named
    // after its state, so a look-up by the registered name still finds the entry in `animations`.
    if (!defaultAnimation.clip && !animations.empty()) {
        const AnimationData& first = animations.front();
        SetDefaultClip(first.clip, StateFor(false, false), first.speed, first.wrapMode, false);
    }
    if (!defaultAnimation.clip || !animator) return;
    state.current = DefaultClip;
    defaultAnimation.stateName = StateFor(false, false);
    animator->ClearOverrides();
    // Both states get the clip, so the outgoing state is bound even though nothing has played
    // before.
    animator->SetOverride(OutgoingState, defaultAnimation.clip);
    animator->SetOverride(defaultAnimation.stateName, defaultAnimation.clip);
    animator->Play(defaultAnimation.stateName);
    if (overrideRootMotion) animator->state.applyRootMotion = defaultAnimation.applyRootMotion;
    // Reads the speed of the current clip, so `state.current` must be set by now. No begin event
    // is raised on this path.
    RestoreSpeed();
}

void StateMachineControl::Save(Snapshot& snapshot) const {
    snapshot.state = state;
    // Slot 0 holds the default clip and slot i + 1 holds `animations[i]`. Each assignment keeps
    // only the AnimationProgress part, so clips, names and lengths are not saved.
    snapshot.clips.resize(animations.size() + 1);
    snapshot.clips.front() = defaultAnimation;
    std::copy(animations.begin(), animations.end(), snapshot.clips.begin() + 1);
    if (animator) snapshot.animator = animator->state;
}

void StateMachineControl::Restore(const Snapshot& snapshot) {
    state = snapshot.state;
    // The cast limits the assignment to the progress and leaves the registered clip, name and
    // length in place.
    static_cast<AnimationProgress&>(defaultAnimation) = snapshot.clips.front();
    // Reads one slot for each clip registered now, so the snapshot must hold at least one more
    // slot than `animations` has entries.
    for (std::size_t i = 0; i < animations.size(); ++i) {
        static_cast<AnimationProgress&>(animations[i]) = snapshot.clips[i + 1];
    }
    if (!animator) return;
    animator->state = snapshot.animator;
    animator->Sample();
}

void StateMachineControl::SetDefaultClip(const Ref<AnimationClip>& clip, std::string name, float speed,
                                         WrapMode wrapMode, bool /*mirror*/) {
    // After a null clip, Stop does nothing, because PlayAnimation refuses a target without a clip.
    defaultAnimation = clip ? MakeEntry(*clip, std::move(name), speed, wrapMode) : AnimationData();
}

void StateMachineControl::AddClip(const Ref<AnimationClip>& clip, std::string newName, float speed, WrapMode wrapMode,
                                  std::optional<float> length) {
    if (!clip) return;
    if (GetAnimationData(newName)) Log::WarningOnce("An animation with the name '{}' already exists.", newName);
    // `defaultWrapMode` is read at this moment, so changing it later does not affect clips that
    // are already registered.
    animations.push_back(
        MakeEntry(*clip, std::move(newName), speed, wrapMode == WrapMode::Default ? defaultWrapMode : wrapMode));
    // Replaces the length that MakeEntry took from the clip. With 0.5 given for a clip of 1 s,
    // DoFixedUpdate treats it as finished at 0.5.
    animations.back().length = length.value_or(clip->length);
}

void StateMachineControl::RemoveClip(ClipKey key) {
    const AnimationData* data = GetAnimationData(key);
    // The default entry lies outside `animations`, so the pointer subtraction below would be
    // meaningless for it.
    if (!data || data == &defaultAnimation) return;
    const int index = static_cast<int>(data - animations.data());
    animations.erase(animations.begin() + index);
    // Keeps the index on the same clip: with 3 current, removing entry 1 makes it 2. NoClip and
    // DefaultClip are negative and so stay as they are.
    if (state.current == index) state.current = NoClip;
    if (state.current > index) --state.current;
}

void StateMachineControl::RemoveAllClips() {
    animations.clear();
    // This also ends the default clip's turn as the current one, but its entry remains, so Restart
    // or Stop can start it again.
    state.current = NoClip;
}

// Registered clips are searched before the default one, so they win when both have the same name.
const AnimationData* StateMachineControl::GetAnimationData(ClipKey key) const {
    for (const AnimationData& data : animations) {
        if (Matches(data, key)) return &data;
    }
    return Matches(defaultAnimation, key) ? &defaultAnimation : nullptr;
}

AnimationData* StateMachineControl::GetAnimationData(ClipKey key) {
    return const_cast<AnimationData*>(std::as_const(*this).GetAnimationData(key));
}

const AnimationData* StateMachineControl::GetCurrentAnimationData() const {
    if (state.current == DefaultClip) return &defaultAnimation;
    // NoClip is no valid index and gives null, which callers take as nothing playing.
    return HasIndex(animations, state.current) ? &animations[state.current] : nullptr;
}

AnimationData* StateMachineControl::GetCurrentAnimationData() {
    return const_cast<AnimationData*>(std::as_const(*this).GetCurrentAnimationData());
}

void StateMachineControl::SetWrapMode(ClipKey key, WrapMode wrapMode) {
    // FinishClip goes by the entry's mode while the animator gets the clip, so both are set
    // together.
    if (AnimationData* data = GetAnimationData(key)) data->clip->wrapMode = data->wrapMode = wrapMode;
}

void StateMachineControl::Play(ClipKey key, float blendingTime, float normalizedTime, bool mirror) {
    PlayAnimation(GetAnimationData(key), blendingTime, normalizedTime, mirror);
}

// A blending time of 0 makes this a hard cut, unlike the overload below, which uses the clip's own
// transition.
void StateMachineControl::Play(ClipKey key, std::optional<bool> mirror) { CrossFade(key, 0, 0, mirror); }

void StateMachineControl::Play(AnimationData& animationData, std::optional<bool> mirror) {
    // The argument must be `defaultAnimation` or an element of `animations`, because PlayAnimation
    // works out the index from its address.
    PlayAnimation(&animationData, animationData.transitionDuration, 0, mirror.value_or(state.currentMirror));
}

void StateMachineControl::CrossFade(ClipKey key, float blendingTime, float normalizedTime, std::optional<bool> mirror) {
    Play(key, blendingTime, normalizedTime, mirror.value_or(state.currentMirror));
}

void StateMachineControl::Stop() {
    PlayAnimation(&defaultAnimation, defaultTransitionDuration, 0, state.currentMirror);
}

void StateMachineControl::SetMirror(bool toggle, float blendingTime, bool forceMirror) {
    if (toggle == state.currentMirror && !forceMirror) return;
    // Zero here asks for the default fade and not for a cut. The position is read before
    // PlayAnimation resets the progress, so the clip carries on from the same point.
    PlayAnimation(GetCurrentAnimationData(), blendingTime == 0 ? defaultTransitionDuration : blendingTime,
                  GetCurrentClipPosition(), toggle);
}

void StateMachineControl::PlayAnimation(AnimationData* target, float blendingTime, float normalizedTime, bool mirror) {
    if (!target || !target->clip || !animator) return;
    // Can be the same entry as `target`, as when SetMirror turns the current clip round. The
    // previous clip's reset therefore comes before the target's values are written.
    AnimationData* previous = GetCurrentAnimationData();
    const bool wasMirrored = std::exchange(state.currentMirror, mirror);
    const float pace = Math::Abs(target->originalSpeed);
    const std::string stateName = StateFor(target->originalSpeed < 0, mirror);

    animator->ClearOverrides();
    // The old clip moves to the outgoing state, which leaves its former state free for the new
    // clip even when both have the same direction and side.
    if (previous) animator->SetOverride(OutgoingState, previous->clip);
    animator->SetOverride(stateName, target->clip);

    // The playing clip's own duration comes first. If that is also DefaultTransition, the next
    // line takes the control's, 0.15 s unless changed.
    if (blendingTime == AnimationData::DefaultTransition && previous) blendingTime = previous->transitionDuration;
    if (blendingTime == AnimationData::DefaultTransition) blendingTime = defaultTransitionDuration;
    // With no previous clip there is nothing to fade from, so the fade is 0. Otherwise it is
    // divided by the pace: 0.3 s at an original speed of 2 becomes 0.15 s.
    EnterState(stateName, previous ? Over(blendingTime, pace) : 0, normalizedTime);
    // The outgoing clip keeps the side it had, while the new side is already part of the incoming
    // state's name.
    if (animator->IsInState(OutgoingState)) animator->SetBool(MirrorParameter, wasMirrored);
    animator->Update(0);

    if (previous) {
        previous->speed = previous->originalSpeed;
        previous->normalizedSpeed = 1;
        previous->timesPlayed = 0;
    }
    target->timesPlayed = 0;
    target->normalizedTime = normalizedTime;
    target->secondsPlayed = Over(target->length * normalizedTime, pace);
    target->speed = target->originalSpeed;
    target->stateName = stateName;
    if (overrideRootMotion) animator->state.applyRootMotion = target->applyRootMotion;
    SetSpeed(pace);
    // Set only now, because EnterState still needs the old clip as the current one. The begin
    // event follows, so its handlers already see the new clip.
    state.current = target == &defaultAnimation ? DefaultClip : static_cast<int>(target - animations.data());
    OnAnimationBegin.Raise(*target);
}

void StateMachineControl::EnterState(const std::string& stateName, float fadeTime, float normalizedTime) {
    // PlayAnimation passes a positive fade only when there is a current clip, which the code below
    // relies on when it dereferences it.
    if (fadeTime <= 0) return animator->Play(stateName);
    const float position = GetCurrentClipPosition();
    // Renamed before the position is set, because SetCurrentClipPosition plays whatever state the
    // clip names.
    GetCurrentAnimationData()->stateName = OutgoingState;
    SetCurrentClipPosition(position);
    // Needed as well, since SetCurrentClipPosition reaches the animator only once isIntroPlayed
    // holds.
    animator->Play(OutgoingState, position);
    animator->CrossFade(stateName, fadeTime, normalizedTime);
}

void StateMachineControl::DoFixedUpdate() {
    if (!animator) return;
    if (overrideAnimatorUpdate && Kordo::isIntroPlayed()) {
        // Switched off so that drawn frames do not advance it on top of the fixed step.
        animator->SetEnabled(false);
        animator->Update(Time::FixedStep());
    }
    AnimationData* current = GetCurrentAnimationData();
    if (!current || !current->clip) return;
    // GetSpeed is a magnitude, so the seconds count up for backwards clips too. The clamp makes
    // the comparison below exact: 0.98 s plus a step of 0.02 s at speed 2 would be 1.02, and
    // becomes 1 for a clip of 1 s.
    current->secondsPlayed = std::min(current->secondsPlayed + Time::FixedStep() * GetSpeed(), current->length);
    current->normalizedTime = PositionOf(*current);
    if (current->secondsPlayed == current->length) FinishClip(*current);
}

void StateMachineControl::FinishClip(AnimationData& clip) {
    if (clip.wrapMode == WrapMode::Loop || clip.wrapMode == WrapMode::PingPong) {
        // Raised before the count goes up, so at the end of the first pass handlers still see 0.
        OnAnimationLoop.Raise(clip);
        ++clip.timesPlayed;
        if (clip.wrapMode == WrapMode::PingPong) SetSpeed(clip.clipName, -clip.speed);
        return SetCurrentClipPosition(0);
    }
    // A finished clip stays at its length and comes back here on later steps. This lets the end
    // event out once, until PlayAnimation resets the count.
    if (clip.timesPlayed > 0) return;
    OnAnimationEnd.Raise(clip);
    clip.timesPlayed = 1;
    // Without `alwaysPlay` the animator's speed drops to 0 and the last pose stays.
    if (!alwaysPlay) return Pause();
    if (clip.wrapMode == WrapMode::Once) Play(defaultAnimation);
}

bool StateMachineControl::IsPlaying(ClipKey key) const {
    const AnimationData* current = GetCurrentAnimationData();
    return current && current == GetAnimationData(key);
}

bool StateMachineControl::IsPlaying(ClipKey key, float weight) const {
    const AnimationData* data = GetAnimationData(key);
    const AnimationData* current = GetCurrentAnimationData();
    if (!data || !current) return false;
    if (data == current) return data->wrapMode != WrapMode::Once || data->timesPlayed < 1;
    if (!animator || !Kordo::isIntroPlayed()) return false;
    // A clip with no share does not count even if `weight` is 0. A share of 0.3 passes for a
    // weight of 0.25 but not for 0.5.
    const float share = animator->WeightOf(data->clip.get());
    return share > 0 && share >= weight;
}

std::string_view StateMachineControl::GetCurrentClipName() const {
    const AnimationData* current = GetCurrentAnimationData();
    return current ? current->clipName : std::string_view();
}

int StateMachineControl::GetCurrentClipPlayCount() const {
    const AnimationData* current = GetCurrentAnimationData();
    return current ? current->timesPlayed : 0;
}

float StateMachineControl::GetCurrentClipTime() const {
    const AnimationData* current = GetCurrentAnimationData();
    return current ? current->secondsPlayed : 0;
}

float StateMachineControl::GetCurrentClipLength() const {
    const AnimationData* current = GetCurrentAnimationData();
    return current ? current->length : 0;
}

float StateMachineControl::GetCurrentClipPosition() const {
    const AnimationData* current = GetCurrentAnimationData();
    return current ? PositionOf(*current) : 0;
}

void StateMachineControl::SetCurrentClipPosition(float normalizedTime, bool pause) {
    AnimationData* current = GetCurrentAnimationData();
    if (!current) return;
    // Out-of-range positions are clamped: 1.2 becomes 1, which puts the clip at its end, so the
    // next DoFixedUpdate finishes it. In a clip of 2 s, 0.5 means 1 s.
    current->normalizedTime = Math::Clamp01(normalizedTime);
    current->secondsPlayed = current->normalizedTime * current->length;
    if (animator && Kordo::isIntroPlayed()) {
        animator->Play(current->stateName, current->normalizedTime);
        animator->Update(0);
    }
    if (pause) Pause();
}

Vector3 StateMachineControl::GetDeltaPosition() const { return animator ? animator->state.deltaPosition : Vector3(1); }

void StateMachineControl::SetSpeed(float speed) {
    // Direction is expressed by the state that StateFor picks, so the animator gets only the
    // magnitude.
    if (animator && std::isfinite(speed)) animator->state.speed = Math::Abs(speed);
}

void StateMachineControl::SetSpeed(ClipKey key, float speed) {
    AnimationData* data = GetAnimationData(key);
    if (!data || !std::isfinite(speed)) return;
    // For a clip that is not current this lasts only until it is next played, because
    // PlayAnimation goes back to the original speed.
    data->speed = speed;
    // Speed 3 over an original 2 gives 1.5. With an original speed of 0 the value is the speed
    // itself.
    data->normalizedSpeed = Over(speed, data->originalSpeed);
    if (data == GetCurrentAnimationData()) RestoreSpeed();
}

void StateMachineControl::SetNormalizedSpeed(ClipKey key, float normalizedSpeed) {
    AnimationData* data = GetAnimationData(key);
    if (!data || !std::isfinite(normalizedSpeed)) return;
    data->normalizedSpeed = normalizedSpeed;
    data->speed = normalizedSpeed * data->originalSpeed;
    if (data == GetCurrentAnimationData()) RestoreSpeed();
}

void StateMachineControl::RestoreSpeed() {
    // Pause changes only the animator's speed, so the speed kept in the clip's entry is enough to
    // resume.
    if (const AnimationData* current = GetCurrentAnimationData()) SetSpeed(current->speed);
}

float StateMachineControl::GetSpeed() const { return animator ? animator->state.speed : 0; }

float StateMachineControl::GetSpeed(ClipKey key) const {
    const AnimationData* data = GetAnimationData(key);
    return data ? data->speed : 0;
}

float StateMachineControl::GetNormalizedSpeed(ClipKey key) const {
    const AnimationData* data = GetAnimationData(key);
    return data ? data->normalizedSpeed : 0;
}

std::string StateMachineControl::DebugText() const {
    std::string text = fmt::format("Animation Data\nGlobal Speed: {}\n", GetSpeed());
    const AnimationData* current = GetCurrentAnimationData();
    if (!current || !animator) return text;
    return text + fmt::format(
                      "----\n--Current Animation Data--\n-Clip Name: {}\n-Animation Speed: {}\n-Normalized Speed: {}\n"
                      "-Is Playing: {}\n-Blend Weight: {}\n-Normalized Time: {}\n-Seconds Played: {}\n"
                      "-Times Played: {}\n-Emulated Length: {}\n-True Length: {}\n-Wrap Mode: {}",
                      current->clipName, current->speed, current->normalizedSpeed, IsPlaying(current->clipName, 1),
                      animator->WeightOf(current->clip.get()), current->normalizedTime, current->secondsPlayed,
                      current->timesPlayed, current->length, current->clip->length, Name(current->wrapMode));
}

void StateMachineControl::OnGui() {
    constexpr Rect Panel{10, 40, 340, 400};
    if (debugMode) Gui::Box(Panel, DebugText());
}
