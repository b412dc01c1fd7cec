/// Plays named clips on an object, one at a time or blending from one to the next.
///
/// While enabled it advances itself every frame. Disabled, it is driven by hand: set the times in `state`, then
/// Sample(). Times are never wrapped; the wrap mode applies when sampling, and a finished clip holds its last pose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/rig.h"

class ClipPlayer : public Animated {
public:
    /// A clip under a name. Its index in `entries` never changes.
    struct Entry {
        std::string name;
        /// Null once removed.
        Ref<AnimationClip> clip;
        /// Counts only while the player advances itself.
        float speed = 1;
        /// Default stands for the clip's own mode, and failing that the player's.
        WrapMode wrapMode = WrapMode::Default;
    };
    static constexpr int None = -1;

    /// Everything that playing changes. Snapshots copy it whole and call Sample() after restoring it.
    struct State {
        int current = None;
        float time = 0;
        /// The clip being blended from, which holds still. It may be the current one at another time.
        int previous = None;
        float previousTime = 0;
        /// The current clip's share while there is a previous one.
        float weight = 1;
        KORDO_STATE_FIELDS(current, time, previous, previousTime, weight)
    };
    State state;
    std::vector<Entry> entries;

    /// The default clip. It and `clips` are added under their own names at creation.
    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;
    WrapMode wrapMode = WrapMode::Default;
    /// Starts the default clip whenever the player is enabled.
    bool playAutomatically = true;
    KORDO_FIELDS_WITH_BASE(Animated, clip, clips, wrapMode, playAutomatically)

    /// Gives the entry's index. An entry of that name is replaced.
    int AddClip(Ref<AnimationClip> added, std::string name, float speed = 1, WrapMode mode = WrapMode::Default);
    void RemoveClip(std::string_view name);
    /// The entry's index, or None.
    int Find(std::string_view name) const;

    /// Plays that clip alone from `time`, in seconds. False, and no change, when there is no such clip.
    bool Play(std::string_view name, float time = 0) { return Play(Find(name), time); }
    bool Play(int entry, float time = 0);
    /// Mixes `entry`, held at `time`, into the pose, leaving the current clip `currentWeight` of it.
    void BlendFrom(int entry, float time, float currentWeight);
    void EndBlend() { BlendFrom(None, 0, 1); }
    /// The pose stays as it is.
    void Stop() { state = {}; }
    void Stop(std::string_view name);

    /// True from Play until Stop, also while the last pose is held.
    bool IsPlaying() const { return state.current != None; }
    bool IsPlaying(std::string_view name) const;
    /// The current time over the current clip's length, unwrapped; 0 without a clip or a length.
    float NormalizedTime() const;
    /// Sets the speed of every entry.
    void SetAllSpeeds(float speed);

    /// Writes the pose. World positions are current when it returns.
    void Sample();

    void OnCreate() override;
    void OnEnable() override;

private:
    void Advance(float seconds) override;
    const Entry* EntryAt(int index) const;
    WrapMode ModeOf(const Entry& entry) const;

    Rig rig;
};
