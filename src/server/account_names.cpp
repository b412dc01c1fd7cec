/*
 * Reads an account name into two forms: the text to show, and a key that is equal for names that
 * look alike. Decode first turns the whole text into code points and refuses it at the first
 * ill-formed, control or invisible character. ReadAccountName then trims the blanks at both ends
 * and passes each remaining character to Encode for the shown form and to Fold for the key.
 * IsPlainText applies the same refusal without building a name.
 */
#include "server/account_names.h"

#include <array>
#include <cstdint>
#include <vector>

namespace server {
namespace {

using CodePoint = char32_t;

// The table below is indexed by the distance from here: U+00C9 has index 9, which holds "e".
constexpr CodePoint FirstFoldedLetter = 0xC0;
/// The letters from U+00C0 to U+017F, as the plain letters that they look like; empty for those kept as they are.
constexpr std::array<std::string_view, 0x180 - FirstFoldedLetter> FoldedLetters = {
    "a", "a", "a",  "a", "a", "a", "ae", "c",  "e", "e", "e",  "e",  "i", "i", "i",  "i",  "d", "n", "o",  "o",
    "o", "o", "o",  "",  "o", "u", "u",  "u",  "u", "y", "th", "ss", "a", "a", "a",  "a",  "a", "a", "ae", "c",
    "e", "e", "e",  "e", "i", "i", "i",  "i",  "d", "n", "o",  "o",  "o", "o", "o",  "",   "o", "u", "u",  "u",
    "u", "y", "th", "y", "a", "a", "a",  "a",  "a", "a", "c",  "c",  "c", "c", "c",  "c",  "c", "c", "d",  "d",
    "d", "d", "e",  "e", "e", "e", "e",  "e",  "e", "e", "e",  "e",  "g", "g", "g",  "g",  "g", "g", "g",  "g",
    "h", "h", "h",  "h", "i", "i", "i",  "i",  "i", "i", "i",  "i",  "i", "i", "ij", "ij", "j", "j", "k",  "k",
    "k", "l", "l",  "l", "l", "l", "l",  "l",  "l", "l", "l",  "n",  "n", "n", "n",  "n",  "n", "n", "n",  "n",
    "o", "o", "o",  "o", "o", "o", "oe", "oe", "r", "r", "r",  "r",  "r", "r", "s",  "s",  "s", "s", "s",  "s",
    "s", "s", "t",  "t", "t", "t", "t",  "t",  "u", "u", "u",  "u",  "u", "u", "u",  "u",  "u", "u", "u",  "u",
    "w", "w", "y",  "y", "y", "z", "z",  "z",  "z", "z", "z",  "s",
};

// Both ends belong to the range, so a single character is written with the same value twice.
struct Range {
    CodePoint first;
    CodePoint last;

    bool Holds(CodePoint c) const { return c >= first && c <= last; }
};

constexpr Range Controls[] = {{0x00, 0x1F}, {0x7F, 0x9F}};
/// Characters that show nothing, or that turn the text around.
constexpr Range Invisible[] = {{0xAD, 0xAD},     {0x34F, 0x34F},   {0x61C, 0x61C},    {0x115F, 0x1160},
                               {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F},  {0x202A, 0x202E},
                               {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},  {0xFEFF, 0xFEFF},
                               {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0xE0000, 0xE0FFF}};
// Blanks are allowed inside a name, unlike the two groups above. They are trimmed at its ends and
// count as a plain space in the key.
constexpr Range Blanks[] = {{0x20, 0x20},     {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
                            {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
constexpr Range CombiningMarks[] = {
    {0x300, 0x36F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}};
/// The wide forms of the printable ASCII characters, which stand this far above them.
constexpr Range WideAscii{0xFF01, 0xFF5E};
constexpr CodePoint WideOffset = 0xFEE0;

template <std::size_t Size>
bool IsIn(const Range (&ranges)[Size], CodePoint c) {
    for (const Range& range : ranges) {
        if (range.Holds(c)) return true;
    }
    return false;
}

/// One character of well-formed UTF-8, and how many bytes it took; nothing for an ill-formed one.
struct Decoded {
    CodePoint point;
    std::size_t size;
};

// Reads the character at the front of the text, which must not be empty because the first byte is
// read unchecked. Decode ensures this with its loop condition.
std::optional<Decoded> DecodeOne(std::string_view text) {
    constexpr unsigned char ContinuationMask = 0xC0;
    constexpr unsigned char Continuation = 0x80;
    constexpr CodePoint Largest = 0x10FFFF;
    constexpr Range Surrogates{0xD800, 0xDFFF};
    struct Lead {
        unsigned char mask, value;
        std::size_t size;
        CodePoint least;
    };
    // Mask and value recognise the lead byte, then come the length and the smallest code point
    // that needs that length. A stray continuation byte such as 0x80 matches no entry and is
    // refused after the loop.
    constexpr Lead Leads[] = {
        {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const auto first = static_cast<unsigned char>(text[0]);
    for (const Lead& lead : Leads) {
        if ((first & lead.mask) != lead.value) continue;
        if (text.size() < lead.size) return std::nullopt;
        CodePoint point = first & static_cast<unsigned char>(~lead.mask);
        for (std::size_t i = 1; i < lead.size; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & ContinuationMask) != Continuation) return std::nullopt;
            // Each further byte adds six bits. For C3 A9 the lead leaves 3, and 3 shifted by six
            // with 0x29 added gives U+00E9.
            point = (point << 6) | (next & static_cast<unsigned char>(~ContinuationMask));
        }
        // The lower bound refuses overlong forms: C0 AF would decode to 0x2F, below the 0x80 that
        // two bytes require. Without it, one character could be spelled in several ways.
        if (point < lead.least || point > Largest || Surrogates.Holds(point)) return std::nullopt;
        return Decoded{point, lead.size};
    }
    return std::nullopt;
}

std::optional<std::vector<CodePoint>> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    while (!text.empty()) {
        const std::optional<Decoded> one = DecodeOne(text);
        // One bad character refuses the whole text; nothing is dropped or replaced. Tabs and line
        // breaks are among the controls.
        if (!one || IsIn(Controls, one->point) || IsIn(Invisible, one->point)) return std::nullopt;
        points.push_back(one->point);
        text.remove_prefix(one->size);
    }
    return points;
}

// The reverse of DecodeOne. It checks nothing itself and relies on code points that have passed
// through there.
void Encode(CodePoint c, std::string& text) {
    constexpr CodePoint OneByte = 0x80;
    constexpr CodePoint TwoBytes = 0x800;
    constexpr CodePoint ThreeBytes = 0x10000;
    const auto byte = [](CodePoint bits) { return static_cast<char>(bits); };
    if (c < OneByte) {
        text += byte(c);
    } else if (c < TwoBytes) {
        text += byte(0xC0 | (c >> 6));
        text += byte(0x80 | (c & 0x3F));
    } else if (c < ThreeBytes) {
        text += byte(0xE0 | (c >> 12));
        text += byte(0x80 | ((c >> 6) & 0x3F));
        text += byte(0x80 | (c & 0x3F));
    } else {
        text += byte(0xF0 | (c >> 18));
        text += byte(0x80 | ((c >> 12) & 0x3F));
        text += byte(0x80 | ((c >> 6) & 0x3F));
        text += byte(0x80 | (c & 0x3F));
    }
}

/// Adds what the character looks like to the key.
void Fold(CodePoint c, std::string& key) {
    // With the mark dropped, a plain e followed by U+0301 gets the same key as the single
    // character U+00E9.
    if (IsIn(CombiningMarks, c)) return;
    if (IsIn(Blanks, c)) {
        // A run of blanks of whatever kind becomes one space.
        if (!key.ends_with(' ')) key += ' ';
        return;
    }
    // Must come before the case step, so that wide capitals are lowered too: U+FF21 becomes 0x41,
    // an A, and then a.
    if (WideAscii.Holds(c)) c -= WideOffset;
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c >= FirstFoldedLetter && c < FirstFoldedLetter + FoldedLetters.size()) {
        const std::string_view plain = FoldedLetters[c - FirstFoldedLetter];
        // One letter may add two, as U+00DF adds "ss". An empty entry, such as that of U+00D7,
        // falls through and is encoded unchanged.
        if (!plain.empty()) {
            key += plain;
            return;
        }
    }
    Encode(c, key);
}

}  // namespace

// Gives nothing only if Decode refuses the text. An empty text, or one of blanks alone, gives a
// name whose two strings are empty.
std::optional<AccountName> ReadAccountName(std::string_view text) {
    const std::optional<std::vector<CodePoint>> points = Decode(text);
    if (!points) return std::nullopt;
    auto first = points->begin();
    auto last = points->end();
    while (first != last && IsIn(Blanks, *first)) ++first;
    while (last != first && IsIn(Blanks, *(last - 1))) --last;
    AccountName name;
    for (auto c = first; c != last; ++c) {
        // The shown form keeps case, accents and inner blanks as typed; only the key is folded.
        Encode(*c, name.shown);
        Fold(*c, name.key);
    }
    return name;
}

// An empty text passes.
bool IsPlainText(std::string_view text) { return Decode(text).has_value(); }

}  // namespace server
