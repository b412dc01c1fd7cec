/// Reads the tags of rich text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

struct CharacterStyle {
    float size = 0;
    bool bold = false;
    bool italic = false;
    /// Takes the place of the text's own colour.
    std::optional<Color> color;
    bool operator==(const CharacterStyle&) const = default;
};

struct StyledCharacter {
    char32_t character = 0;
    CharacterStyle style;
};

/// Whatever is not a known tag, or closes none, stays in the text.
std::vector<StyledCharacter> StyleCharacters(std::string_view text, const CharacterStyle& base, bool readTags);
