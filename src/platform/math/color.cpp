/*
 * Parses hex colours strictly: a wrong length, a missing hash or a non-hex digit gives no colour.
 */
#include "platform/math/color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits gain an opaque alpha byte: "#ff8000" becomes 0xff8000ff, so both forms share the
    // shifts below.
    if (!hasAlpha) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
