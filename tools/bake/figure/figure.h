/// A skinned figure, built from its description.
#pragma once

#include "bake/figure/skeleton.h"
#include "bake/model/glb_writer.h"
#include "platform/content/reader.h"
#include "platform/render/bitmap.h"

namespace bake {

/// A rigid part with an object of its own, which the game can switch on and off.
struct Prop {
    std::string name;
    int bone = 0;
    bool hidden = false;
    /// In the bone's space.
    MeshData mesh;
};

struct Figure {
    /// Faults go to the reader.
    Figure(const Node& description, Reader& reader);

    Skeleton skeleton{{}};
    MeshData body;
    std::vector<Prop> props;
    /// Palettes: each vertex points at its colour's cell.
    std::vector<Bitmap> skins;

    std::size_t TriangleCount() const;
    /// The bones, then the props without their meshes, as nodes in that order.
    GlbDocument NodesOnly() const;
    /// `texture` is the first skin's file, relative to the model's.
    GlbDocument ToDocument(const std::string& texture) const;

    static constexpr const char* MaterialName = "Skin";
};

}  // namespace bake
