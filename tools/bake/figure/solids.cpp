// The pieces that hang on a bone: hands, locks, balls, lathes and plates.
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "bake/figure/piece.h"
#include "bake/model/shapes.h"
#include "platform/base/lists.h"

namespace bake {
namespace {

/// The space that a bone's pieces are written in. The trunk's share the torso's heights.
Matrix4 WritingFrame(const Piece& piece, int bone, const Skeleton& skeleton) {
    // Trunk pieces are written at the standard athlete's heights in the figure's space, so they
    // need only the lift that longer legs give; the others are written from the bone's own origin.
    const std::string& name = skeleton.bones[bone].name;
    if (name == "Hips" || name == "Spine" || name == "Chest" || name == "Neck") {
        return glm::translate(Matrix4(1), {0, skeleton.TrunkRise(), 0});
    }
    const float scale = name == "Head" ? skeleton.build.head : piece.hand ? skeleton.build.hands : 1;
    return glm::scale(skeleton.Frame(bone), Vector3(scale));
}

/// The right hand hangs open, palm inwards and thumb forwards.
MeshData HandMesh(const Skeleton& skeleton) {
    const auto bind = [&](const char* bone) { return Skinning::Rigid(skeleton.Find(bone)); };
    const Skinning palm = bind("RightHand"), base = bind("RightFingers"), tip = bind("RightFingertips");
    const Skinning thumb = bind("RightThumb");
    // These stay unscaled: SolidMesh later applies the frame that scales by build.hands, as the
    // finger bones' places already are.
    constexpr float Knuckle = -standard::Palm, Joint = Knuckle - standard::Phalanx;
    MeshData mesh = Tube({{{0, 0.09f, 0}, {0, 0}, palm},
                          {{0, 0.03f, 0}, {0.115f, 0.105f}, palm},
                          {{-0.01f, -0.13f, 0}, {0.19f, 0.12f}, palm},
                          {{-0.01f, Knuckle + 0.03f, 0}, {0.215f, 0.1f}, palm},
                          {{0, Knuckle - 0.03f, 0}, {0, 0}, palm}},
                         8, Math::Right);

    const struct {
        float across, length;
    } fingers[] = {{0.142f, 0.19f}, {0.048f, 0.22f}, {-0.048f, 0.2f}, {-0.14f, 0.14f}};
    for (const auto& [z, length] : fingers) {
        // Each finger starts 0.1 above the knuckles, bound to the palm, so its root stays in place
        // when it curls. The half shares at the knuckle and the joint spread each bend over both
        // neighbours.
        mesh.Append(Tube({{{0.01f, Knuckle + 0.1f, z * 0.9f}, {0.05f, 0.06f}, palm},
                          {{0.01f, Knuckle, z}, {0.062f, 0.085f}, Skinning::Mix(palm, base, 0.5f)},
                          {{0, Joint, z * 1.04f}, {0.058f, 0.08f}, Skinning::Mix(base, tip, 0.5f)},
                          {{0, Joint - length + 0.03f, z * 1.1f}, {0.046f, 0.048f}, tip},
                          {{0, Joint - length, z * 1.1f}, {0, 0}, tip}},
                         5, Math::Right));
    }
    return mesh.Append(Tube({{{-0.03f, -0.05f, 0.07f}, {0.08f, 0.08f}, palm},
                             {{-0.07f, -0.19f, 0.22f}, {0.072f, 0.072f}, thumb},
                             {{-0.09f, -0.35f, 0.29f}, {0.055f, 0.055f}, thumb},
                             {{-0.09f, -0.39f, 0.3f}, {0, 0}, thumb}},
                            5, Math::Right));
}

/// A Catmull-Rom spline; `place` counts points.
Vector3 OnSpline(const std::vector<Vector3>& points, float place) {
    // Needs two points or more. The last point begins no segment, so it is reached as the end of
    // the one before: of 4 points, place 3 gives i = 2 and t = 1.
    const int last = Count(points) - 1, i = std::min(Math::ToInt(place), last - 1);
    const float t = place - static_cast<float>(i);
    const Vector3 b = points[i], c = points[i + 1];
    // A missing neighbour is made by carrying the segment straight on, so that two points alone
    // give a straight line.
    const Vector3 a = i > 0 ? points[i - 1] : 2.0f * b - c, d = i + 1 < last ? points[i + 2] : 2.0f * c - b;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// Adds a bone at each of the points, given in the figure's space, and gives them in order.
std::vector<int> AddChain(const std::string& name, int parent, const std::vector<Vector3>& points, Skeleton& skeleton) {
    std::vector<int> chain;
    for (const Vector3& point : points) {
        // After the first round the parent is the bone just added, so each place is relative to
        // the one before and the chain bends joint by joint.
        const Vector3 local(glm::inverse(skeleton.Frame(parent)) * Vector4(point, 1));
        parent = skeleton.Add(chain.empty() ? name : name + std::to_string(chain.size()), parent, local);
        chain.push_back(parent);
    }
    return chain;
}

std::vector<int> AddSwingBones(const Piece& piece, int bone, const Matrix4& frame, Skeleton& skeleton) {
    std::vector<Vector3> points, mirrored;
    for (const Vector3& point : piece.lock) {
        points.emplace_back(frame * Vector4(point, 1));
        mirrored.push_back(points.back() * Vector3(-1, 1, 1));
    }
    // The twin chain goes in with its side's name swapped, but its indices aren't returned: the
    // mesh built here is skinned to the chain as written.
    if (piece.OnSides() != Sides::Right)
        AddChain(OppositeName(piece.swing), skeleton.Opposite(bone), mirrored, skeleton);
    return AddChain(piece.swing, bone, points, skeleton);
}

/// Each stretch follows the bone at its start, and blends into its neighbours at the joints.
Skinning ChainSkinning(int anchor, const std::vector<int>& chain, float place) {
    if (chain.empty() || place == 0) return Skinning::Rigid(anchor);
    // The last bone only marks the chain's end and carries nothing, hence the - 2.
    const auto carrier = [&](int i) { return Skinning::Rigid(chain[Math::Clamp(i, 0, Count(chain) - 2)]); };
    // With 4 bones, place 1 gives before = 0 and an even mix of the first two, while place 1.5
    // lies mid-stretch and follows the second alone.
    const int before = Math::FloorToInt(place - 0.5f);
    return Skinning::Mix(carrier(before), carrier(before + 1), place - 0.5f - static_cast<float>(before));
}

/// A drawn string's ends stay with its bone, and its middle goes with the string's own.
Skinning StringSkinning(int anchor, int string, float place) {
    // Counts on a lock of three points, where place runs from 0 to 2: 0.5 and 1.5 are shared
    // evenly, and 1 is wholly the string's.
    return Skinning::Mix(Skinning::Rigid(anchor), Skinning::Rigid(string), 1 - std::fabs(place - 1));
}

int AddString(const Piece& piece, int bone, const Matrix4& frame, Skeleton& skeleton) {
    const Vector3 middle(frame * Vector4(piece.lock[1], 1));
    const int string = skeleton.Add(piece.draw, bone, Vector3(glm::inverse(skeleton.Frame(bone)) * Vector4(middle, 1)));
    const int drawnBy = skeleton.Find(piece.drawnBy);
    skeleton.strings.push_back({string, drawnBy, piece.drawnAt});
    return string;
}

MeshData LockMesh(const Piece& piece, int bone, const std::vector<int>& chain, int string = -1) {
    std::vector<TubeRing> rings;
    // 4 points at 3 steps make 9 stretches and so 10 rings; every third ring lies on a point.
    const int count = (Count(piece.lock) - 1) * piece.steps;
    for (int i = 0; i <= count; ++i) {
        const float place = static_cast<float>(i) / static_cast<float>(piece.steps);
        const float radius = Along(piece.radius, static_cast<float>(i) / static_cast<float>(count));
        const Skinning skinning = string >= 0 ? StringSkinning(bone, string, place) : ChainSkinning(bone, chain, place);
        rings.push_back({OnSpline(piece.lock, place), {radius, radius * piece.flat}, skinning});
    }
    // Blunt ends are closed by a shallow cone.
    const auto cap = [](const TubeRing& end, const TubeRing& neighbour) {
        const Vector3 outwards = Math::Normalized(end.centre - neighbour.centre);
        return TubeRing{end.centre + outwards * end.radii.y * 0.4f, Vector2(0), end.skinning};
    };
    // An end whose radius is 0 is a point already and needs no cap.
    if (rings.back().radii.x > 0) rings.push_back(cap(rings.back(), rings[rings.size() - 2]));
    if (rings.front().radii.x > 0) rings.insert(rings.begin(), cap(rings[0], rings[1]));
    return Tube(rings, piece.sides.value_or(5), piece.facing);
}

MeshData RigidMesh(const Piece& piece) {
    const int sides = piece.sides.value_or(8);
    if (piece.ball) return Ellipsoid(*piece.ball, sides, sides / 2 + 1);
    if (!piece.lathe.empty()) return Lathe(piece.lathe, sides);
    return Prism(Smoothed(piece.plate, piece.smooth, true), piece.depth, piece.bevel);
}

}  // namespace

MeshData SolidMesh(const Piece& piece, int bone, Skeleton& skeleton) {
    // Kept by value, so it stays good while bones are added below. Swing and string bones take
    // frame * place at once, as their points are worked out in the figure's space, whereas the
    // mesh gets place first and the frame only after the repeats.
    const Matrix4 frame = WritingFrame(piece, bone, skeleton);
    const Matrix4 place = Math::Compose(piece.at, piece.rotate, piece.scale);
    MeshData copy;
    if (piece.hand) {
        copy = HandMesh(skeleton);
    } else if (piece.lock.empty()) {
        copy = RigidMesh(piece).Bind(Skinning::Rigid(bone));
    } else if (!piece.draw.empty()) {
        copy = LockMesh(piece, bone, {}, AddString(piece, bone, frame * place, skeleton));
    } else {
        const bool swings = !piece.swing.empty();
        copy = LockMesh(piece, bone, swings ? AddSwingBones(piece, bone, frame * place, skeleton) : std::vector<int>());
    }
    copy.Transform(place);

    const Repeat& repeat = piece.repeat;
    // Turns and scales about the pivot, then moves. Each copy is made from the one before, so the
    // steps add up: a scale of 0.9 leaves the third copy at 0.81. No bones are added for the
    // copies, which share those of the first.
    const Matrix4 step =
        glm::translate(Math::Compose(repeat.pivot + repeat.move, repeat.rotate, Vector3(repeat.scale)), -repeat.pivot);
    MeshData mesh;
    for (int i = 0; i < repeat.count; ++i) {
        mesh.Append(copy);
        copy.Transform(step);
    }
    return mesh.Transform(frame);
}

}  // namespace bake
