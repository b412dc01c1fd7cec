/*
 * Loads a picture's size and pixels lazily from its file, or takes them from code, and records
 * which rows were overwritten. The const getters fill mutable caches, so the first call may read
 * the disk.
 */
#include "platform/render/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/log.h"

Ref<Texture> Texture::FromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->SetPixels(std::move(bitmap));
    return texture;
}

int Texture::Width() const {
    ReadSize();
    return width;
}

int Texture::Height() const {
    ReadSize();
    return height;
}

// Layout asks for sizes in headless runs too, which should not pay for decoding.
void Texture::ReadSize() const {
    if (width > 0) return;
    // stbi_info reads just the header. If that fails, Pixels() settles the size, at worst as 1 by
    // 1.
    if (file.empty() || !stbi_info(FilePath().c_str(), &width, &height, nullptr)) Pixels();
}

const Bitmap& Texture::Pixels() const {
    if (!bitmap.IsEmpty()) return bitmap;
    std::optional<Bitmap> decoded;
    if (!file.empty()) {
        decoded = Bitmap::Decode(Files::Read(FilePath()).value_or(""));
        if (!decoded) Log::Error("The picture \"{}\" is missing or damaged.", file);
    }
    bitmap = decoded ? std::move(*decoded) : Bitmap(1, 1);
    width = bitmap.width;
    height = bitmap.height;
    return bitmap;
}

void Texture::SetPixels(Bitmap pixels) {
    bitmap = pixels.IsEmpty() ? Bitmap(1, 1) : std::move(pixels);
    width = bitmap.width;
    height = bitmap.height;
    // The old GPU object may have another size.
    gpu.object.reset();
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    // Loads the file first, since the clipping below needs its size.
    Pixels();
    const Rows rows{std::max(y, 0), std::min(y + patch.height, height)};
    if (rows.first >= rows.end) return;
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = std::max(x, 0); column < std::min(x + patch.width, width); ++column) {
            bitmap.At(column, row) = patch.At(column - x, row - y);
        }
    }
    const bool wasClean = changed.first >= changed.end;
    // One range covers all writes: rows 2 to 4 and 10 to 12 become 2 to 12. A clean range is
    // replaced, or its 0 would pull the start up to the top row.
    changed = wasClean ? rows : Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
}

Texture::Rows Texture::TakeChangedRows() const { return std::exchange(changed, {}); }
