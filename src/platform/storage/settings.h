/// The settings store: numbers and texts by key, kept in one file that is only ever replaced whole, with the last
/// good copy of it beside it. Each record carries a check of its own, so that a damaged one is known and its last
/// good copy stands in for it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/files.h"

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// The largest file that the store reads or writes, in bytes.
    static constexpr std::size_t LargestFile = std::size_t{16} << 20;

    /// Reads the file, if there is one, and removes the drafts of saves that were cut short. A damaged file is kept
    /// aside, and the store keeps every record that still reads, with the last good copy standing in for the rest.
    /// A file or a copy that cannot be opened is left as it is, and never saved over by this store; where the file
    /// needed that copy, nothing is saved at all. So is a folder that another game holds. Each is reported to the
    /// player. Without a path the store lives in memory only.
    explicit SettingsStore(std::string path);

    /// The game's store in the data folder, read on first use and saved at shutdown.
    static SettingsStore& Shared();

    bool Has(std::string_view key) const { return values.contains(key); }
    /// The fallback stands in for an absent value, and for one of another kind.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

    /// Writes the changes, if there are any. A failure is logged, told the player once, and leaves the old file whole;
    /// so is a store that may not be saved in this run.
    bool Save();

    const std::string& Path() const { return path; }
    /// Where the last good file is kept.
    std::string CopyPath() const { return path + ".backup"; }

private:
    void Open();
    void Mend(std::string_view damaged, const Files::Contents& copy);
    /// Brings back the last good copy of a file that is missing.
    void Restore(const Files::Contents& copy);
    /// Where the file needs the copy and it cannot be opened: nothing may be saved, lest the copy be replaced.
    bool NeedsLockedCopy();
    void TellOfLockedCopy() const;
    bool Write();
    std::string Folder() const;

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    /// The file in place read whole or was written by this store, so it may become the last good copy.
    bool isFileGood = false;
    /// The last good copy is there but cannot be opened: it must not be written over.
    bool isCopyLocked = false;
    /// False when nothing may be written in this run: the file cannot be opened or set aside, it needs a copy that
    /// cannot be opened, or another game holds the folder.
    bool mayWrite = true;
};
