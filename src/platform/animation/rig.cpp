/*
 * Poses a tree of objects from clips that hold sampled bone motion, written property tracks or
 * both. Bind resolves bone names and track paths once per clip source and keeps the result, from
 * which Apply and RootPosition work. Apply mixes each value with what the object holds at that
 * moment, so samples applied in turn layer over each other and their order matters. FireClipEvents
 * needs no binding and works on unwrapped times.
 */
#include "platform/animation/rig.h"

#include <algorithm>

#include "platform/animation/property_target.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/call.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr std::string_view RootBone = "Root";

struct BoneTarget {
    Handle<SceneObject> bone;
    /// Its twin on the other side, or itself.
    Handle<SceneObject> mirrored;
};

// Looks at the start of the name alone: "LeftArm" gives "RightArm", but "ArmLeft" comes back
// unchanged.
std::string OtherSide(const std::string& bone) {
    constexpr std::string_view Left = "Left", Right = "Right";
    if (bone.starts_with(Left)) return std::string(Right) + bone.substr(Left.size());
    if (bone.starts_with(Right)) return std::string(Left) + bone.substr(Right.size());
    return bone;
}

std::vector<BoneTarget> FindBones(SceneObject& root, const std::vector<std::string>& names) {
    std::vector<BoneTarget> targets;
    for (const std::string& name : names) {
        SceneObject* bone = root.FindDescendant(name);
        if (!bone) Log::WarningOnce("{} has no bone \"{}\"", root.name, name);
        SceneObject* twin = root.FindDescendant(OtherSide(name));
        // Pushed even when the bone is missing, because a target's index is also its bone's index
        // in the channel. A bone without a twin mirrors onto itself.
        targets.push_back({bone, twin ? twin : bone});
    }
    return targets;
}

/// The two frames around a time.
struct FramePlace {
    // Time 0.125 is frame 7.5, so it reads frames 7 and 8 with a share of 0.5. Times outside the
    // motion are held at its ends, where `after` stops at the last frame.
    FramePlace(const Motion& motion, float time) {
        const float exact =
            Math::Clamp(time * Motion::FramesPerSecond, 0.0f, static_cast<float>(motion.frameCount - 1));
        before = Math::ToInt(exact);
        after = std::min(before + 1, motion.frameCount - 1);
        share = exact - static_cast<float>(before);
    }

    template <class Value>
    Value Read(const Motion::Channels<Value>& channels, std::size_t bone) const {
        const std::size_t width = channels.bones.size();
        // With three bones, bone 1 of frame 2 is at 2 * 3 + 1 = 7.
        return Math::Lerp(channels.values[before * width + bone], channels.values[after * width + bone], share);
    }

    int before;
    int after;
    float share;
};

/// Calls `write(bone, value)` for each bone that is still there, but the one at `skipped`.
template <class Value, class Write>
void ForEachBone(const Motion::Channels<Value>& channels, const std::vector<BoneTarget>& targets, FramePlace place,
                 bool mirror, int skipped, Write write) {
    for (int i = 0; i < Count(targets); ++i) {
        // Mirroring changes who receives the value, not which value is read: the left arm's motion
        // lands on the right arm.
        SceneObject* bone = mirror ? targets[i].mirrored : targets[i].bone;
        if (bone && i != skipped) write(*bone, place.Read(channels, i));
    }
}

}  // namespace

/// Where the keys of one clip, and of all copies of it, go.
struct Rig::Binding {
    // `motion` points into the model and the property targets point into the track list, so the
    // binding holds on to both.
    Ref<MotionSource> model;
    std::string take;
    std::shared_ptr<const std::vector<PropertyTrack>> tracks;

    const Motion* motion = nullptr;
    std::vector<BoneTarget> positions;
    std::vector<BoneTarget> rotations;
    std::vector<BoneTarget> scales;
    int rootPosition = -1;
    std::vector<PropertyTarget> properties;

    bool Serves(const AnimationClip& clip) const {
        // Track lists are compared by address, so copies of a clip that share a list share a
        // binding, while an equal list built separately gets its own.
        return model == clip.model && tracks == clip.tracks.list && take == clip.take;
    }
};

// Defined here because destroying the bindings needs the complete Binding type, which the header
// merely declares.
Rig::Rig() = default;
Rig::~Rig() = default;

// The root is not part of the match, so one Rig must be given the same root on every call. The
// lookup happens once: a bone added later under a missing name is not picked up.
Rig::Binding& Rig::Bind(SceneObject& root, const AnimationClip& clip) {
    // The latest are kept at the back, where the search starts.
    const auto found = std::find_if(bindings.rbegin(), bindings.rend(), [&](auto& b) { return b->Serves(clip); });
    if (found != bindings.rend()) {
        // Moves the match to the back and keeps the order of the rest: finding A in A B C leaves B
        // C A.
        std::rotate(bindings.rbegin(), found, found + 1);
        return *bindings.back();
    }

    Binding& binding = *bindings.emplace_back(std::make_unique<Binding>());
    binding.model = clip.model;
    binding.take = clip.take;
    binding.tracks = clip.tracks.list;
    binding.motion = clip.model ? clip.model->FindMotion(clip.take) : nullptr;
    if (const Motion* motion = binding.motion) {
        binding.positions = FindBones(root, motion->positions.bones);
        binding.rotations = FindBones(root, motion->rotations.bones);
        binding.scales = FindBones(root, motion->scales.bones);
        binding.rootPosition = IndexOf(motion->positions.bones, RootBone);
    }
    if (binding.tracks) {
        for (const PropertyTrack& track : *binding.tracks) binding.properties.emplace_back(root, track);
    }
    return binding;
}

void Rig::Apply(SceneObject& root, const AnimationClip& clip, const Sample& sample) {
    const Binding& binding = Bind(root, clip);
    for (const PropertyTarget& property : binding.properties) property.Apply(sample.time, sample.weight);
    if (!binding.motion) return;

    const Motion& motion = *binding.motion;
    const FramePlace place(motion, sample.time);
    const auto mix = [&](auto now, auto wanted) {
        return sample.weight >= 1 ? wanted : Math::Lerp(now, wanted, sample.weight);
    };
    const float side = sample.mirror ? -1 : 1;
    // An index into the position channel, not a bone; -1 matches nothing, so no bone is skipped.
    const int heldRoot = sample.holdRoot ? binding.rootPosition : -1;
    ForEachBone(motion.positions, binding.positions, place, sample.mirror, heldRoot, [&](SceneObject& bone, Vector3 p) {
        bone.SetLocalPosition(mix(bone.LocalPosition(), Vector3(p.x * side, p.y, p.z)));
    });
    ForEachBone(motion.rotations, binding.rotations, place, sample.mirror, -1, [&](SceneObject& bone, Quaternion q) {
        // A reflection in x keeps the turn about x and reverses those about y and z. It must match
        // the sign change of the positions above.
        bone.SetLocalRotation(mix(bone.LocalRotation(), Quaternion(q.w, q.x, q.y * side, q.z * side)));
    });
    ForEachBone(motion.scales, binding.scales, place, sample.mirror, -1,
                [&](SceneObject& bone, Vector3 scale) { bone.SetLocalScale(mix(bone.LocalScale(), scale)); });
}

Vector3 Rig::RootPosition(SceneObject& root, const AnimationClip& clip, float time) {
    const Binding& binding = Bind(root, clip);
    // Also covers a clip without motion, whose index stays -1, so the pointer below is not null.
    if (binding.rootPosition < 0) return Vector3(0);
    return FramePlace(*binding.motion, time).Read(binding.motion->positions, binding.rootPosition);
}

void FireClipEvents(SceneObject& object, const AnimationClip& clip, WrapMode wrapMode, float from, float to) {
    if (clip.events.empty() || from == to) return;
    const bool repeats = clip.length > 0 && (wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong);
    const float period = wrapMode == WrapMode::PingPong ? 2 * clip.length : clip.length;
    // Measures distance along the direction of play: going back from 0.5 to 0.3, an event at 0.4
    // lies 0.1 ahead and fires.
    const float direction = Math::Sign(to - from);
    const auto isPassed = [&](float moment) {
        const float ahead = (moment - from) * direction;
        // Looping a clip of length 1 from 0.9 to 1.2, an event at 0.1 is -0.8 ahead, which repeats
        // to 0.2 and is within the step of 0.3. An event fires at most once per call, however many
        // loops the step covers.
        const float distance = repeats ? Math::Repeat(ahead, period) : ahead;
        // Leaves out `to`, which the next call includes as its `from`, so an event on the border
        // fires once.
        return distance >= 0 && distance < Math::Abs(to - from);
    };
    // A copy, since a handler may swap the clip for another.
    const std::vector<ClipEvent> events = clip.events;
    for (const ClipEvent& event : events) {
        // PingPong passes each moment again on the way back: with length 1, an event at 0.2 also
        // lies at 1.8 of the period of 2.
        if (isPassed(event.time) || (wrapMode == WrapMode::PingPong && repeats && isPassed(period - event.time))) {
            Call{&object, event.operation, event.argument}.Invoke();
        }
    }
}
