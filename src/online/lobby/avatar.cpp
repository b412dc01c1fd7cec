/*
 * Scales pictures and turns avatars into JPEG bytes and back. EncodeAvatar brings any picture to
 * AvatarW on both sides, which is also the limit that DecodeAvatar sets.
 */
#include "online/lobby/avatar.h"

Bitmap ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight) {
    Bitmap target(targetWidth, targetHeight);
    if (source.IsEmpty()) return target;
    const auto at = [&source](int x, int y) {
        // The last column and row repeat beyond the edge, since the blend below also asks for left
        // + 1 and top + 1.
        return source.At(std::min(x, source.width - 1), std::min(y, source.height - 1)).ToColor();
    };
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            // From width 2 to width 4, x = 3 gives u = 1.5: half of column 1 and half of column 2,
            // which is clamped to 1.
            const float u = static_cast<float>(x * source.width) / targetWidth;
            const float v = static_cast<float>(y * source.height) / targetHeight;
            const int left = static_cast<int>(u);
            const int top = static_cast<int>(v);
            const Color upper = Math::Lerp(at(left, top), at(left + 1, top), u - left);
            const Color lower = Math::Lerp(at(left, top + 1), at(left + 1, top + 1), u - left);
            target.At(x, y) = Color32::From(Math::Lerp(upper, lower, v - top));
        }
    }
    return target;
}

Bytes EncodeAvatar(const Bitmap& picture) {
    const std::string file = ScaleTexture(picture, AvatarW, AvatarW).EncodeJpeg();
    return {file.begin(), file.end()};
}

Ref<Texture> DecodeAvatar(const Bytes& data) {
    std::optional<Bitmap> picture = Bitmap::DecodeJpeg(std::string(data.begin(), data.end()), AvatarW);
    return picture ? Texture::FromBitmap(std::move(*picture)) : nullptr;
}
