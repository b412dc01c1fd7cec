#include "platform/storage/settings.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/main_loop.h"
#include "platform/storage/notices.h"

// The file is a heading, one "kind<tab>key<tab>value" line for each setting, and a last line with a digest of all
// that came before it, by which a cut or damaged file is known. Each save keeps the file it replaces as the last good
// copy, to stand in for what a damaged file no longer holds.

namespace {

using Values = std::map<std::string, SettingsStore::Value, std::less<>>;

constexpr std::string_view FileName = "settings.txt";
constexpr std::string_view DamagedSuffix = ".damaged";
constexpr std::string_view Heading = "kordo settings 1\n";
constexpr std::string_view DigestLabel = "digest ";

std::string Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\n", "\\n"), "\t", "\\t");
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char code = text[++i];
        plain += code == 'n' ? '\n' : code == 't' ? '\t' : code;
    }
    return plain;
}

std::string DigestLine(std::string_view body) { return fmt::format("{}{:016x}\n", DigestLabel, HashBytes(body)); }

std::string FormatLine(const std::string& key, const SettingsStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return fmt::format("int\t{}\t{}\n", Escape(key), *number);
    if (const float* number = std::get_if<float>(&value)) return fmt::format("float\t{}\t{}\n", Escape(key), *number);
    return fmt::format("text\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
}

template <class Number>
std::optional<SettingsStore::Value> ParseNumber(std::string_view text) {
    Number number{};
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<SettingsStore::Value> ParseValue(std::string_view kind, std::string_view text) {
    if (kind == "int") return ParseNumber<int>(text);
    if (kind == "float") return ParseNumber<float>(text);
    if (kind == "text") return Unescape(text);
    return std::nullopt;
}

std::optional<std::pair<std::string, SettingsStore::Value>> ParseRecord(std::string_view line) {
    const std::vector<std::string> columns = Split(line, '\t');
    if (columns.size() != 3) return std::nullopt;
    std::optional<SettingsStore::Value> value = ParseValue(columns[0], columns[2]);
    if (!value) return std::nullopt;
    return std::pair(Unescape(columns[1]), std::move(*value));
}

/// A file that is whole: its heading, records that all read, and a digest that agrees.
std::optional<Values> ParseWhole(std::string_view file) {
    const std::size_t digestStart = file.rfind(DigestLabel);
    if (!file.starts_with(Heading) || digestStart == std::string_view::npos) return std::nullopt;
    const std::string_view body = file.substr(0, digestStart);
    if (file.substr(digestStart) != DigestLine(body)) return std::nullopt;

    Values values;
    for (const std::string& line : Split(body.substr(Heading.size()), '\n')) {
        if (line.empty()) continue;
        std::optional<std::pair<std::string, SettingsStore::Value>> record = ParseRecord(line);
        if (!record) return std::nullopt;
        values.insert_or_assign(std::move(record->first), std::move(record->second));
    }
    return values;
}

/// Whole as it stands, or once an editor's CRLF line endings are undone. Sets `hadCrlf` for the second.
std::optional<Values> ParseWholeAnyEndings(std::string_view file, bool& hadCrlf) {
    hadCrlf = false;
    if (std::optional<Values> values = ParseWhole(file)) return values;
    if (!Contains(file, "\r\n")) return std::nullopt;
    std::optional<Values> values = ParseWhole(ReplaceAll(file, "\r\n", "\n"));
    hadCrlf = values.has_value();
    return values;
}

/// What a damaged file still holds: every record whose line reads on its own. A last line without its end was cut
/// short, so it may read as another value, and is not taken.
Values Salvage(std::string_view file) {
    const bool hasCrlf =
        file.starts_with(Heading.substr(0, Heading.size() - 1)) && file.substr(Heading.size() - 1).starts_with("\r\n");
    Values values;
    for (std::size_t end = file.find('\n'); end != std::string_view::npos; end = file.find('\n')) {
        std::string_view line = file.substr(0, end);
        file.remove_prefix(end + 1);
        if (hasCrlf && line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with(DigestLabel)) continue;
        std::optional<std::pair<std::string, SettingsStore::Value>> record = ParseRecord(line);
        if (record) values.insert_or_assign(std::move(record->first), std::move(record->second));
    }
    return values;
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path(std::move(filePath)) {
    if (!path.empty()) Open();
}

void SettingsStore::Open() {
    Files::RemoveDrafts(path);
    Files::RemoveDrafts(CopyPath());
    const Files::Contents file = Files::ReadAtMost(path, LargestFile);
    switch (file.fault) {
        case Files::Fault::Missing: return Restore();
        case Files::Fault::Denied:
        case Files::Fault::Failed:
            isFileLocked = true;
            Log::Warning(
                "The settings file {} cannot be opened. It is left as it is: this run starts with the "
                "defaults and saves nothing over it.",
                path);
            StoreNotices::Report({.kind = StoreNotices::Kind::CannotOpen, .file = path});
            return;
        case Files::Fault::TooLarge:
            Log::Warning("The settings file {} is larger than {} bytes, and cannot be read.", path, LargestFile);
            return Mend({});
        case Files::Fault::None: break;
    }
    bool hadCrlf = false;
    if (std::optional<Values> whole = ParseWholeAnyEndings(file.bytes, hadCrlf)) {
        values = std::move(*whole);
        isFileGood = true;
        // Written again with plain line endings, as every version of the game reads them.
        changed = hadCrlf;
        return;
    }
    Log::Warning("The settings file {} cannot be read whole.", path);
    Mend(file.bytes);
}

void SettingsStore::Mend(std::string_view damaged) {
    values = Salvage(damaged);
    const Files::Contents copy = Files::ReadAtMost(CopyPath(), LargestFile);
    bool hadCrlf = false;
    std::optional<Values> lastGood =
        copy.fault == Files::Fault::None ? ParseWholeAnyEndings(copy.bytes, hadCrlf) : std::nullopt;
    // What still reads is newer than the copy; the copy stands in for the rest.
    if (lastGood) values.merge(*lastGood);

    // The damaged file takes its second name before the mended one replaces it, so that a kill at any moment leaves
    // one of the two under the file's own name. Where the folder takes no second names it can only be moved.
    std::optional<std::string> aside = Files::KeepAside(path, DamagedSuffix);
    if (!aside) aside = Files::MoveAside(path, DamagedSuffix);
    Log::Warning("Kept {} records of {}{}; the damaged file {}.", values.size(), path,
                 lastGood ? " with its last good copy" : "",
                 aside ? "is kept as " + *aside : "could not be moved aside");
    StoreNotices::Report({.kind = StoreNotices::Kind::Mended, .file = path, .keptAs = aside.value_or(path)});
    if (!aside) {
        isFileLocked = true;
        return;
    }
    changed = true;
    Write();
}

void SettingsStore::Restore() {
    const Files::Contents copy = Files::ReadAtMost(CopyPath(), LargestFile);
    if (copy.fault != Files::Fault::None) return;
    bool hadCrlf = false;
    std::optional<Values> lastGood = ParseWholeAnyEndings(copy.bytes, hadCrlf);
    values = lastGood ? std::move(*lastGood) : Salvage(copy.bytes);
    // A first launch, or a store that was cleared: there is nothing of the player's to bring back.
    if (values.empty()) return;
    Log::Warning("The settings file {} is missing; its {} records are restored from {}.", path, values.size(),
                 CopyPath());
    StoreNotices::Report({.kind = StoreNotices::Kind::Restored, .file = path, .keptAs = CopyPath()});
    // Written at once, and with the copy left as it is until the file in place is whole again.
    changed = true;
    Write();
}

SettingsStore& SettingsStore::Shared() {
    static std::optional<SettingsStore> store;
    static std::string folder;
    if (!store) MainLoop::OnShutdown.Subscribe([] { store->Save(); });
    if (!store || folder != Application::dataFolder) {
        folder = Application::dataFolder;
        store.emplace(folder.empty() ? std::string() : fmt::format("{}/{}", folder, FileName));
    }
    return *store;
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void SettingsStore::Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

void SettingsStore::Clear() {
    if (!values.empty()) changed = true;
    values.clear();
}

bool SettingsStore::Save() {
    if (!changed || path.empty()) return true;
    return !isFileLocked && Write();
}

bool SettingsStore::Write() {
    std::string file(Heading);
    for (const auto& entry : values) file += FormatLine(entry.first, entry.second);
    file += DigestLine(file);
    const bool isWritten = file.size() <= LargestFile && Files::Replace(path, file, 0666, isFileGood ? CopyPath() : "");
    if (file.size() > LargestFile)
        Log::Error("The settings for {} would take {} bytes, more than a file may.", path, file.size());
    if (!isWritten) {
        StoreNotices::Report({.kind = StoreNotices::Kind::CannotSave, .file = path});
        return false;
    }
    changed = false;
    isFileGood = true;
    return true;
}
