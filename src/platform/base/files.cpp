#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/base/log.h"

namespace Files {
namespace {

constexpr std::string_view DraftEnding = ".new";

std::string DraftOf(const std::string& path) { return fmt::format("{}.{}{}", path, gettid(), DraftEnding); }

/// The writer's thread number, when the name is that of a draft of a file: "file.<thread>.new". An empty file name
/// stands for any.
std::optional<long> DraftWriter(std::string_view name, std::string_view fileName) {
    if (!name.ends_with(DraftEnding)) return std::nullopt;
    name.remove_suffix(DraftEnding.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || (!fileName.empty() && name.substr(0, dot) != fileName)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(dot + 1);
    constexpr std::size_t MostDigits = 10;
    if (digits.empty() || digits.size() > MostDigits) return std::nullopt;
    long writer = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        writer = writer * 10 + (digit - '0');
    }
    return writer;
}

bool IsRunning(long thread) { return kill(static_cast<pid_t>(thread), 0) == 0 || errno != ESRCH; }

void SyncFolder(const std::filesystem::path& folder) {
    const int listing = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    fsync(listing);
    close(listing);
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags, unsigned permissions = 0)
        : number(open(path.c_str(), flags | O_CLOEXEC, permissions)) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

bool WriteDurably(const std::string& path, std::string_view bytes, unsigned permissions) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, permissions);
    // Held until the file is closed, so that a launch beside this one does not take it for a leftover.
    if (file.number < 0 || flock(file.number, LOCK_EX) != 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.number) == 0;
}

std::int64_t Nanoseconds(const timespec& time) {
    constexpr std::int64_t PerSecond = 1'000'000'000;
    return std::int64_t{time.tv_sec} * PerSecond + time.tv_nsec;
}

/// When this process began, in nanoseconds of the clock that stamps files; nothing when that is not known.
std::optional<std::int64_t> ProcessStart() {
    const std::optional<std::string> status = Read("/proc/self/stat");
    const std::size_t nameEnd = status ? status->rfind(')') : std::string::npos;
    if (nameEnd == std::string::npos) return std::nullopt;
    // The start, in clock ticks after boot, is the twentieth field after the name.
    constexpr int FieldsBeforeStart = 19;
    std::size_t at = nameEnd + 1;
    for (int field = 0; field < FieldsBeforeStart && at != std::string::npos; ++field) at = status->find(' ', at + 1);
    if (at == std::string::npos) return std::nullopt;
    const long long ticks = std::strtoll(status->c_str() + at + 1, nullptr, 10);
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec sinceBoot{};
    timespec now{};
    if (ticks <= 0 || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0 ||
        clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return std::nullopt;
    }
    const std::int64_t age = Nanoseconds(sinceBoot) - ticks * (1'000'000'000 / perSecond);
    return Nanoseconds(now) - age;
}

/// A draft is left over when no writer holds it and its writer has ended, or when it was last changed before this
/// process began: its writer's number may then be another's by now, or one that this process may not ask about. A
/// writer holds its draft locked while it writes, and a second name made for a file changes it, so a draft of a
/// replacement under way is kept. Removed under the lock, so that no writer takes it up meanwhile.
bool RemoveIfLeftOver(const std::filesystem::path& draft, long writer, std::optional<std::int64_t> start) {
    const Descriptor file(draft.string(), O_RDONLY | O_NOFOLLOW);
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || flock(file.number, LOCK_EX | LOCK_NB) != 0) {
        return false;
    }
    const bool isFromBefore = start && Nanoseconds(status.st_ctim) < *start;
    return (isFromBefore || !IsRunning(writer)) && unlink(draft.c_str()) == 0;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t size = read(file.number, chunk.data(), chunk.size())) {
        if (size < 0 && errno != EINTR) return std::nullopt;
        if (size > 0) bytes.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return bytes;
}

Contents ReadAtMost(const std::string& path, std::size_t limit) {
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0) return {.fault = errno == ENOENT || errno == ENOTDIR ? Fault::Missing : Fault::Denied};
    struct stat status {};
    if (fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) return {.fault = Fault::Failed};
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return {.fault = Fault::TooLarge};
    Contents contents;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t size = read(file.number, chunk.data(), chunk.size())) {
        if (size < 0 && errno != EINTR) return {.fault = Fault::Failed};
        if (size <= 0) continue;
        contents.bytes.append(chunk.data(), static_cast<std::size_t>(size));
        // The file may have grown since it was measured.
        if (contents.bytes.size() > limit) return {.fault = Fault::TooLarge};
    }
    return contents;
}

bool Replace(const std::string& path, std::string_view bytes, unsigned permissions, const std::string& keepOldAs) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folder, ignored);

    const std::string draft = DraftOf(path);
    if (!WriteDurably(draft, bytes, permissions)) {
        Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
        unlink(draft.c_str());
        return false;
    }
    // A second name for the old file, so that it is never missing: a crash leaves the old copy under one name or both.
    if (!keepOldAs.empty()) {
        const std::string oldDraft = DraftOf(keepOldAs);
        const bool isKept =
            link(path.c_str(), oldDraft.c_str()) == 0 && rename(oldDraft.c_str(), keepOldAs.c_str()) == 0;
        if (!isKept && errno != ENOENT) {
            Log::WarningOnce("Cannot keep a copy of {} as {}: {}", path, keepOldAs,
                             std::generic_category().message(errno));
        }
        unlink(oldDraft.c_str());
    }
    if (rename(draft.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
        unlink(draft.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

namespace {

std::string FreeName(const std::string& path, std::string_view suffix) {
    std::string aside = path + std::string(suffix);
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}{}{}", path, suffix, number);
    return aside;
}

/// Gives the file a free name beside it by `give` (a rename, or a second name), and makes that last.
std::optional<std::string> PutAside(const std::string& path, std::string_view suffix,
                                    int (*give)(const char* from, const char* to)) {
    const std::string aside = FreeName(path, suffix);
    if (give(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    std::error_code ignored;
    SyncFolder(std::filesystem::absolute(path, ignored).parent_path());
    return aside;
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
    return PutAside(path, suffix, rename);
}

std::optional<std::string> KeepAside(const std::string& path, std::string_view suffix) {
    return PutAside(path, suffix, link);
}

int RemoveDraftsIn(const std::string& folder, std::string_view fileName) {
    const std::optional<std::int64_t> start = ProcessStart();
    std::error_code error;
    int removed = 0;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<long> writer = DraftWriter(entry->path().filename().string(), fileName);
        if (writer && RemoveIfLeftOver(entry->path(), *writer, start)) ++removed;
    }
    if (removed > 0) Log::Info("Removed {} unfinished draft(s) in {}", removed, folder);
    return removed;
}

int RemoveDrafts(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::absolute(path, ignored);
    return RemoveDraftsIn(file.parent_path().string(), file.filename().string());
}

}  // namespace Files
