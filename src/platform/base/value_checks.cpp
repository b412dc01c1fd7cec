/*
 * Builds checks as closures that keep their limits or words and can be run on many texts. A check
 * reads its text as a number, looks it up in a list or asks the file system about it, then returns
 * an empty string to accept it or a message made by Expected. The path checks look at the file
 * system when they are run, not when they are built, so an answer holds only for that moment.
 */
#include "platform/base/value_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/base/strings.h"

namespace {

/// The whole text, read as a T; nothing for a text that is not one or does not fit.
template <class T>
std::optional<T> Read(std::string_view text) {
    T number{};
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not belong. Comparing `end` therefore refuses "12x", where it stops after "12". A number too
    // large for T sets `error`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Bounds(std::int64_t least, std::int64_t most) {
    return fmt::format("a whole number from {} to {}", least, most);
}

}  // namespace

std::string Quoted(std::string_view text) {
    const bool isPlain = !text.empty() && text.find_first_of(" \t\n\"") == std::string_view::npos;
    return isPlain ? std::string(text) : fmt::format("\"{}\"", text);
}

std::string Expected(std::string_view text, std::string_view what) {
    return fmt::format("{}: expected {}", Quoted(text), what);
}

ValueCheck WholeNumber(std::int64_t least, std::int64_t most) {
    return [least, most](const std::string& text) -> std::string {
        const std::optional<std::int64_t> number = Read<std::int64_t>(text);
        // Both limits are accepted themselves. With limits 1 and 10, "12" is read but refused as
        // "12: expected a whole number from 1 to 10".
        return number && *number >= least && *number <= most ? "" : Expected(text, Bounds(least, most));
    };
}

// Separate from WholeNumber, whose std::int64_t cannot hold the upper half of this range.
ValueCheck UnsignedNumber64() {
    return [](const std::string& text) -> std::string {
        if (!text.starts_with('-') && Read<std::uint64_t>(text)) return "";
        return Expected(text, fmt::format("a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max()));
    };
}

ValueCheck Number(double least, double most, bool isLeastExcluded) {
    return [=](const std::string& text) -> std::string {
        const std::optional<double> number = Read<double>(text);
        // from_chars also reads "nan" and "inf". A NaN fails either comparison here, and isfinite
        // refuses an infinity below.
        const bool isAboveLeast = number && (isLeastExcluded ? *number > least : *number >= least);
        if (isAboveLeast && std::isfinite(*number) && *number <= most) return "";
        std::string what = fmt::format("a number {} {}", isLeastExcluded ? "more than" : "of at least", least);
        // The default `most` sets no limit worth telling, so the message leaves it out.
        if (most < std::numeric_limits<double>::max()) what += fmt::format(" and at most {}", most);
        return Expected(text, what);
    };
}

namespace {

// Reports failure through the status type instead of throwing: a missing path gives not_found.
// Symbolic links are followed.
std::filesystem::file_status StatusOf(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::status(path, error);
}

/// The nearest of the path and the folders above it that is there; the working folder for a path with none.
std::filesystem::path NearestThere(std::filesystem::path path) {
    // For "a/b/c" where only "a" is there, this climbs to "a/b" and then to "a". A relative path
    // can run out of pieces, which stands for the working folder; a bare root has no relative
    // part, which ends the loop.
    while (StatusOf(path).type() == std::filesystem::file_type::not_found && path.has_relative_path()) {
        path = path.parent_path();
        if (path.empty()) return ".";
    }
    return path;
}

}  // namespace

ValueCheck FolderPath() {
    return [](const std::string& text) -> std::string {
        // A folder can be made only where the nearest thing there is a folder: not under a file.
        const bool isFolderOrFree = !text.empty() && std::filesystem::is_directory(StatusOf(NearestThere(text)));
        return isFolderOrFree ? "" : Expected(text, "a folder");
    };
}

ValueCheck ExistingFolder() {
    return [](const std::string& text) -> std::string {
        return !text.empty() && std::filesystem::is_directory(StatusOf(text)) ? "" : Expected(text, "a folder");
    };
}

ValueCheck FilePath() {
    return [](const std::string& text) -> std::string {
        const std::filesystem::file_status status = StatusOf(text);
        // With "out" missing, "out/a.txt" passes because the climb ends at a folder. If "a.txt" is
        // a file, "a.txt/b" fails because the climb ends there.
        const bool isFileOrFree =
            std::filesystem::is_regular_file(status) || (status.type() == std::filesystem::file_type::not_found &&
                                                         std::filesystem::is_directory(StatusOf(NearestThere(text))));
        return !text.empty() && isFileOrFree ? "" : Expected(text, "a file");
    };
}

ValueCheck ExistingFile(std::string_view what) {
    // Copied into the closure, since the viewed text may be gone by the time the check runs.
    return [what = std::string(what)](const std::string& text) -> std::string {
        return !text.empty() && std::filesystem::is_regular_file(StatusOf(text)) ? "" : Expected(text, what);
    };
}

ValueCheck OneOf(std::vector<std::string> words) {
    return [words = std::move(words)](const std::string& text) -> std::string {
        // The match is exact, including case.
        if (std::find(words.begin(), words.end(), text) != words.end()) return "";
        std::vector<std::string> shown;
        for (const std::string& word : words) shown.push_back(Quoted(word));
        return Expected(text, "one of " + Join(shown, ", "));
    };
}
