/// The state machine that an Animator runs.
///
///     Animator:
///       controller:                       # in place, or the id of an `asset: AnimatorController`
///         states:                         # the first one is entered at the start
///           - {name: Idle, transitions: [{to: Hurt, when: {PlayHurt: true}}]}
///           - name: Hurt
///             clip: {tracks: {". scale": [[0, 1.3], [0.2, 1, Out]]}}
///             transitions: [{to: Idle, exitTime: 1}]
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

class Animator;

/// Code that a state runs. Derived classes are registered as asset types.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator) = 0;
};

struct AnimatorTransition {
    std::string to;
    /// Booleans and the values that they must have.
    std::map<std::string, bool> when;
    /// A trigger that must be set; taking the transition clears it.
    std::string trigger;
    /// How far the state must have played, in clip lengths.
    std::optional<float> exitTime;
    /// Seconds of cross-fade.
    float duration = 0;
    KORDO_FIELDS(to, when, trigger, exitTime, duration)
};

struct AnimatorState {
    /// Also the name of the slot that Animator::SetOverride fills.
    std::string name;
    Ref<AnimationClip> clip;
    /// A negative speed plays the clip from its end.
    float speed = 1;
    bool mirror = false;
    /// A boolean that mirrors the state while it is set.
    std::string mirrorParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<StateBehaviour>> behaviours;
    KORDO_FIELDS(name, clip, speed, mirror, mirrorParameter, transitions, behaviours)
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorState> states;
    /// Tested first, in every state but their own target.
    std::vector<AnimatorTransition> anyState;
    /// The booleans that start out set or clear; all others start clear.
    std::map<std::string, bool> parameters;
    KORDO_FIELDS(states, anyState, parameters)

    /// The state's index, or -1.
    int FindState(std::string_view stateName) const;
};
