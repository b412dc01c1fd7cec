/// Whole-file reading and writing. Every file is opened without waiting on it, and read only when it is a regular
/// file, so that a FIFO, a device or a folder in its place is refused at once rather than waited on for ever.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

bool Exists(const std::string& path);
/// Nothing when the file cannot be read, or is not a regular file.
std::optional<std::string> Read(const std::string& path);

/// Why a file gave no bytes. `Denied`, `NotAFile` and `Failed` mean that something is there but could not be read,
/// which says nothing of what is in it.
enum class Fault { None, Missing, Denied, NotAFile, TooLarge, Failed };
struct Contents {
    std::string bytes;
    Fault fault = Fault::None;
};
/// Reads a file of at most `limit` bytes. A larger one is refused before any of it is read.
Contents ReadAtMost(const std::string& path, std::size_t limit);
/// Why a file could not be read, in words that follow its name: "is not a regular file".
std::string_view Describe(Fault fault);

/// Opens a regular file for reading without waiting on it: a descriptor, or -1 with the fault. The caller closes it.
int OpenForReading(const std::string& path, Fault& fault);

/// The text of a file as if written plainly: without a leading byte-order mark, and with CRLF line ends as LF.
std::string PlainText(std::string_view bytes);

/// Replaces the file atomically and durably, making its folder first: a reader, or a crash, finds the old content or
/// the new. On failure the old file stays whole and the reason is logged. A symbolic link is written through: the
/// file that it names is replaced and the link stays. With `keepOldAs`, the file that is replaced stays under that
/// name too, replacing what was there unless that is something other than a regular file; where the folder takes no
/// second names, it is written there as a file of its own.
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

/// The file that a path names once its symbolic links are followed; the path itself when it is no link.
std::string Resolved(const std::string& path);

/// For tests of folders on file systems that take no second names: from now on, in this process, every hard link
/// fails as it would there.
void RefuseHardLinks(bool isRefused);

}  // namespace Files
