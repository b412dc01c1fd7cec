/// Plays a fighter's clips through an Animator, by binding them to the few states of one template controller.
/// It keeps each clip's time, loops and end itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/base/event.h"
#include "platform/ui/gui.h"

/// What playing changes in a registered clip.
struct AnimationProgress {
    /// Negative plays backwards.
    float speed = 1;
    float normalizedSpeed = 1;
    /// Loops completed; 1 once a one-shot clip has ended.
    int timesPlayed = 0;
    float secondsPlayed = 0;
    float normalizedTime = 1;
    /// The controller's state that the clip is bound to.
    std::string stateName;
    KORDO_FIELDS(speed, normalizedSpeed, timesPlayed, secondsPlayed, normalizedTime, stateName)
};

struct AnimationData : AnimationProgress {
    /// As a blend time: leave it to the playing clip, and failing that to the control.
    static constexpr float DefaultTransition = -1;

    /// The control's own copy.
    Ref<AnimationClip> clip;
    std::string clipName;
    float transitionDuration = DefaultTransition;
    WrapMode wrapMode = WrapMode::Default;
    bool applyRootMotion = false;
    float length = 1;
    float originalSpeed = 1;
    int stateHash = 0;
};

class StateMachineControl : public GuiComponent {
public:
    /// A registered clip, by its name or by the control's copy of it.
    using ClipKey = std::variant<std::string_view, const AnimationClip*>;
    using AnimEvent = Event<const AnimationData&>;
    static inline AnimEvent OnAnimationBegin, OnAnimationEnd, OnAnimationLoop;

    static constexpr int NoClip = -2;
    static constexpr int DefaultClip = -1;
    struct State {
        /// An index into `animations`, DefaultClip or NoClip.
        int current = NoClip;
        bool currentMirror = false;
        KORDO_STATE_FIELDS(current, currentMirror)
    };
    State state;

    struct Snapshot {
        State state;
        /// The default clip's, then each registered one's.
        std::vector<AnimationProgress> clips;
        Animator::State animator;
        KORDO_FIELDS(state, clips, animator)
    };
    void Save(Snapshot& snapshot) const;
    /// The same clips must be registered as at the save. Poses the model.
    void Restore(const Snapshot& snapshot);

    /// Played at the start and by Stop.
    AnimationData defaultAnimation;
    std::vector<AnimationData> animations;
    bool debugMode = false;
    /// A finished `Once` clip falls back to the default one.
    bool alwaysPlay = false;
    bool overrideRootMotion = false;
    /// The fight's step advances the animator, in place of the drawn frame.
    bool overrideAnimatorUpdate = false;
    float defaultTransitionDuration = 0.15f;
    WrapMode defaultWrapMode = WrapMode::Loop;

    // Clips
    void SetDefaultClip(const Ref<AnimationClip>& clip, std::string name, float speed, WrapMode wrapMode, bool mirror);
    void AddClip(const Ref<AnimationClip>& clip, std::string newName, float speed = 1,
                 WrapMode wrapMode = WrapMode::Default, std::optional<float> length = std::nullopt);
    void RemoveClip(ClipKey key);
    void RemoveAllClips();
    /// Valid until a clip is added or removed.
    AnimationData* GetAnimationData(ClipKey key);
    const AnimationData* GetAnimationData(ClipKey key) const;
    void SetWrapMode(WrapMode wrapMode) { defaultWrapMode = wrapMode; }
    void SetWrapMode(ClipKey key, WrapMode wrapMode);

    // Playing. Without `mirror` the side stays as it is.
    /// Starts the default clip.
    void Restart();
    void Play(ClipKey key, float blendingTime, float normalizedTime, bool mirror);
    void Play(ClipKey key, std::optional<bool> mirror = std::nullopt);
    void Play(AnimationData& animationData, std::optional<bool> mirror = std::nullopt);
    void CrossFade(ClipKey key, float blendingTime, float normalizedTime = 0,
                   std::optional<bool> mirror = std::nullopt);
    void Play() { RestoreSpeed(); }
    void Rewind() { RestoreSpeed(); }
    void Stop();
    void Pause() { SetSpeed(0); }
    void DoFixedUpdate();

    bool IsPlaying(ClipKey key) const;
    /// Also true for a clip that is fading out, down to `weight`; false for a `Once` clip that has ended.
    bool IsPlaying(ClipKey key, float weight) const;
    AnimationData* GetCurrentAnimationData();
    const AnimationData* GetCurrentAnimationData() const;
    std::string_view GetCurrentClipName() const;
    int GetCurrentClipPlayCount() const;
    float GetCurrentClipTime() const;
    float GetCurrentClipLength() const;
    /// 0 to 1.
    float GetCurrentClipPosition() const;
    void SetCurrentClipPosition(float normalizedTime, bool pause = false);
    /// The root motion of the last update; all ones without an animator.
    Vector3 GetDeltaPosition() const;

    // Speeds that are not finite are ignored.
    void SetSpeed(float speed);
    void SetSpeed(ClipKey key, float speed);
    void SetNormalizedSpeed(ClipKey key, float normalizedSpeed);
    void RestoreSpeed();
    float GetSpeed() const;
    float GetSpeed(ClipKey key) const;
    float GetNormalizedSpeed(ClipKey key) const;

    bool GetMirror() const { return state.currentMirror; }
    /// Plays the current clip on from where it is, on the other side.
    void SetMirror(bool toggle, float blendingTime = 0, bool forceMirror = false);

    /// The lines of the debug panel.
    std::string DebugText() const;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnGui() override;

private:
    void PlayAnimation(AnimationData* target, float blendingTime, float normalizedTime, bool mirror);
    void EnterState(const std::string& stateName, float fadeTime, float normalizedTime);
    void FinishClip(AnimationData& clip);

    Handle<Animator> animator;
};
