/*
 * Plays one state of a controller, or two during a cross-fade, and poses the object from them.
 * Update takes a due transition, advances the playbacks, fires their clip events, moves the object
 * if asked to and then writes the pose. Enter is the common way into a state for the start, Play,
 * CrossFade and transitions. What playing changes is kept in `state`, whose indices are valid for
 * the present controller alone.
 */
#include "platform/animation/animator.h"

#include <utility>

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

int AnimatorController::FindState(std::string_view stateName) const {
    for (int i = 0; i < Count(states); ++i) {
        if (states[i].name == stateName) return i;
    }
    return -1;
}

void Animator::OnEnable() {
    Animated::OnEnable();
    EnsureStarted();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // With the object still active only the component was switched off, and the playback is kept
    // for stepping by hand.
    if (Object().IsActive()) return;
    state.current = state.next = {};
    state.parameters.clear();
}

void Animator::SetController(Ref<AnimatorController> newController) {
    controller = std::move(newController);
    // The old indices mean nothing in the new controller, and EnsureStarted enters the first state
    // only when the current one is -1.
    state.current = state.next = {};
    state.parameters.clear();
    ClearOverrides();
    EnsureStarted();
}

void Animator::EnsureStarted() {
    if (controller && !controller->states.empty() && state.current.state < 0) Enter(0, 0, 0);
}

int Animator::FindState(std::string_view stateName) const {
    const int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) Log::WarningOnce("The animator of {} has no state \"{}\"", Object().name, stateName);
    return index;
}

void Animator::SetOverride(std::string_view slot, Ref<AnimationClip> clip) {
    const int index = FindState(slot);
    if (index < 0) return;
    // Made as long as the list of states; the new entries are null and leave those states their
    // own clips.
    state.overrides.resize(controller->states.size());
    state.overrides[index] = std::move(clip);
}

const AnimationClip* Animator::ClipOf(int index) const {
    // The index may be -1, as `next` is outside a fade; callers rely on getting null for it.
    if (!controller || !HasIndex(controller->states, index)) return nullptr;
    if (HasIndex(state.overrides, index) && state.overrides[index]) return state.overrides[index].get();
    return controller->states[index].clip.get();
}

void Animator::Play(std::string_view stateName, float normalizedTime) { CrossFade(stateName, 0, normalizedTime); }

void Animator::CrossFade(std::string_view stateName, float duration, float normalizedTime) {
    if (const int index = FindState(stateName); index >= 0) Enter(index, duration, normalizedTime);
}

void Animator::Enter(int index, float duration, float normalizedTime) {
    const AnimationClip* clip = ClipOf(index);
    // A normalized time of 0.5 in a clip of 2 seconds starts at 1 second. Zero, negative times and
    // states without a clip start at 0.
    const Playback entered{index, clip && normalizedTime > 0 ? normalizedTime * clip->length : 0};
    const bool fades = duration > 0 && state.current.state >= 0;
    // A fade begun during another starts from that one's target; the state that was fading out is
    // dropped at once.
    if (fades && state.next.state >= 0) state.current = state.next;
    (fades ? state.next : state.current) = entered;
    if (!fades) state.next = {};
    state.fadeTime = 0;
    state.fadeLength = fades ? duration : 0;
    // Called last, so that the behaviours find the new playback and fade already set.
    for (const Ref<StateBehaviour>& behaviour : controller->states[index].behaviours) {
        if (behaviour) behaviour->OnStateEnter(*this);
    }
}

void Animator::SetBool(std::string_view parameter, bool value) { state.parameters[std::string(parameter)] = value; }

bool Animator::GetBool(std::string_view parameter) const {
    // A value set at run time hides the authored one until the parameters are cleared.
    if (const auto set = state.parameters.find(parameter); set != state.parameters.end()) return set->second;
    if (!controller) return false;
    const auto authored = controller->parameters.find(std::string(parameter));
    return authored != controller->parameters.end() && authored->second;
}

bool Animator::IsInState(std::string_view stateName) const {
    // Asks the controller directly, since the animator's own FindState would log an unknown name.
    return controller && state.current.state >= 0 && controller->FindState(stateName) == state.current.state;
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = ClipOf(state.current.state);
    // Without a clip or length the state counts as played through, so an exit time of up to 1 is
    // met at once.
    return clip && clip->length > 0 ? state.current.time / clip->length : 1;
}

float Animator::FadeWeight() const {
    return state.next.state < 0 ? 0 : Math::InverseLerp(0, state.fadeLength, state.fadeTime);
}

float Animator::WeightOf(const AnimationClip* clip) const {
    if (!clip) return 0;
    const float fade = FadeWeight();
    // Both states may play the same clip; the shares then add up to 1.
    return (ClipOf(state.current.state) == clip ? 1 - fade : 0) + (ClipOf(state.next.state) == clip ? fade : 0);
}

void Animator::Update(float seconds) {
    EnsureStarted();
    if (state.current.state < 0) return;
    // No transition is taken during a fade. A trigger set meanwhile stays set and can be used
    // afterwards.
    if (state.next.state < 0) TakeTransition();

    // The sign is dropped because playback times must not fall below 0; running backwards comes
    // from the sign of the state's speed, in ClipTime.
    const float passed = seconds * Math::Abs(state.speed);
    Vector3 moved = AdvancePlayback(state.current, passed);
    if (state.next.state >= 0) {
        state.fadeTime += passed;
        moved = Math::Lerp(moved, AdvancePlayback(state.next, passed), FadeWeight());
        // An event fired while advancing may have entered a state and ended the fade. Without the
        // second look at `next`, its empty playback would replace the current one.
        if (state.next.state >= 0 && state.fadeTime >= state.fadeLength) state.current = std::exchange(state.next, {});
    }
    // The fourth component 0 leaves out the object's own position: the motion is turned and
    // scaled, not shifted.
    state.deltaPosition = Vector3(Object().WorldMatrix() * Vector4(moved, 0));
    if (state.applyRootMotion) Object().SetPosition(Object().Position() + state.deltaPosition);
    Sample();
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : controller->anyState) {
        // Without the IsInState check, a transition whose conditions stay true would enter its own
        // target again and again.
        if (!IsInState(transition.to) && TryTransition(transition)) return;
    }
    for (const AnimatorTransition& transition : controller->states[state.current.state].transitions) {
        if (TryTransition(transition)) return;
    }
}

bool Animator::TryTransition(const AnimatorTransition& transition) {
    if (transition.exitTime && NormalizedTime() < *transition.exitTime) return false;
    for (const auto& [parameter, wanted] : transition.when) {
        if (GetBool(parameter) != wanted) return false;
    }
    // Looked at last, so a trigger is used up only once the exit time and the other conditions are
    // met.
    if (!transition.trigger.empty()) {
        if (!GetBool(transition.trigger)) return false;
        SetBool(transition.trigger, false);
    }
    CrossFade(transition.to, transition.duration);
    return true;
}

float Animator::ClipTime(const Playback& playback) const {
    const bool reversed = controller->states[playback.state].speed < 0;
    // A reversed clip of 2 seconds stands at 1.5 after 0.5 seconds and at -1 after 3; WrapTime
    // brings such times back into the clip.
    return reversed ? ClipOf(playback.state)->length - playback.time : playback.time;
}

bool Animator::IsMirrored(const Playback& playback) const {
    const AnimatorState& played = controller->states[playback.state];
    return played.mirror || (!played.mirrorParameter.empty() && GetBool(played.mirrorParameter));
}

Vector3 Animator::RootPosition(const Playback& playback) {
    const AnimationClip& clip = *ClipOf(playback.state);
    const float time = ClipTime(playback);
    Vector3 position = rig.RootPosition(Object(), clip, WrapTime(time, clip.length, clip.wrapMode));
    if (clip.wrapMode == WrapMode::Loop && clip.length > 0) {
        const Vector3 stride = rig.RootPosition(Object(), clip, clip.length) - rig.RootPosition(Object(), clip, 0);
        // Adds the way covered by whole rounds, so the root does not jump back at the seam. With a
        // stride of 2 and a length of 1 second, time 2.25 adds 4 to the position at 0.25.
        position += stride * Math::Floor(time / clip.length);
    }
    if (IsMirrored(playback)) position.x = -position.x;
    return position;
}

Vector3 Animator::AdvancePlayback(Playback& playback, float seconds) {
    const AnimationClip* clip = ClipOf(playback.state);
    if (!clip) return Vector3(0);
    const Playback before = playback;
    playback.time += seconds * Math::Abs(controller->states[playback.state].speed);
    // Worked out before the events fire, because an operation they call may enter another state
    // and overwrite `playback`.
    const Vector3 moved = RootPosition(playback) - RootPosition(before);
    FireClipEvents(Object(), *clip, clip->wrapMode, ClipTime(before), ClipTime(playback));
    return moved;
}

void Animator::Sample() {
    ApplyPlayback(state.current, 1);
    // Follows the current state, which is applied at full weight. Outside a fade there is no clip
    // at -1, and this does nothing.
    ApplyPlayback(state.next, FadeWeight());
}

void Animator::ApplyPlayback(const Playback& playback, float weight) {
    const AnimationClip* clip = ClipOf(playback.state);
    if (!clip) return;
    const float time = WrapTime(ClipTime(playback), clip->length, clip->wrapMode);
    rig.Apply(Object(), *clip, {.time = time, .weight = weight, .mirror = IsMirrored(playback), .holdRoot = true});
}
