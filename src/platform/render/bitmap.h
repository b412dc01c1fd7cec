/// Pixels in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

/// A colour with straight alpha, one byte for each channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels are clamped.
    static constexpr Color32 From(const Color& color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    int width = 0;
    int height = 0;
    /// Row after row, from the top.
    std::vector<Color32> pixels;

    bool IsEmpty() const { return pixels.empty(); }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Reads a PNG or JPEG file's bytes. Nothing when they are damaged.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// For a stranger's bytes: nothing, too, for another format or a picture wider or higher than `maxSide`.
    static std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int maxSide);
    std::string EncodePng() const;
    std::string EncodeJpeg() const;
};
