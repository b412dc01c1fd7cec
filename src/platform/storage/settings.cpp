#include "platform/storage/settings.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/main_loop.h"
#include "platform/storage/folder_claim.h"
#include "platform/storage/notices.h"

// The file is a heading, one "kind<tab>key<tab>value<tab>check" line for each setting, and a last line with a digest
// of all that came before it. The check is a digest of the line before it, by which a damaged line is known on its
// own; the last digest tells a file that is whole from one that was cut. Each save keeps the file it replaces as the
// last good copy, to stand in for what a damaged file no longer holds.
//
// Files of the first form, which the game wrote before, have lines without a check and are read as well.

namespace {

using Values = std::map<std::string, SettingsStore::Value, std::less<>>;
using Record = std::pair<std::string, SettingsStore::Value>;

constexpr std::string_view FileName = "settings.txt";
constexpr std::string_view DamagedSuffix = ".damaged";
constexpr std::string_view Heading = "kordo settings 2\n";
constexpr std::string_view FirstHeading = "kordo settings 1\n";
constexpr std::string_view DigestLabel = "digest ";
constexpr std::size_t CheckDigits = 16;

std::string Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\n", "\\n"), "\t", "\\t"), "\r", "\\r");
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char code = text[++i];
        plain += code == 'n' ? '\n' : code == 't' ? '\t' : code == 'r' ? '\r' : code;
    }
    return plain;
}

std::string DigestLine(std::string_view body) { return fmt::format("{}{:016x}\n", DigestLabel, HashBytes(body)); }

std::string Check(std::string_view line) { return fmt::format("{:0{}x}", HashBytes(line), CheckDigits); }

std::string FormatLine(const std::string& key, const SettingsStore::Value& value) {
    std::string line;
    if (const int* number = std::get_if<int>(&value)) {
        line = fmt::format("int\t{}\t{}", Escape(key), *number);
    } else if (const float* number = std::get_if<float>(&value)) {
        line = fmt::format("float\t{}\t{}", Escape(key), *number);
    } else {
        line = fmt::format("text\t{}\t{}", Escape(key), Escape(std::get<std::string>(value)));
    }
    return fmt::format("{}\t{}\n", line, Check(line));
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

/// A line of the first form, which has no check of its own.
std::optional<Record> ParseUncheckedRecord(std::string_view line) {
    const std::vector<std::string> columns = Split(line, '\t');
    if (columns.size() != 3) return std::nullopt;
    std::optional<SettingsStore::Value> value = ParseValue(columns[0], columns[2]);
    if (!value) return std::nullopt;
    return std::pair(Unescape(columns[1]), std::move(*value));
}

std::optional<Record> ParseCheckedRecord(std::string_view line) {
    const std::size_t lastTab = line.rfind('\t');
    if (lastTab == std::string_view::npos || line.substr(lastTab + 1) != Check(line.substr(0, lastTab))) {
        return std::nullopt;
    }
    return ParseUncheckedRecord(line.substr(0, lastTab));
}

enum class Form { Unknown, First, Checked };

Form FormOf(std::string_view file) {
    if (file.starts_with(Heading)) return Form::Checked;
    if (file.starts_with(FirstHeading)) return Form::First;
    return Form::Unknown;
}

std::optional<Record> ParseRecord(std::string_view line, Form form) {
    return form == Form::First ? ParseUncheckedRecord(line) : ParseCheckedRecord(line);
}

/// A file that is whole: its heading, records that all read, and a digest that agrees.
std::optional<Values> ParseWhole(std::string_view file) {
    const Form form = FormOf(file);
    const std::size_t digestStart = file.rfind(DigestLabel);
    if (form == Form::Unknown || digestStart == std::string_view::npos) return std::nullopt;
    const std::string_view body = file.substr(0, digestStart);
    if (file.substr(digestStart) != DigestLine(body)) return std::nullopt;

    Values values;
    for (const std::string& line : Split(body.substr(Heading.size()), '\n')) {
        if (line.empty()) continue;
        std::optional<Record> record = ParseRecord(line, form);
        if (!record) return std::nullopt;
        values.insert_or_assign(std::move(record->first), std::move(record->second));
    }
    return values;
}

/// Whole as it stands, or once an editor's byte-order mark and CRLF line endings are undone. Sets `isPlain` when it
/// needed neither.
std::optional<Values> ParseWholeAsText(std::string_view file, bool& isPlain) {
    isPlain = true;
    if (std::optional<Values> values = ParseWhole(file)) return values;
    const std::string plain = Files::PlainText(file);
    if (plain.size() == file.size()) return std::nullopt;
    isPlain = false;
    return ParseWhole(plain);
}

/// What a damaged file still holds: every record whose line reads on its own. Lines of the first form are taken only
/// from a file whose heading says that it is of that form, since a damaged checked line may read as one. A last line
/// without its end was cut short, so it may read as another value, and is not taken.
Values Salvage(std::string_view damaged) {
    const std::string file = Files::PlainText(damaged);
    const Form form = FormOf(file);
    Values values;
    std::string_view rest = file;
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        std::optional<Record> record = ParseRecord(line, form);
        if (record) values.insert_or_assign(std::move(record->first), std::move(record->second));
    }
    return values;
}

/// Every record of the last good copy that can be trusted: all of a whole one, those that check of a damaged one.
Values CopyRecords(std::string_view copy) {
    bool isPlain = true;
    std::optional<Values> whole = ParseWholeAsText(copy, isPlain);
    return whole ? std::move(*whole) : Salvage(copy);
}

bool IsUnopened(Files::Fault fault) { return fault != Files::Fault::None && fault != Files::Fault::Missing; }

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path(std::move(filePath)) {
    if (!path.empty()) Open();
}

std::string SettingsStore::Folder() const {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).parent_path().string();
}

void SettingsStore::Open() {
    if (!FolderClaim::IsOurs(Folder())) {
        mayWrite = false;
    } else {
        Files::RemoveDrafts(path);
        Files::RemoveDrafts(CopyPath());
    }
    const Files::Contents copy = Files::ReadAtMost(CopyPath(), LargestFile);
    isCopyLocked = IsUnopened(copy.fault);
    const Files::Contents file = Files::ReadAtMost(path, LargestFile);
    switch (file.fault) {
        case Files::Fault::Missing: return Restore(copy);
        case Files::Fault::Denied:
        case Files::Fault::NotAFile:
        case Files::Fault::Failed:
            mayWrite = false;
            Log::Warning(
                "The settings file {} {}. It is left as it is: this run starts with the defaults and saves nothing "
                "over it.",
                path, Files::Describe(file.fault));
            StoreNotices::Report({.kind = StoreNotices::Kind::CannotOpen, .file = path});
            return;
        case Files::Fault::TooLarge:
            Log::Warning("The settings file {} is larger than {} bytes, and cannot be read.", path, LargestFile);
            return Mend({}, copy);
        case Files::Fault::None: break;
    }
    bool isPlain = true;
    if (std::optional<Values> whole = ParseWholeAsText(file.bytes, isPlain)) {
        values = std::move(*whole);
        isFileGood = true;
        // Written again in the plain form, and with a check on each line if it had none.
        changed = !isPlain || FormOf(file.bytes) != Form::Checked;
        return TellOfLockedCopy();
    }
    Log::Warning("The settings file {} cannot be read whole.", path);
    Mend(file.bytes, copy);
}

void SettingsStore::TellOfLockedCopy() const {
    if (!isCopyLocked) return;
    Log::Warning("The last good copy {} cannot be opened, and is not replaced while it cannot.", CopyPath());
    StoreNotices::Report({.kind = StoreNotices::Kind::CannotOpen, .file = CopyPath()});
}

bool SettingsStore::NeedsLockedCopy() {
    if (!isCopyLocked) return false;
    // The copy may hold what the file lost: both are left as they are until it can be read.
    mayWrite = false;
    Log::Warning("The settings file {} needs its last good copy {}, which cannot be opened: nothing is saved.", path,
                 CopyPath());
    StoreNotices::Report({.kind = StoreNotices::Kind::CopyCannotOpen, .file = path, .keptAs = CopyPath()});
    return true;
}

void SettingsStore::Mend(std::string_view damaged, const Files::Contents& copy) {
    values = Salvage(damaged);
    if (NeedsLockedCopy()) return;
    const bool hasCopy = copy.fault == Files::Fault::None;
    // What still reads is newer than the copy; the copy stands in for the rest.
    if (hasCopy) values.merge(CopyRecords(copy.bytes));
    if (!mayWrite) return;

    // The damaged file takes its second name before the mended one replaces it, so that a kill at any moment leaves
    // one of the two under the file's own name. Where the folder takes no second names it can only be moved.
    std::optional<std::string> aside = Files::KeepAside(path, DamagedSuffix);
    if (!aside) aside = Files::MoveAside(path, DamagedSuffix);
    Log::Warning("Kept {} records of {}{}; the damaged file {}.", values.size(), path,
                 hasCopy ? " with its last good copy" : "",
                 aside ? "is kept as " + *aside : "could not be moved aside, and nothing is saved over it");
    if (!aside) {
        mayWrite = false;
        StoreNotices::Report({.kind = StoreNotices::Kind::CannotSetAside, .file = path});
        return;
    }
    StoreNotices::Report({.kind = StoreNotices::Kind::Mended, .file = path, .keptAs = *aside});
    changed = true;
    Write();
}

void SettingsStore::Restore(const Files::Contents& copy) {
    if (copy.fault == Files::Fault::Missing || NeedsLockedCopy()) return;
    values = CopyRecords(copy.bytes);
    // A first launch, or a store that was cleared: there is nothing of the player's to bring back.
    if (values.empty()) return;
    Log::Warning("The settings file {} is missing; its {} records are restored from {}.", path, values.size(),
                 CopyPath());
    StoreNotices::Report({.kind = StoreNotices::Kind::Restored, .file = path, .keptAs = CopyPath()});
    // Written at once, and with the copy left as it is until the file in place is whole again.
    changed = true;
    if (mayWrite) Write();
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
    // A folder that did not exist when the store opened is claimed by its first save.
    if (mayWrite && !FolderClaim::IsOurs(Folder())) mayWrite = false;
    return mayWrite && Write();
}

bool SettingsStore::Write() {
    std::string file(Heading);
    for (const auto& entry : values) file += FormatLine(entry.first, entry.second);
    file += DigestLine(file);
    const bool mayKeepCopy = isFileGood && !isCopyLocked;
    const bool isWritten =
        file.size() <= LargestFile && Files::Replace(path, file, 0666, mayKeepCopy ? CopyPath() : "");
    if (file.size() > LargestFile)
        Log::Error("The settings for {} would take {} bytes, more than a file may.", path, file.size());
    if (!isWritten) {
        StoreNotices::ReportCannotSave(path);
        return false;
    }
    changed = false;
    isFileGood = true;
    return true;
}
