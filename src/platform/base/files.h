/// Whole-file reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

bool Exists(const std::string& path);
/// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::string& path);
/// Replaces the file atomically and durably, making its folder first: a reader, or a crash, finds the old content or
/// the new. On failure the old file stays whole and the reason is logged.
bool Replace(const std::string& path, std::string_view bytes, unsigned permissions = 0666);

}  // namespace Files
