/// Pictures of posed figures: portraits for the game, and contact sheets for whoever poses them.
#pragma once

#include "bake/figure/clip_book.h"
#include "bake/model/rasteriser.h"

namespace bake {

class Studio {
public:
    Studio(const Figure& figure, const ClipBook& book) : figure(figure), book(book) {}

    int skin = 0;
    /// The props that are shown although they start hidden, or hidden although they start shown.
    std::vector<std::string> switchedProps;

    /// A view from the side on which a fight shows the figure.
    struct Shot {
        Vector2 size{256, 256};
        /// The bone at the middle of the picture, and how far beside it the camera aims.
        std::string focus = "Root";
        Vector2 offset{0};
        /// How many units the picture shows from top to bottom.
        float height = 7;
        /// Degrees that the figure is turned from facing right towards the camera.
        float turn = 0;
        /// In pixels.
        float outline = 2;
        /// Paints the figure in this one colour.
        std::optional<Color> silhouette;
        KORDO_FIELDS(size, focus, offset, height, turn, outline, silhouette)
    };

    /// On a transparent ground. `clip` decides which props show.
    Bitmap Photograph(const Pose& pose, const std::string& clip, const Shot& shot) const;
    /// The first frame of a clip from all round, and the face.
    std::vector<Bitmap> Turnaround(const KeyedClip& clip) const;
    /// The clip at its keys and between them, over a grid of whole units, each with its frame number.
    std::vector<Bitmap> Filmstrip(const KeyedClip& clip, int cellSize, float unitsShown) const;

private:
    MeshData PosedMesh(const Skeleton& posed, const std::string& clip) const;

    const Figure& figure;
    const ClipBook& book;
};

/// Lays rows of pictures out on a plain ground.
Bitmap ContactSheet(const std::vector<std::vector<Bitmap>>& rows);

}  // namespace bake
