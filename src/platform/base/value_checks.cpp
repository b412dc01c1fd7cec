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
        return number && *number >= least && *number <= most ? "" : Expected(text, Bounds(least, most));
    };
}

ValueCheck UnsignedNumber64() {
    return [](const std::string& text) -> std::string {
        if (!text.starts_with('-') && Read<std::uint64_t>(text)) return "";
        return Expected(text, fmt::format("a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max()));
    };
}

ValueCheck Number(double least, double most, bool isLeastExcluded) {
    return [=](const std::string& text) -> std::string {
        const std::optional<double> number = Read<double>(text);
        const bool isAboveLeast = number && (isLeastExcluded ? *number > least : *number >= least);
        if (isAboveLeast && std::isfinite(*number) && *number <= most) return "";
        std::string what = fmt::format("a number {} {}", isLeastExcluded ? "more than" : "of at least", least);
        if (most < std::numeric_limits<double>::max()) what += fmt::format(" and at most {}", most);
        return Expected(text, what);
    };
}

ValueCheck FolderPath() {
    return [](const std::string& text) -> std::string {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(text, error);
        const bool isFolderOrFree = !text.empty() && (std::filesystem::is_directory(status) ||
                                                      status.type() == std::filesystem::file_type::not_found);
        return isFolderOrFree ? "" : Expected(text, "a folder");
    };
}

ValueCheck OneOf(std::vector<std::string> words) {
    return [words = std::move(words)](const std::string& text) -> std::string {
        if (std::find(words.begin(), words.end(), text) != words.end()) return "";
        std::vector<std::string> shown;
        for (const std::string& word : words) shown.push_back(Quoted(word));
        return Expected(text, "one of " + Join(shown, ", "));
    };
}
