#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace {

constexpr int Channels = 4;

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, Channels);
    if (!data) return std::nullopt;
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), data, bitmap.pixels.size() * Channels);
    stbi_image_free(data);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (IsEmpty()) return bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, Channels, pixels.data(), width * Channels);
    return bytes;
}
