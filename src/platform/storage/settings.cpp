#include "platform/storage/settings.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/main_loop.h"

// The file is a heading, one "kind<tab>key<tab>value" line for each setting, and a last line with a digest of all
// that came before it, by which a cut or damaged file is known.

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

std::optional<Values> ParseFile(std::string_view file) {
    const std::size_t digestStart = file.rfind(DigestLabel);
    if (!file.starts_with(Heading) || digestStart == std::string_view::npos) return std::nullopt;
    const std::string_view body = file.substr(0, digestStart);
    if (file.substr(digestStart) != DigestLine(body)) return std::nullopt;

    Values values;
    for (const std::string& line : Split(body.substr(Heading.size()), '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> columns = Split(line, '\t');
        const auto value = columns.size() == 3 ? ParseValue(columns[0], columns[2]) : std::nullopt;
        if (!value) return std::nullopt;
        values[Unescape(columns[1])] = *value;
    }
    return values;
}

void MoveAside(const std::string& path) {
    std::string aside = path + std::string(DamagedSuffix);
    for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}{}{}", path, DamagedSuffix, number);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    const std::string outcome = error ? "could not be moved aside" : "is kept as " + aside;
    Log::Warning("The settings file {} cannot be read and {}. Starting with the defaults.", path, outcome);
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path(std::move(filePath)) {
    if (path.empty() || !Files::Exists(path)) return;
    const std::optional<std::string> file = Files::Read(path);
    std::optional<Values> stored = file ? ParseFile(*file) : std::nullopt;
    if (stored) {
        values = std::move(*stored);
    } else {
        MoveAside(path);
    }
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
    std::string body(Heading);
    for (const auto& entry : values) body += FormatLine(entry.first, entry.second);
    changed = !Files::Replace(path, body + DigestLine(body));
    return !changed;
}
