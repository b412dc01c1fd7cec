/*
 * Converts between image file bytes and four-channel pixels through the stb libraries. DecodeJpeg
 * checks the format and size, then hands over to Decode; both encoders collect their output in a
 * string through Append.
 */
#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace {

constexpr int Channels = 4;
constexpr int JpegQuality = 92;
constexpr std::string_view JpegSignature = "\xff\xd8";

// The encoders may call this several times for one picture, so it adds to the string and never
// replaces it.
void Append(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, Channels);
    if (!data) return std::nullopt;
    Bitmap bitmap(width, height);
    // The raw copy relies on Color32 being exactly four bytes in the order r, g, b, a.
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), data, bitmap.pixels.size() * Channels);
    stbi_image_free(data);
    return bitmap;
}

std::optional<Bitmap> Bitmap::DecodeJpeg(std::string_view bytes, int maxSide) {
    int width = 0;
    int height = 0;
    // Only the header is parsed here, so an oversized picture is turned down before memory for its
    // pixels is taken.
    const bool isJpeg = bytes.starts_with(JpegSignature) &&
                        stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &width, &height, nullptr);
    return isJpeg && width <= maxSide && height <= maxSide ? Decode(bytes) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (!IsEmpty()) stbi_write_png_to_func(Append, &bytes, width, height, Channels, pixels.data(), width * Channels);
    return bytes;
}

std::string Bitmap::EncodeJpeg() const {
    std::string bytes;
    if (!IsEmpty()) stbi_write_jpg_to_func(Append, &bytes, width, height, Channels, pixels.data(), JpegQuality);
    return bytes;
}
