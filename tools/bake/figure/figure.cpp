/*
 * Builds a figure from its authored description and lays it out as glTF nodes. The constructor
 * paints the palettes first, then takes the pieces in written order: each is checked, meshed,
 * painted and appended to the skinned body or to a rigid prop. Meshing a piece may add bones to
 * the skeleton, so what a later piece is checked against depends on those before it. The documents
 * keep bones first and props after them, and joints, parents and prop lookups all count on that
 * order.
 */
#include "bake/figure/figure.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "bake/figure/piece.h"
#include "platform/base/lists.h"
#include "platform/content/reflection.h"

namespace bake {
namespace {

// The palette is a square of 8 by 8 cells, so 32 by 32 pixels and at most 64 colours. The
// constructor refuses more before painting, since PaintPalette has no bounds check of its own.
constexpr int PaletteColumns = 8;
constexpr int CellPixels = 4;

using Colors = std::map<std::string, Color>;

/// Keeps a map of pieces in written order, each with its place in the file.
struct PieceNodes {
    // Kept unread, because a piece can be checked only once the skeleton and colours exist, and a
    // fault is reported against the piece's own node.
    Node map;
    void ReadFrom(const Node& node, Reader&) { map = node; }
    Node ToNode() const { return map; }
};

struct Description {
    Build build;
    Colors colors;
    /// The colours that each further skin changes.
    std::vector<Colors> otherSkins;
    PieceNodes pieces;
    /// The props that start switched off.
    std::vector<std::string> hidden;
    KORDO_FIELDS(build, colors, otherSkins, pieces, hidden)
};

// A colour's cell is its rank among the sorted names of `colors`, so all skins share one layout
// and the same UVs serve each of them. A name found in `changes` alone takes no cell.
Bitmap PaintPalette(const Colors& colors, const Colors& changes) {
    Bitmap palette(PaletteColumns * CellPixels, PaletteColumns * CellPixels, {0, 0, 0, 255});
    int cell = 0;
    for (const auto& [name, color] : colors) {
        for (int pixel = 0; pixel < CellPixels * CellPixels; ++pixel) {
            // Cells fill row by row: cell 9 is column 1, row 1, and covers pixels 4 to 7 both
            // ways.
            palette.At(cell % PaletteColumns * CellPixels + pixel % CellPixels,
                       cell / PaletteColumns * CellPixels + pixel / CellPixels) =
                Color32::From(changes.contains(name) ? changes.at(name) : color);
        }
        ++cell;
    }
    return palette;
}

// Gives the middle of the cell, away from its neighbours: cell 9 gives (1.5, 1.5) / 8 = (0.1875,
// 0.1875). The name must be in `colors`, which FaultOf makes sure of.
Vector2 CellOf(const Colors& colors, const std::string& name) {
    const auto cell = static_cast<int>(std::distance(colors.begin(), colors.find(name)));
    return (Vector2(cell % PaletteColumns, cell / PaletteColumns) + 0.5f) / static_cast<float>(PaletteColumns);
}

// Flipping x alone would leave the copy hanging from the first side's bones, so each vertex also
// moves to the opposite bones. The mesh comes by value, which leaves the caller's own unflipped.
MeshData Mirrored(MeshData mesh, const Skeleton& skeleton) {
    for (Vertex& vertex : mesh.vertices) {
        for (int& bone : vertex.skinning.bones) bone = skeleton.Opposite(bone);
    }
    return mesh.Transform(glm::scale(Matrix4(1), {-1, 1, 1}));
}

// A hand ignores any bone that is written for it.
std::string BoneOf(const Piece& piece) { return piece.hand ? "RightHand" : piece.bone.empty() ? "Head" : piece.bone; }

// Returns the first fault found, or an empty string. It must run before the piece is meshed,
// because a swinging or drawn piece would by then find its own new bones and be refused.
std::string FaultOf(const Piece& piece, const Description& description, const Skeleton& skeleton) {
    if (!description.colors.contains(piece.color)) return "unknown colour \"" + piece.color + "\"";
    if (!piece.lining.empty() && !description.colors.contains(piece.lining)) return "unknown lining colour";
    if (skeleton.Find(BoneOf(piece)) < 0) return "unknown bone \"" + piece.bone + "\"";
    // Skirts may share the chains of one that is written before them.
    const bool sharesChains = piece.wrap && skeleton.skirts.contains(piece.swing);
    // A skirt's chains add letters to its name, so for a skirt that swings as "Coat" the bone
    // looked for is "CoatA", and for a lock it is "Coat" itself.
    const std::string firstBone = piece.swing + (piece.wrap ? "A" : "");
    if (!piece.swing.empty() && !sharesChains && skeleton.Find(firstBone) >= 0) {
        return "there already is a bone " + firstBone;
    }
    if (!piece.draw.empty() && (skeleton.Find(piece.draw) >= 0 || skeleton.Find(piece.drawnBy) < 0)) {
        return "a drawn string needs a new bone, and a bone that draws it";
    }
    return piece.Fault();
}

// Expects a piece that FaultOf has passed. The chains come first, because the wrap and its lining
// hang from them. The fourth paint component carries the ink, which is 0 for decals and linings.
MeshData PaintedMesh(const Piece& piece, const Colors& colors, Skeleton& skeleton) {
    if (piece.wrap && !piece.swing.empty()) AddSkirtChains(piece, skeleton);
    MeshData mesh = piece.wrap    ? WrapMesh(piece, skeleton)
                    : piece.decal ? DecalMesh(piece, skeleton)
                                  : SolidMesh(piece, skeleton.Find(BoneOf(piece)), skeleton);
    if (piece.faceted) mesh.ShadeFlat();
    mesh.SetUv(CellOf(colors, piece.color)).Paint({1, 1, 1, piece.decal ? 0 : piece.ink});
    if (piece.wrap && !piece.lining.empty()) {
        mesh.Append(LiningMesh(piece, skeleton).SetUv(CellOf(colors, piece.lining)).Paint({1, 1, 1, 0}));
    }
    // Mirroring comes last, so that the copy takes the paint, UVs and lining with it. `Left` keeps
    // the mirror image alone.
    if (piece.OnSides() == Sides::Left) return Mirrored(mesh, skeleton);
    if (piece.OnSides() == Sides::Both) mesh.Append(Mirrored(mesh, skeleton));
    return mesh;
}

// The first piece that names a prop creates it and settles its bone. Later pieces join that bone's
// space even if they name another bone.
void AddToProp(Figure& figure, const Piece& piece, MeshData mesh, bool hidden) {
    auto prop = std::find_if(figure.props.begin(), figure.props.end(), [&](auto& p) { return p.name == piece.prop; });
    if (prop == figure.props.end()) {
        prop = figure.props.insert(prop, {piece.prop, figure.skeleton.Find(BoneOf(piece)), hidden});
    }
    // Pieces are meshed in the figure's space at rest, and the inverse frame brings them into the
    // bone's.
    prop->mesh.Append(mesh.Transform(glm::inverse(figure.skeleton.Frame(prop->bone))));
}

GlbNode NodeOf(const Bone& bone) { return {bone.name, bone.parent, bone.position, bone.rotation, bone.scale}; }

}  // namespace

// A faulty piece is reported and left out while the rest go on, so one run tells of many faults.
// Callers have to look at the reader's faults before they rely on the figure.
Figure::Figure(const Node& node, Reader& reader) {
    Description description;
    Read(description, node, reader);
    if (Count(description.colors) > PaletteColumns * PaletteColumns) {
        reader.Fail(node["colors"], "too many colours");
        return;
    }
    skeleton = Skeleton(description.build);
    // Skin 0 has the plain colours, and skin n the changes of `otherSkins[n - 1]`.
    skins.push_back(PaintPalette(description.colors, {}));
    for (const Colors& changes : description.otherSkins) {
        for (const auto& change : changes) {
            if (!description.colors.contains(change.first)) reader.Fail(node["otherSkins"], "unknown " + change.first);
        }
        skins.push_back(PaintPalette(description.colors, changes));
    }

    for (const Node& pieceNode : description.pieces.map.items) {
        Piece piece;
        Read(piece, pieceNode, reader);
        if (const std::string fault = FaultOf(piece, description, skeleton); !fault.empty()) {
            reader.Fail(pieceNode, fault);
        } else if (piece.prop.empty()) {
            body.Append(PaintedMesh(piece, description.colors, skeleton));
        } else {
            AddToProp(*this, piece, PaintedMesh(piece, description.colors, skeleton),
                      HasItem(description.hidden, piece.prop));
        }
    }
}

std::size_t Figure::TriangleCount() const {
    std::size_t count = body.TriangleCount();
    for (const Prop& prop : props) count += prop.mesh.TriangleCount();
    return count;
}

// A bone's index is also its node's index, which is why parents can be copied over unchanged.
GlbDocument Figure::NodesOnly() const {
    GlbDocument document;
    for (const Bone& bone : skeleton.bones) document.nodes.push_back(NodeOf(bone));
    for (const Prop& prop : props) document.nodes.push_back({.name = prop.name, .parent = prop.bone});
    return document;
}

GlbDocument Figure::ToDocument(const std::string& texture) const {
    GlbDocument document = NodesOnly();
    document.materials.push_back({.name = MaterialName, .texture = texture});
    for (int bone = 0; bone < Count(skeleton.bones); ++bone) {
        // Takes a vertex from the figure's space at rest to the bone's, as glTF skinning expects.
        Matrix4 inverseBindPose = glm::inverse(skeleton.Frame(bone));
        // glTF wants the last row exact, which inverting does not leave it.
        inverseBindPose[3][3] = 1;
        document.joints.push_back({bone, inverseBindPose});
    }
    for (std::size_t i = 0; i < props.size(); ++i) {
        // With 40 bones, `props[2]` is node 42.
        GlbNode& node = document.nodes[skeleton.bones.size() + i];
        node.mesh = props[i].mesh;
        node.material = 0;
        node.hidden = props[i].hidden;
    }
    // Markers and body go at the end, so that the indices used above still hold.
    for (const Bone& marker : skeleton.BoxMarkers()) document.nodes.push_back(NodeOf(marker));
    document.nodes.push_back({.name = "Body", .mesh = body, .material = 0, .skinned = true});
    return document;
}

}  // namespace bake
