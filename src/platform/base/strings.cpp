/*
 * Splits, joins, trims, replaces, parses, recodes and hashes text without regard to locale.
 * Malformed input is reported in the result: parsers give nothing, and the UTF-8 decoder puts a
 * replacement character where a sequence is broken.
 */
#include "platform/base/strings.h"

#include <charconv>
#include <cmath>

namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // `from_chars` takes no leading plus, so one is dropped: "+5" gives 5. "+-5" keeps its plus
    // and so fails, rather than passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12a", " 12", an empty text and a value out of range
    // all give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xc0 || lead >= 0xf8) return ReplacementCharacter;

    const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // Keeps the lead byte's payload bits: five, four or three for one, two or three following
    // bytes. Lead 0xe2 has two following, so the mask is 0x0f and 2 remains.
    char32_t character = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in the text and starts the next character, so a cut sequence
        // does not swallow the letter after it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return ReplacementCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // The smallest value that needs each length. A longer form than necessary is refused: 0xc0
    // 0x80 decodes to 0, which is below 0x80.
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character < 0xe000;
    return character < Least[following] || character > 0x10ffff || isSurrogate ? ReplacementCharacter : character;
}

}  // namespace

// Gives one piece more than there are separators, empty ones included: "a,,b" gives three, and an
// empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so only the first piece goes without a separator, even
        // when others equal it.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 for ever, hence the check. Inserted text is not searched
    // again.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    // `from_chars` reads "nan" as a number, which is turned away here; "inf" still passes.
    return number && std::isnan(*number) ? std::nullopt : number;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int following = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : character >= 0x80 ? 1 : 0;
        constexpr char32_t Lead[] = {0, 0xc0, 0xe0, 0xf0};
        // For 0x20ac, two bytes follow: 0xe0 | 2 gives 0xe2, then the loop adds 0x82 and 0xac.
        text += static_cast<char>(Lead[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
    }
    return text;
}

// A result passed as the next seed continues the hash, as if the bytes had been joined; no bytes
// give the seed back.
std::uint64_t HashBytes(std::string_view bytes, std::uint64_t seed) {
    constexpr std::uint64_t Prime = 0x100000001b3;
    for (const char byte : bytes) seed = (seed ^ static_cast<unsigned char>(byte)) * Prime;
    return seed;
}
