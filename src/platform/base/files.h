/// Whole-file reading and writing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

bool Exists(const std::string& path);
/// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Why a file gave no bytes. `Denied` and `Failed` mean that it is there but could not be opened or read, which says
/// nothing of what is in it.
enum class Fault { None, Missing, Denied, TooLarge, Failed };
struct Contents {
    std::string bytes;
    Fault fault = Fault::None;
};
/// Reads a file of at most `limit` bytes. A larger one is refused before any of it is read.
Contents ReadAtMost(const std::string& path, std::size_t limit);

/// Replaces the file atomically and durably, making its folder first: a reader, or a crash, finds the old content or
/// the new. On failure the old file stays whole and the reason is logged. With `keepOldAs`, the file that is replaced
/// stays under that name, replacing what was there.
bool Replace(const std::string& path, std::string_view bytes, unsigned permissions = 0666,
             const std::string& keepOldAs = {});

/// Renames a file to the first free one of "path.suffix", "path.suffix2", "path.suffix3" ... Nothing on failure.
std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix);
/// Gives the file a second name, the first free one as for `MoveAside`, and leaves it where it is as well, so that it
/// can be replaced next without a moment in which neither name holds it. Nothing on failure, as on a file system that
/// takes no second names.
std::optional<std::string> KeepAside(const std::string& path, std::string_view suffix);

/// Removes the drafts that replacements of this file left when their process died in the middle, and gives how many.
/// Drafts of replacements still under way are left alone.
int RemoveDrafts(const std::string& path);
/// The same for every file in the folder.
int RemoveDraftsIn(const std::string& folder, std::string_view fileName = {});

}  // namespace Files
