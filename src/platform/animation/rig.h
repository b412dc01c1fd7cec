/// Writes sampled clips onto the objects below one root. Both animation players pose through it.
#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"

class SceneObject;

class Rig {
public:
    /// One clip's share in a pose.
    struct Sample {
        /// Within the clip: already wrapped.
        float time = 0;
        /// 1 replaces the pose; less moves it that far towards the clip.
        float weight = 1;
        /// Swaps the "Left" and "Right" bones and reflects them in x.
        bool mirror = false;
        /// Leaves the position of the bone "Root" alone, for a player that turns it into root motion.
        bool holdRoot = false;
    };

    Rig();
    ~Rig();

    /// Bones are found by name and tracks by path when a clip is first applied; a missing one is logged and skipped.
    void Apply(SceneObject& root, const AnimationClip& clip, const Sample& sample);
    /// Where the clip has the bone "Root" at that time; zero when it does not move it.
    Vector3 RootPosition(SceneObject& root, const AnimationClip& clip, float time);

private:
    struct Binding;
    Binding& Bind(SceneObject& root, const AnimationClip& clip);

    std::vector<std::unique_ptr<Binding>> bindings;
};

/// Fires the clip's events that lie between two unwrapped times, `from` included, on the animated object.
void FireClipEvents(SceneObject& object, const AnimationClip& clip, WrapMode wrapMode, float from, float to);
