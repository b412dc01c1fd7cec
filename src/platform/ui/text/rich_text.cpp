/*
 * Turns a UTF-8 string into a list of characters, each paired with the style in force where it
 * stands. A stack of open tags carries the state: an opening tag pushes a copy of the top style
 * with one thing changed, a closing tag pops it, and each kept character copies the top.
 */
#include "platform/ui/text/rich_text.h"

#include <string>

#include "platform/base/strings.h"

namespace {

// Names match in lower case only; every other value is tried as a hex colour.
std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, Color> Named[] = {
        {"white", {1, 1, 1}}, {"black", {0, 0, 0}},     {"grey", {0.5f, 0.5f, 0.5f}}, {"red", {1, 0, 0}},
        {"green", {0, 1, 0}}, {"blue", {0, 0, 1}},      {"yellow", {1, 1, 0}},        {"cyan", {0, 1, 1}},
        {"lime", {0, 1, 0}},  {"orange", {1, 0.65f, 0}}};
    for (const auto& [name, color] : Named) {
        if (name == value) return color;
    }
    return Color::FromHex(value);
}

struct OpenTag {
    std::string name;
    CharacterStyle style;
};

/// Opens or closes a tag, given without its brackets. The first entry is the text's own style. False for no tag.
bool ApplyTag(const std::string& tag, std::vector<OpenTag>& open) {
    if (tag.starts_with('/')) {
        // Only the innermost tag can be closed: after `<b><i>`, `</b>` is refused. The size check
        // keeps `</>` from popping the base entry, whose name is empty.
        const bool closes = open.size() > 1 && tag.substr(1) == open.back().name;
        if (closes) open.pop_back();
        return closes;
    }

    constexpr float LargestSize = 1000;
    const std::vector<std::string> pieces = Split(tag, '=');
    const std::string& name = pieces.front();
    CharacterStyle style = open.back().style;
    if (tag == "b") {
        style.bold = true;
    } else if (tag == "i") {
        style.italic = true;
    } else if (const auto color = ParseColor(pieces.back()); color && name == "color") {
        style.color = color;
    } else if (const auto size = ParseFloat(pieces.back()); size && name == "size") {
        style.size = Math::Clamp(*size, 1.0f, LargestSize);
    } else {
        return false;
    }
    open.push_back({name, style});
    return true;
}

}  // namespace

std::vector<StyledCharacter> StyleCharacters(std::string_view text, const CharacterStyle& base, bool readTags) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<OpenTag> open{{"", base}};
    std::vector<StyledCharacter> styled;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::size_t end = readTags && characters[i] == U'<' ? characters.find(U'>', i) : std::u32string::npos;
        if (end != std::u32string::npos && ApplyTag(EncodeUtf8(characters.substr(i + 1, end - i - 1)), open)) {
            // The loop's own step then passes the `>`. A refused tag loses nothing: its `<` is
            // kept and reading goes on right behind it, so `<<b>` gives a `<` and then opens bold.
            i = end;
        } else if (characters[i] != U'\r') {
            styled.push_back({characters[i], open.back().style});
        }
    }
    return styled;
}
