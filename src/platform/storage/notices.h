/// What the stores have to tell the player about their files: one that was damaged and mended, one that could not be
/// opened, one that cannot be saved. The game shows them; each is given once in a run.
#pragma once

#include <string>
#include <vector>

namespace StoreNotices {

enum class Kind {
    /// The file was damaged. What still read, and the last good copy, were kept; the file is kept aside as `keptAs`.
    Mended,
    /// The file was missing and is brought back from its last good copy, `keptAs`.
    Restored,
    /// The device secret could not be read and a new one was made; the old file is kept aside as `keptAs`.
    NewIdentity,
    /// The file is there but cannot be opened. It is left as it is, and not written over in this run.
    CannotOpen,
    /// The file cannot be written: what changes now lasts until the game quits.
    CannotSave,
    /// The file is missing or damaged, and its last good copy, `keptAs`, cannot be opened: both are left as they
    /// are, and nothing of the store is saved in this run.
    CopyCannotOpen,
    /// The file is damaged and cannot be set aside in its folder: what still read is used, nothing is saved.
    CannotSetAside,
    /// Nothing can be written in the folder `file`: what changes now lasts until the game quits.
    FolderCannotSave,
    /// Another game has the data folder `file`: this one saves nothing in it.
    FolderInUse,
    /// Words of the caller's own, the row `textRow` of the text table.
    Other,
};

struct Notice {
    Kind kind = Kind::Mended;
    /// The words' {0}.
    std::string file;
    /// The words' {1}.
    std::string keptAs;
    /// For `Kind::Other`.
    int textRow = 0;

    bool operator==(const Notice&) const = default;
};

/// Adds a notice, unless the same one was given before in this run. Safe on any thread.
void Report(Notice notice);
/// Tells that the file could not be written: of its folder, when nothing at all can be written there.
void ReportCannotSave(const std::string& file);
/// The notices not taken yet, oldest first.
std::vector<Notice> Take();

}  // namespace StoreNotices
