/*
 * Lays out one figure's bones from its build and answers questions about where they are. The
 * constructor adds the trunk first and then each side, because AddSide looks up the chest and hips
 * by name to hang the limbs from them. A bone keeps only its place within its parent, so Frame and
 * ScaledFrame climb the parents to reach the figure's space.
 */
#include "bake/figure/skeleton.h"

#include "platform/base/lists.h"

namespace bake {

std::string OppositeName(const std::string& name) {
    constexpr std::string_view Left = "Left", Right = "Right";
    if (name.starts_with(Left)) return std::string(Right) + name.substr(Left.size());
    if (name.starts_with(Right)) return std::string(Left) + name.substr(Right.size());
    return name;
}

Skeleton::Skeleton(const Build& build) : build(build) {
    const int root = Add("Root", -1, Vector3(0));
    // The rise cancels the change in leg length, so the ankle rests at 0.28 whatever the build:
    // with legs at 1.1 the hips stand at 3.15, and 0.12 plus twice 1.375 below them is 0.28 again.
    const int hips = Add("Hips", root, {0, standard::HipsHeight + TrunkRise(), 0});
    const int spine = Add("Spine", hips, {0, 0.32f, 0});
    const int chest = Add("Chest", spine, {0, 0.45f, 0});
    const int neck = Add("Neck", chest, {0, 0.83f, -0.02f});
    const int head = Add("Head", neck, {0, 0.24f, 0.04f});
    Add("Eyes", head, Vector3(0, 0.31f, 0.35f) * build.head);
    Add("Mouth", head, Vector3(0, FaceHeight(0.035f), 0.38f) * build.head);
    AddSide("Left", -1);
    AddSide("Right", 1);
    bones[root].scale = Vector3(build.size);
    (*this)["Mouth"].scale.y = standard::ClosedMouth;
}

void Skeleton::AddSide(const std::string& side, float sign) {
    // Arms are bound half raised, so that the shoulders stretch equally little up and down.
    constexpr float ArmSpread = 50;
    const auto add = [&](const char* name, int parent, Vector3 position, float spread = 0) {
        return Add(side + name, parent, {position.x * sign, position.y, position.z}, Math::Euler(0, 0, spread * sign));
    };
    const int shoulder = add("Shoulder", Find("Chest"), {0.16f, 0.6f, -0.02f});
    // The shoulder already stands 0.16 out, so taking that off puts the arm's joint 0.7 *
    // shoulders from the middle.
    const int upperArm = add("UpperArm", shoulder, {0.7f * build.shoulders - 0.16f, -0.02f, 0}, ArmSpread);
    // Elbows and knees turn half as far as their joints, which keeps a bent limb from pinching.
    add("Elbow", upperArm, {0, -standard::UpperArm * build.arms, 0});
    const int forearm = add("Forearm", upperArm, {0, -standard::UpperArm * build.arms, 0});
    const int hand = add("Hand", forearm, {0, -standard::Forearm * build.arms, 0});
    const int fingers = add("Fingers", hand, Vector3(0, -standard::Palm, 0) * build.hands);
    add("Fingertips", fingers, Vector3(0, -standard::Phalanx, 0) * build.hands);
    add("Thumb", hand, Vector3(-0.05f, -0.12f, 0.12f) * build.hands);

    const Vector3 legBone(0, -standard::LegBone * build.legs, 0);
    const int thigh = add("Thigh", Find("Hips"), {0.26f * build.hips, -0.12f, 0});
    add("Knee", thigh, legBone);
    // The inner call runs first, so the calf is in the list before the foot that hangs from it.
    add("Foot", add("Calf", thigh, legBone), legBone);
}

int Skeleton::Find(std::string_view name) const {
    for (int i = 0; i < Count(bones); ++i) {
        if (bones[i].name == name) return i;
    }
    return -1;
}

int Skeleton::Add(std::string name, int parent, Vector3 position, Quaternion rotation) {
    // Appending may move the list, so a Bone reference held across this call can dangle; indices
    // stay good.
    bones.push_back({std::move(name), parent, position, rotation});
    return Count(bones) - 1;
}

int Skeleton::Opposite(int bone) const {
    const int twin = Find(OppositeName(bones[bone].name));
    return twin < 0 ? bone : twin;
}

Matrix4 Skeleton::Frame(int bone) const {
    if (bone < 0) return Matrix4(1);
    return Frame(bones[bone].parent) * Math::Compose(bones[bone].position, bones[bone].rotation, Vector3(1));
}

Matrix4 Skeleton::ScaledFrame(int bone) const {
    if (bone < 0) return Matrix4(1);
    const Bone& own = bones[bone];
    return ScaledFrame(own.parent) * Math::Compose(own.position, own.rotation, own.scale);
}

float Skeleton::FaceHeight(float height) const {
    constexpr float UpperLip = 0.08f;
    // Only heights below the lip stretch, and they do so about the lip, so nothing jumps there:
    // with chin at 1.2, -0.12 becomes 0.08 - 0.24 = -0.16.
    return height < UpperLip ? UpperLip + (height - UpperLip) * build.chin : height;
}

std::vector<Bone> Skeleton::BoxMarkers() const {
    std::vector<Bone> markers = {
        {"HeadBox", Find("Head"), Vector3(0, 0.32f, 0) * build.head},
        {"UpperTorsoBox", Find("Chest"), {0, 0.3f, 0}},
        {"LowerTorsoBox", Find("Hips"), {0, 0.1f, 0}},
    };
    // Each x is 0, so one list serves both sides unmirrored.
    const std::pair<const char*, Vector3> limbs[] = {
        {"UpperArm", {0, -standard::UpperArm * build.arms / 2, 0}},
        {"Forearm", {0, -standard::Forearm * build.arms / 2, 0}},
        {"Hand", {0, -standard::Fist * build.hands, 0}},
        {"Thigh", {0, -standard::LegBone * build.legs / 2, 0}},
        {"Calf", {0, -standard::LegBone * build.legs / 2, 0}},
        {"Foot", {0, -0.12f, 0.2f * build.feet}},
    };
    // A std::string, so that the names below can be joined with +, which two plain literals can't.
    for (const std::string side : {"Left", "Right"}) {
        for (const auto& [limb, middle] : limbs) markers.push_back({side + limb + "Box", Find(side + limb), middle});
    }
    return markers;
}

}  // namespace bake
