#include "bake/figure/clip_book.h"

#include <cstring>

#include "platform/base/lists.h"
#include "platform/content/reflection.h"

namespace bake {
namespace {

using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;

constexpr int DeepestPoseNesting = 16;
constexpr int LongestClip = 3600;
/// A prop that a clip leaves out is shrunk to this.
constexpr float VanishedScale = 1e-3f;

/// The names under which content sets a pose's numbers.
Fields PoseFields(Pose& pose) {
    // The fields refer to `pose` itself: reading them writes into it, so it must outlive them.
    reflection::Collector names;
    names("hips, pelvis, chest, head, spin, move, shout, wince, draw", pose.hips, pose.pelvis, pose.chest, pose.head,
          pose.spin, pose.move, pose.shout, pose.wince, pose.draw);
    const auto arm = [&](const char* list, ArmPose& a) { names(list, a.hand, a.elbow, a.wrist, a.aim, a.grip); };
    arm("leftHand, leftElbow, leftWrist, leftAim, leftGrip", pose.leftArm);
    arm("rightHand, rightElbow, rightWrist, rightAim, rightGrip", pose.rightArm);
    names("leftFoot, leftKnee, leftToes", pose.leftLeg.foot, pose.leftLeg.knee, pose.leftLeg.toes);
    names("rightFoot, rightKnee, rightToes", pose.rightLeg.foot, pose.rightLeg.knee, pose.rightLeg.toes);
    return std::move(names.fields);
}

struct PoseReader {
    const Node& named;
    Reader& reader;

    /// Starts from the node's `pose`, or else from `base`, and changes what the node names.
    Pose ReadPose(Node node, Pose base, int depth = 0) const {
        if (const Node name = node.Take("pose"); !name.IsNull()) {
            // A circle of names would recurse without end, so the depth stops it: calls at depth 0
            // to 16 follow a name, and the one at 17 reports the fault and goes on from its
            // `base`.
            if (!named.Find(name.text) || depth > DeepestPoseNesting) {
                reader.Fail(name, "unknown or circular pose \"" + name.text + "\"");
            } else {
                // The named pose replaces `base`, so a key that names one takes nothing over from
                // the key before it.
                base = ReadPose(named[name.text], Pose(), depth + 1);
            }
        }
        Vector3 shift(0), lean(0);
        if (node.Find("shift")) Read(shift, node.Take("shift"), reader);
        if (node.Find("lean")) Read(lean, node.Take("lean"), reader);
        Pose pose = base;
        ReadFields(PoseFields(pose), node, reader);
        // Added after the fields are read, so that a shift also moves hips that the node itself
        // sets: 0.9 with a shift of -0.1 gives 0.8.
        pose.hips += shift;
        pose.chest += lean;
        // A hand that the node does not name moves with the chest from its place in `base`. This
        // needs the final hips and chest, so it comes after shift and lean.
        if (!node.Find("leftHand")) pose.leftArm.hand = CarriedByChest(base.leftArm.hand, base, pose);
        if (!node.Find("rightHand")) pose.rightArm.hand = CarriedByChest(base.rightArm.hand, base, pose);
        return pose;
    }

    std::vector<KeyedClip::Key> ReadKeys(const Node& list) const {
        std::vector<KeyedClip::Key> keys;
        for (Node node : reflection::ItemsOf(list)) {
            KeyedClip::Key key;
            if (node.Find("at")) Read(key.frame, node.Take("at"), reader);
            Read(key.ease, node.Take("ease"), reader);
            // Frames 0, 12, 12 fail at the third key, and one bad key drops the whole list. The
            // strict order keeps the frame spans that SlopesAt and PoseAt divide by above zero.
            if (keys.empty() ? key.frame != 0 : key.frame <= keys.back().frame || key.frame > LongestClip) {
                reader.Fail(node, "keys start at frame 0, and each is `at` a later frame than the last");
                return {};
            }
            // Each key starts from the pose of the key before, so it names only what changes.
            key.pose = ReadPose(node, keys.empty() ? Pose() : keys.back().pose);
            keys.push_back(key);
        }
        return keys;
    }
};

Numbers NumbersOf(const KeyedClip::Key& key) {
    Numbers numbers;
    // Copies the raw bytes, so Pose must hold nothing but floats; PoseOf relies on the same
    // layout.
    std::memcpy(numbers.data(), &key.pose, sizeof numbers);
    return numbers;
}

Pose PoseOf(const Numbers& numbers) {
    Pose pose;
    std::memcpy(static_cast<void*>(&pose), numbers.data(), sizeof numbers);
    return pose;
}

/// Each number's change per frame at a key: none where it turns round or rests, so that planted feet stay put.
Numbers SlopesAt(const KeyedClip& clip, int index) {
    const int last = Count(clip.keys) - 1;
    if (!clip.loops && (index == 0 || index == last)) return {};
    const auto secants = [&](int from) {
        Numbers change = NumbersOf(clip.keys[from + 1]);
        const Numbers start = NumbersOf(clip.keys[from]);
        const auto frames = static_cast<float>(clip.keys[from + 1].frame - clip.keys[from].frame);
        for (std::size_t i = 0; i < change.size(); ++i) change[i] = (change[i] - start[i]) / frames;
        return change;
    };
    // In a loop the first and last keys stand for the same moment and must get the same slope.
    // With four keys `last` is 3, and both index 0 and index 3 take the span from key 2 to 3 as
    // `in` and the one from key 0 to 1 as `out`. An inner key takes the spans on its two sides.
    const Numbers in = secants((index + last - 1) % last), out = secants(index % last);
    Numbers slopes{};
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        // The harmonic mean leans towards the gentler side: 1 and 3 give 1.5, not 2. Opposite
        // signs or a zero leave the slope at 0, and the test also keeps the divisor from being
        // zero.
        if (in[i] * out[i] > 0) slopes[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slopes;
}

/// Keeps one value of a list that never changes.
template <class Value>
void Collapse(std::vector<Value>& values) {
    // Compares each value with the one before it; if no pair differs, the first speaks for the
    // rest. The list must not be empty, as the range starts at its second value.
    if (std::equal(values.begin() + 1, values.end(), values.begin())) values.resize(1);
}

/// Every clip sets the same properties, so that none is left over from the clip before.
std::vector<GlbTrack> BoneTracks(const KeyedClip& clip, const Skeleton& rest) {
    // A skeleton made from the build alone counts the bones that get a track here; the strings'
    // bones get theirs further down. A track's index is also its node's index, so these bones must
    // come first in `rest`.
    const int posedBones = Count(Skeleton(rest.build).bones);
    std::vector<GlbTrack> tracks(posedBones);
    for (int frame = 0; frame <= clip.LastFrame(); ++frame) {
        const Skeleton posed = Solve(clip.PoseAt(frame), rest);
        for (int i = 0; i < posedBones; ++i) {
            const Bone& bone = posed.bones[i];
            tracks[i].node = i;
            if (bone.name == "Hips") tracks[i].positions.push_back(bone.position);
            if (bone.name == "Eyes" || bone.name == "Mouth") {
                tracks[i].scales.push_back(bone.scale);
            } else if (bone.name != "Root") {
                tracks[i].rotations.push_back(glm::normalize(bone.rotation));
            }
        }
    }
    for (const DrawnString& string : rest.strings) {
        GlbTrack& track = tracks.emplace_back();
        track.node = string.bone;
        for (int frame = 0; frame <= clip.LastFrame(); ++frame) {
            track.positions.push_back(Solve(clip.PoseAt(frame), rest).bones[string.bone].position);
        }
        Collapse(track.positions);
    }
    for (GlbTrack& track : tracks) {
        if (!track.rotations.empty()) Collapse(track.rotations);
        if (!track.scales.empty()) Collapse(track.scales);
    }
    return tracks;
}

}  // namespace

Pose KeyedClip::PoseAt(int frame) const {
    int index = 0;
    while (index + 1 < Count(keys) && keys[index + 1].frame <= frame) ++index;
    // Past the last key its pose is held; a looping clip does not wrap here.
    if (index + 1 == Count(keys) || frame <= keys[index].frame) return keys[index].pose;

    const Key &from = keys[index], &to = keys[index + 1];
    const auto frames = static_cast<float>(to.frame - from.frame);
    const float t = static_cast<float>(frame - from.frame) / frames;
    const Numbers end = NumbersOf(to), leaving = SlopesAt(*this, index), arriving = SlopesAt(*this, index + 1);
    Numbers numbers = NumbersOf(from);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The ease of the key being reached shapes the span, and only a key without one uses the
        // slopes. Their term is zero at t = 0 and t = 1, so both keys are met exactly. Over 10
        // frames, at t = 0.5, with slopes 0.2 leaving and 0 arriving, it adds 10 * 0.25 * 0.1 =
        // 0.25.
        numbers[i] += (end[i] - numbers[i]) * Eased(to.ease.value_or(Ease::Smooth), t);
        if (!to.ease) numbers[i] += frames * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
    }
    return PoseOf(numbers);
}

ClipBook::ClipBook(const Node& description, Reader& reader) {
    Node rest = description;
    const Node named = rest.Take("poses"), written = rest.Take("clips");
    std::vector<std::string> loops;
    Read(loops, rest.Take("loops"), reader);
    Read(propsOnlyIn, rest.Take("propsOnlyIn"), reader);
    ReadFields({}, rest, reader);

    const PoseReader poseReader{named, reader};
    for (const Node& pose : named.items) poses[pose.key] = poseReader.ReadPose(pose, Pose());
    for (const Node& clip : written.items) {
        // A name stands for the keys of that clip.
        const Node& keys = clip.IsScalar() ? written[clip.text] : clip;
        // A clip that borrows keys still has its own name and its own entry in `loops`. Borrowing
        // goes one step only: the name of a clip that is itself a name gives no keys and is a
        // fault.
        KeyedClip read{clip.key, HasItem(loops, clip.key),
                       keys.IsList() ? poseReader.ReadKeys(keys) : std::vector<KeyedClip::Key>()};
        if (read.keys.size() < 2) {
            reader.Fail(clip, "a clip is a list of two keys or more, or the name of one");
        } else {
            clips.push_back(std::move(read));
        }
    }
}

const KeyedClip* ClipBook::Find(std::string_view name) const {
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const KeyedClip& c) { return c.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

bool ClipBook::Shows(const std::string& prop, const std::string& clip) const {
    const auto only = propsOnlyIn.find(prop);
    return only == propsOnlyIn.end() || HasItem(only->second, clip);
}

GlbDocument ClipBook::ToDocument(const Figure& figure) const {
    GlbDocument document = figure.NodesOnly();
    for (const KeyedClip& clip : clips) {
        GlbAnimation animation{.name = clip.name, .tracks = BoneTracks(clip, figure.skeleton)};
        for (int i = 0; i < Count(figure.props); ++i) {
            const std::string& prop = figure.props[i].name;
            if (!propsOnlyIn.contains(prop)) continue;
            const Vector3 scale(Shows(prop, clip.name) ? 1 : VanishedScale);
            // Props follow the bones in the node order, so with 30 bones prop 2 is node 32. A
            // shown prop gets its scale of 1 written too, or it would stay shrunk after a clip
            // that hides it.
            animation.tracks.push_back({.node = Count(figure.skeleton.bones) + i, .scales = {scale}});
        }
        document.animations.push_back(std::move(animation));
    }
    return document;
}

}  // namespace bake
