/*
 * Photographs posed figures and arranges the pictures. Photograph solves the pose, turns the root,
 * aims a camera at one bone and draws the mesh that PosedMesh skins; Turnaround and Filmstrip call
 * it with their own poses and shots. `skin` and `switchedProps` are read at each photograph, so
 * set them beforehand, and the figure and the book are held by reference and must outlive the
 * studio. ContactSheet works on finished pictures and fills their clear parts with its ground.
 */
#include "bake/figure/studio.h"

#include <glm/matrix.hpp>
#include <numeric>
#include <set>

#include "platform/base/lists.h"

namespace bake {
namespace {

// Far off, so that near and far limbs differ little in size. Photograph works out its field of
// view from this, so the height shown stays the same if it changes.
constexpr float CameraDistance = 30;
constexpr Color SheetGround{0.5f, 0.55f, 0.62f};
constexpr Color32 GridLine{0, 0, 0, 26};
constexpr Color32 AxisLine{0, 0, 0, 110};
constexpr std::size_t FewestCells = 6;

/// Draws a line at each whole unit behind the figure; the floor and the figure's origin are darker.
void AddGrid(Bitmap& picture, const Studio::Shot& shot) {
    const float unitsPerPixel = shot.height / shot.size.y;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Rows run downwards and heights upwards, hence the flip. The offset is taken as the
            // picture's middle, which holds for a shot focused on the figure's origin.
            const Vector2 at = shot.offset + (Vector2(x, picture.height - y) - shot.size / 2.0f) * unitsPerPixel;
            const Vector2 line = glm::round(at), off = glm::abs(at - line) * 2.0f;
            // `off` is doubled, so a line covers half a pixel to each side.
            const bool onX = off.x <= unitsPerPixel, onY = off.y <= unitsPerPixel;
            if (picture.At(x, y).a > 0 || !(onX || onY)) continue;
            picture.At(x, y) = (onX && line.x == 0) || (onY && line.y == 0) ? AxisLine : GridLine;
        }
    }
}

/// Writes a number into the top left corner, in digits of 3 x 5 dots.
void AddNumber(Bitmap& picture, int number, Color32 ink) {
    constexpr unsigned Digits[] = {075557, 026222, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};
    constexpr int Dot = 2, Columns = 3, Rows = 5;
    int left = 2 * Dot;
    for (const char digit : std::to_string(number)) {
        for (int y = 0; y < Rows * Dot; ++y) {
            for (int x = 0; x < Columns * Dot; ++x) {
                // The top left dot is the highest bit, 14, and the bottom right is bit 0, so each
                // octal digit is one row.
                const int bit = Rows * Columns - 1 - (y / Dot * Columns + x / Dot);
                // A minus sign has no entry, so the number must not be negative.
                if (Digits[digit - '0'] >> bit & 1) picture.At(left + x, 2 * Dot + y) = ink;
            }
        }
        left += (Columns + 1) * Dot;
    }
}

/// The keys, and the middles of the longest gaps until there are enough.
std::set<int> FramesToShow(const KeyedClip& clip) {
    std::set<int> frames;
    for (const KeyedClip::Key& key : clip.keys) frames.insert(key.frame);
    // Stops early once a short clip has no frames left to add. Keys at 0, 8 and 20 gain 14, then
    // 4, then 11; of equal gaps the first is split.
    while (frames.size() < FewestCells && Count(frames) <= clip.LastFrame()) {
        int previous = 0, widest = 0, middle = 0;
        for (const int frame : frames) {
            if (frame - previous > widest) middle = (frame + previous) / 2;
            widest = std::max(widest, frame - previous);
            previous = frame;
        }
        frames.insert(middle);
    }
    return frames;
}

}  // namespace

MeshData Studio::PosedMesh(const Skeleton& posed, const std::string& clip) const {
    std::vector<Matrix4> skinMatrices;
    skinMatrices.reserve(posed.bones.size());
    for (int bone = 0; bone < Count(posed.bones); ++bone) {
        // The mesh is bound to the unscaled rest frames, so bone scales, such as the figure's size
        // and the closed mouth, come in through ScaledFrame here.
        skinMatrices.push_back(posed.ScaledFrame(bone) * glm::inverse(figure.skeleton.Frame(bone)));
    }
    MeshData mesh = figure.body;
    for (Vertex& vertex : mesh.vertices) {
        Matrix4 matrix(0);
        for (int i = 0; i < 4; ++i) matrix += skinMatrices[vertex.skinning.bones[i]] * vertex.skinning.weights[i];
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1));
        vertex.normal = UnitOr(Vector3(matrix * Vector4(vertex.normal, 0)), Math::Up);
    }
    for (const Prop& prop : figure.props) {
        // Being switched flips how a prop starts, but the book must also show it for this clip.
        if (prop.hidden != HasItem(switchedProps, prop.name) || !book.Shows(prop.name, clip)) continue;
        mesh.Append(MeshData(prop.mesh).Transform(posed.ScaledFrame(prop.bone)));
    }
    return mesh;
}

Bitmap Studio::Photograph(const Pose& pose, const std::string& clip, const Shot& shot) const {
    Skeleton posed = Solve(pose, figure.skeleton);
    // Comes before the target is worked out, so that a focus away from the axis is followed round.
    posed["Root"].rotation = Math::Euler(0, 90 + shot.turn, 0);
    const Vector3 target = Vector3(posed.ScaledFrame(posed.Find(shot.focus))[3]) + Vector3(shot.offset, 0);
    // A height of 7 at distance 30 gives about 13.3 degrees.
    const float fieldOfView = 2 * std::atan(shot.height / 2 / CameraDistance) * Math::RadToDeg;
    Rasteriser rasteriser(Math::ToInt(shot.size.x), Math::ToInt(shot.size.y),
                          {target - Math::Forward * CameraDistance, target, fieldOfView});
    rasteriser.Draw(PosedMesh(posed, clip), {.texture = &figure.skins[skin], .outlineWidth = shot.outline});
    Bitmap picture = rasteriser.Finish();
    if (shot.silhouette) {
        for (Color32& pixel : picture.pixels) pixel = Color32::From(shot.silhouette->WithAlpha(pixel.ToColor().a));
    }
    return picture;
}

std::vector<Bitmap> Studio::Turnaround(const KeyedClip& clip) const {
    const Pose pose = clip.PoseAt(0);
    std::vector<Bitmap> pictures;
    for (const float turn : {0.0f, 60.0f, 170.0f}) {
        const Shot shot{.size = {380, 480}, .offset = {0, 3.3f}, .height = 7.2f, .turn = turn, .outline = 1.8f};
        pictures.push_back(Photograph(pose, clip.name, shot));
    }
    const Shot face{.size = {420, 480}, .focus = "Head", .offset = {0, 0.3f}, .height = 2.4f, .turn = 50, .outline = 3};
    pictures.push_back(Photograph(pose, clip.name, face));
    return pictures;
}

std::vector<Bitmap> Studio::Filmstrip(const KeyedClip& clip, int cellSize, float unitsShown) const {
    const Shot shot{
        .size = Vector2(cellSize), .offset = Vector2(0.06f, 0.45f) * unitsShown, .height = unitsShown, .outline = 1};
    std::vector<Bitmap> pictures;
    for (const int frame : FramesToShow(clip)) {
        Bitmap& picture = pictures.emplace_back(Photograph(clip.PoseAt(frame), clip.name, shot));
        AddGrid(picture, shot);
        AddNumber(picture, frame, {255, 255, 255, 255});
    }
    return pictures;
}

Bitmap ContactSheet(const std::vector<std::vector<Bitmap>>& rows) {
    int width = 1, height = 0;
    for (const std::vector<Bitmap>& row : rows) {
        width =
            std::max(width, std::accumulate(row.begin(), row.end(), 0, [](int sum, auto& p) { return sum + p.width; }));
        // A row's first picture sets its height, so no row may be empty and no later picture in it
        // may be taller.
        height += row.front().height;
    }
    Bitmap sheet(width, height, Color32::From(SheetGround));
    int top = 0;
    for (const std::vector<Bitmap>& row : rows) {
        int left = 0;
        for (const Bitmap& picture : row) {
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    const Color color = picture.At(x, y).ToColor();
                    sheet.At(left + x, top + y) = Color32::From(Math::Lerp(SheetGround, color.WithAlpha(1), color.a));
                }
            }
            left += picture.width;
        }
        top += row.front().height;
    }
    return sheet;
}

}  // namespace bake
