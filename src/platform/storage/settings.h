/// The settings store: numbers and texts by key, kept in one file that is only ever replaced whole.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// Reads the file, if there is one. A damaged file is reported and moved aside, and the store starts empty.
    /// Without a path the store lives in memory only.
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

    /// Writes the changes, if there are any. A failure is logged and leaves the old file whole.
    bool Save();

    const std::string& Path() const { return path; }

private:
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};
