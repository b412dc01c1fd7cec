/// Runs an AnimatorController on an object. While enabled it advances itself every frame; disabled, it is stepped by
/// hand with Update. It starts over in its first state whenever its object is switched on again.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/rig.h"

class Animator : public Animated {
public:
    /// A state being played.
    struct Playback {
        int state = -1;
        /// Seconds of the clip played so far, unwrapped and never negative.
        float time = 0;
        KORDO_FIELDS(state, time)
    };

    /// Everything that playing changes. Snapshots copy it whole and call Sample() after restoring it.
    struct State {
        Playback current;
        /// The state being faded into; -1 outside a cross-fade.
        Playback next;
        float fadeTime = 0;
        float fadeLength = 0;
        float speed = 1;
        /// Moves the object by the root motion of each update.
        bool applyRootMotion = false;
        /// How far the clips moved the bone "Root" in the last update, in world space.
        Vector3 deltaPosition{0};
        /// Booleans and triggers.
        std::map<std::string, bool, std::less<>> parameters;
        /// By state index; a null or missing entry leaves the state its own clip.
        std::vector<Ref<AnimationClip>> overrides;
        KORDO_STATE_FIELDS(current, next, fadeTime, fadeLength, speed, applyRootMotion, deltaPosition, parameters,
                           overrides)
    };
    State state;

    Ref<AnimatorController> controller;
    KORDO_FIELDS_WITH_BASE(Animated, controller)

    /// Starts over in the new controller's first state, without overrides.
    void SetController(Ref<AnimatorController> newController);
    /// Binds a clip to the state of that name in place of its own.
    void SetOverride(std::string_view slot, Ref<AnimationClip> clip);
    void ClearOverrides() { state.overrides.clear(); }

    /// Enters a state at once; the pose follows at the next update. An unknown name is logged once and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Fades from the current state over `duration`, which passes at the animator's speed.
    void CrossFade(std::string_view stateName, float duration, float normalizedTime = 0);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }

    /// During a cross-fade the current state is the one fading out.
    bool IsInState(std::string_view stateName) const;
    /// How far the current state has played, in clip lengths, unwrapped.
    float NormalizedTime() const;
    /// The clip's share in the pose, 0..1.
    float WeightOf(const AnimationClip* clip) const;

    /// Advances by `seconds` times the speed, takes the transitions that are due and writes the pose.
    void Update(float seconds);
    /// Only writes the pose.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds) override { Update(seconds); }
    void EnsureStarted();
    void Enter(int index, float duration, float normalizedTime);
    void TakeTransition();
    bool TryTransition(const AnimatorTransition& transition);
    /// Gives the root motion, in the object's space.
    Vector3 AdvancePlayback(Playback& playback, float seconds);
    Vector3 RootPosition(const Playback& playback);
    void ApplyPlayback(const Playback& playback, float weight);
    int FindState(std::string_view stateName) const;
    const AnimationClip* ClipOf(int index) const;
    /// The unwrapped place in the clip, which runs backwards in a reversed state.
    float ClipTime(const Playback& playback) const;
    bool IsMirrored(const Playback& playback) const;
    float FadeWeight() const;

    Rig rig;
};
