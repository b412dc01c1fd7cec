/// Plays a fighter's clips by hand, one simulated frame at a time, so that the pose follows from `state` alone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

class ClipPlayer;
class DynamicBone;

/// A clip under the name that it was registered with.
struct LegacyAnimationData {
    Ref<AnimationClip> clip;
    std::string clipName;
    WrapMode wrapMode = WrapMode::Default;
    /// Seconds.
    float length = 0;
    float originalSpeed = 1;
    KORDO_FIELDS(clip, clipName)
};

class LegacyControl : public Component {
public:
    using Entry = std::shared_ptr<const LegacyAnimationData>;

    struct State {
        Entry currentAnimationData;
        /// Seconds into the current clip, unwrapped.
        float time = 0;
        /// The clip outlived its registration: it plays on, but under no name.
        bool isOrphan = false;
        bool isStopped = false;
        /// What the clip advances at. A pause changes only this one.
        float globalSpeed = 1;
        float AniSpeed = 1;
        float AniNormalizedSpeed = 1;
        float AniOriginalSpeed = 1;
        /// Where the clip had the model when GetDeltaPosition last asked.
        Vector3 lastPosition{0};

        // The cross-fade from the previous clip, which holds still.
        bool FIsBlend = false;
        Entry FBlendPlayData;
        float FBlendPlayTime = 0;
        float FBlendLength = 0;
        float FBlendTime = 0;

        KORDO_STATE_FIELDS(currentAnimationData, time, isOrphan, isStopped, globalSpeed, AniSpeed, AniNormalizedSpeed,
                           AniOriginalSpeed, lastPosition, FIsBlend, FBlendPlayData, FBlendPlayTime, FBlendLength,
                           FBlendTime)
    };
    State state;

    std::vector<Entry> animations;
    bool debugMode = false;
    /// Told of every change of clip.
    std::vector<Handle<DynamicBone>> DynamicBones;

    /// A name that is taken is logged and registered all the same; look-ups find the first.
    void AddClip(Ref<AnimationClip> clip, std::string newName, float speed = 1, WrapMode wrapMode = WrapMode::Default,
                 std::optional<float> length = std::nullopt);
    void RemoveClip(std::string_view name);
    void RemoveClip(const AnimationClip* clip);
    /// Forgets every registration.
    void RemoveAllClips();
    Entry GetAnimationData(std::string_view clipName) const;
    Entry GetAnimationData(const AnimationClip* clip) const;

    /// Empty when no registered clip is current.
    std::string_view CurrentClipName() const;
    bool IsPlaying(std::string_view clipName) const { return !clipName.empty() && CurrentClipName() == clipName; }
    /// The current time over the clip's length, unwrapped; 0 without a clip or a length.
    float NormalizedTime() const;
    std::string_view FBlendPlayName() const;

    void Play(std::string_view animationName, float blendingTime, float normalizedTime);
    void Play(Entry animData, float blendingTime, float normalizedTime);
    /// Starts the current clip again, without a blend.
    void RePlay();
    void Stop() { state.isStopped = true; }
    void Stop(std::string_view animName);
    void DoFixedUpdate();
    /// Poses the model from `state`. With `isForce` a stopped clip plays again.
    void SetNowAniPlay(bool isForce);

    // Speeds that are not finite are ignored.
    void Pause() { state.globalSpeed = 0; }
    void SetSpeed(float speed);
    /// These two act only on the current clip. Without `isSet` the speed lasts until RestoreSpeed.
    void SetSpeed(std::string_view clipName, float speed);
    void SetNormalizedSpeed(std::string_view clipName, float normalizedSpeed, bool isSet);
    void RestoreSpeed() { SetSpeed(state.AniSpeed); }
    float GetSpeed() const { return state.globalSpeed; }
    float GetNormalizedSpeed() const { return state.AniNormalizedSpeed; }

    /// How far the clip has moved the model since the last call. The fighter's own movement does not count.
    Vector2 GetDeltaPosition();
    void ResetDeltaPosition() { state.lastPosition = ClipOffset(); }

    void UpdateDynamicBone();
    void ResetDynamicBone();
    void DestroyThis();

    void OnCreate() override;

private:
    Vector3 ClipOffset() const;
    void Sample();

    Handle<ClipPlayer> animator;
    Handle<SceneObject> rootBone;
};
