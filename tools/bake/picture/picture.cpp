/*
 * Paints a description's layers in order onto a sheet of pixels and emits the result as a PNG with
 * a Texture asset. ShapeOf turns each layer into a shape that can be sampled at any point, and
 * Sheet colours and blends its copies. A layer can show another picture, so ShapeOf and Render
 * call each other with a growing depth. Faults gather in the job's reader, and Render paints no
 * further once there is one. Font faces skip all this and are stored as their file's bytes.
 */
#include "bake/picture/picture.h"

#include "bake/picture/shapes.h"
#include "platform/content/reflection.h"
#include "platform/math/random.h"

namespace bake {
namespace {

// The message in Render spells this number out, so the two have to change together.
constexpr int LargestSide = 4096;
constexpr int DeepestNesting = 8;

Color PaintAt(const PictureLayer& layer, Vector2 point) {
    if (!layer.gradient) return layer.color;
    const Gradient& gradient = *layer.gradient;
    const Vector2 way = gradient.to - gradient.from;
    // At least 1, so that a gradient whose ends coincide does not divide by zero.
    const float length = std::max(Math::Length(way), 1.0f);
    const float reached =
        gradient.radial ? Math::Distance(point, gradient.from) : glm::dot(point - gradient.from, way) / length;
    // smoothstep holds the end colours beyond both ends and eases between them: a quarter of the
    // way gives about 0.16 of the second colour.
    return Math::Lerp(layer.color, gradient.color, glm::smoothstep(0.0f, length, reached));
}

/// How much of a pixel the nearest dot of a diagonal screen covers, where the dots stand for that opacity.
float HalftoneAt(Vector2 point, float spacing, float opacity) {
    // The sum and difference turn the grid by 45 degrees but stretch it by the root of 2, which
    // the division takes out again. Cells are then `spacing` pixels wide.
    const Vector2 turned = Vector2(point.x + point.y, point.x - point.y) / (spacing * Math::Sqrt(2));
    const float distance = Math::Length(glm::fract(turned) - 0.5f) * spacing;
    // Gives the dot the share of its cell that the opacity asks for. With spacing 8 and opacity
    // 0.5 the radius is 3.19 and the area 32 of 64 pixels.
    const float radius = spacing * Math::Sqrt(opacity / Math::Pi);
    // The first factor softens the rim over one pixel. The second fades dots with a radius below
    // 1, without which opacity 0 would still leave specks.
    return Math::Clamp01(radius - distance + 0.5f) * Math::Clamp01(radius);
}

/// Pixels with their colours multiplied by their alpha.
class Sheet {
public:
    explicit Sheet(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    void Paint(const PictureLayer& layer, const PictureShape& shape) {
        // Seeded by the layer, so every bake scatters alike. Each copy draws three numbers even if
        // `scatter` or `fade` is zero, so changing those does not reshuffle the copies.
        Random random(layer.seed);
        for (int copy = 0; copy < layer.count; ++copy) {
            const Vector2 chance{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
            const Vector2 offset = layer.step * static_cast<float>(copy) + layer.scatter * chance;
            PaintCopy(layer, shape, offset, 1 - layer.fade * random.Value());
        }
    }

    /// A clear pixel takes the colour of the paint before it, so that filtering draws no dark rim.
    Bitmap ToBitmap() const {
        Bitmap bitmap(size.x, size.y);
        const auto painted =
            std::find_if(pixels.begin(), pixels.end(), [](const Vector4& pixel) { return pixel.a > 0; });
        // Clear pixels ahead of any paint take the first painted colour, and a wholly clear sheet
        // becomes white.
        Vector3 color = painted == pixels.end() ? Vector3(1) : Vector3(*painted) / painted->a;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Dividing by alpha undoes the multiplication that the sheet works with.
            if (pixels[i].a > 0) color = Vector3(pixels[i]) / pixels[i].a;
            bitmap.pixels[i] = Color32::From({color.r, color.g, color.b, pixels[i].a});
        }
        return bitmap;
    }

private:
    void PaintCopy(const PictureLayer& layer, const PictureShape& shape, Vector2 offset, float opacity) {
        const Rect& bounds = shape.bounds;
        // How far paint can land outside the bounds: roughness moves it both ways, slant moves the
        // upper and lower edges by half the total lean, and one pixel is left for soft rims. Too
        // small a reach would cut the shape off.
        const Vector2 reach(layer.rough + Math::Abs(layer.slant) * bounds.height / 2 + 1, layer.rough + 1);
        const glm::ivec2 low = glm::max(glm::ivec2(Vector2(bounds.x, bounds.y) + offset - reach), 0);
        // `high` is exclusive. A copy wholly outside the sheet leaves an empty range.
        const glm::ivec2 high = glm::min(glm::ivec2(Vector2(bounds.Right(), bounds.Top()) + offset + reach) + 1, size);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Color color = ColorAt(layer, shape, Vector2(x, y) + 0.5f, offset);
                if (color.a > 0) Blend(pixels[y * size.x + x], color, color.a * opacity, layer.blend);
            }
        }
    }

    // Works backwards from the pixel to the point of the shape that lands on it, undoing the
    // offset, the slant and the roughness in turn.
    Color ColorAt(const PictureLayer& layer, const PictureShape& shape, Vector2 pixel, Vector2 offset) const {
        Vector2 point = pixel - offset;
        point.x += layer.slant * (point.y - shape.bounds.Center().y);
        if (layer.rough > 0) {
            // The grain belongs to the sheet and not to the copy, so copies in different places
            // get different edges. The negated seed gives y its own noise.
            const Vector2 grain = pixel / (4 * layer.rough);
            point += (Vector2(Noise(grain, layer.seed, 3), Noise(grain, -layer.seed, 3)) - 0.5f) * 2.0f * layer.rough;
        }
        const Color covered = shape.sample(point);
        if (covered.a <= 0) return covered;

        // The gradient moves with the copy but is neither slanted nor roughened.
        Color color = covered * PaintAt(layer, pixel - offset);
        if (const std::optional<Clouds>& clouds = layer.noise) {
            // A whole number of noise cells, at least one, spans the sheet so that the pattern can
            // meet itself at the edges. A width of 512 with a scale of 100 gives 5 cells.
            const glm::ivec2 period = glm::max(glm::ivec2(glm::round(Vector2(size) / clouds->scale)), 1);
            const float density = Noise(pixel / Vector2(size) * Vector2(period), layer.seed, clouds->octaves, period);
            color.a *= Math::InverseLerp(clouds->low, clouds->high, density);
        }
        // Comes last, since the dot size stands for the finished opacity. The screen is fixed to
        // the sheet, so the dots of all copies line up.
        if (layer.halftone > 0) color.a = HalftoneAt(pixel, layer.halftone, color.a);
        return color;
    }

    // Paint is opaque here and is weighted by `alpha`. Half-opaque paint on a clear pixel thus
    // leaves half the colour and alpha 0.5, as premultiplied pixels need. `Inside` scales the
    // paint by the pixel's alpha, which therefore stays unchanged.
    static void Blend(Vector4& pixel, const Color& color, float alpha, LayerBlend blend) {
        const Vector4 paint(color.r, color.g, color.b, 1);
        switch (blend) {
            case LayerBlend::Normal: pixel = glm::mix(pixel, paint, alpha); break;
            case LayerBlend::Add: pixel = glm::min(pixel + paint * alpha, 1.0f); break;
            case LayerBlend::Inside: pixel = glm::mix(pixel, paint * pixel.a, alpha); break;
            case LayerBlend::Erase: pixel *= 1 - alpha; break;
        }
    }

    glm::ivec2 size;
    std::vector<Vector4> pixels;
};

Bitmap Render(Job& job, const PictureDescription& description, int depth);

// Text goes before a picture, and a layer with neither is a geometric shape. An empty result means
// that the fault has been reported.
std::optional<PictureShape> ShapeOf(Job& job, const PictureLayer& layer, Vector2 size, int depth) {
    const Rect area = layer.rect.value_or(Rect{0, 0, size.x, size.y});
    if (!layer.text.empty()) {
        std::optional<PictureShape> shape = TextShape(layer, job.InputFile(layer.font), area);
        if (!shape) job.reader.Fail(job.source, "\"" + layer.font + "\" is no font");
        return shape;
    }
    if (layer.picture.empty()) return GeometricShape(layer, size);

    // The emitted picture has depth 0. Without this limit, pictures that contain each other would
    // recurse without end.
    if (depth >= DeepestNesting) {
        job.reader.Fail(job.source, "the pictures contain each other");
        return std::nullopt;
    }
    PictureDescription inner;
    Read(inner, job.Input(layer.picture, job.source), job.reader);
    return BitmapShape(Render(job, inner, depth + 1), area);
}

Bitmap Render(Job& job, const PictureDescription& description, int depth) {
    const glm::ivec2 size = glm::clamp(glm::ivec2(description.size), 1, LargestSide);
    // Converting back shows whether the clamp or the rounding changed anything: 1240.5 becomes
    // 1240 and is reported. Rendering can still go on with a usable size.
    if (Vector2(size) != description.size) job.reader.Fail(job.source["size"], "expected whole numbers from 1 to 4096");

    Sheet sheet(size);
    for (const PictureLayer& layer : description.layers) {
        // Earlier faults count too, such as a bad size. The caller still gets a bitmap, painted as
        // far as it went.
        if (!job.reader.Faults().empty()) break;
        if (const std::optional<PictureShape> shape = ShapeOf(job, layer, size, depth)) sheet.Paint(layer, *shape);
    }
    return sheet.ToBitmap();
}

}  // namespace

void BakePicture(Job& job) {
    PictureDescription description;
    Read(description, job.source, job.reader);
    EmitPicture(job, description);
}

// Also the way out for recipes that build their description in code. Both the file and the asset
// are named by the job's id.
void EmitPicture(Job& job, const PictureDescription& description) {
    Node texture;
    texture.Set("file", job.WriteMedia(job.id + ".png", Render(job, description, 0).EncodePng()));
    texture.Set("filter", Write(description.filter));
    texture.Set("wrap", Write(description.wrap));
    job.Emit(job.id, "Texture", std::move(texture));
}

void BakeFontFace(Job& job) {
    Node face;
    face.Set("file", job.WriteMedia(job.id + ".font", job.InputFile(job.source["file"].text)));
    job.Emit(job.id, "FontFace", std::move(face));
}

}  // namespace bake
