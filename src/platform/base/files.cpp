#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Files {
namespace {

constexpr std::string_view DraftEnding = ".new";
/// As many links in a row as the system itself follows.
constexpr int MostLinks = 40;

std::atomic<bool> areHardLinksRefused = false;

int HardLink(const char* from, const char* to) {
    if (!areHardLinksRefused) return link(from, to);
    errno = EPERM;
    return -1;
}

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
    explicit Descriptor(int opened) : number(opened) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

bool WriteDurably(const std::string& path, std::string_view bytes, unsigned permissions) {
    // A draft is always a new file, so that nothing left under its name, a FIFO say, is written into or waited on.
    unlink(path.c_str());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, permissions);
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
    const Descriptor file(draft.string(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode) ||
        flock(file.number, LOCK_EX | LOCK_NB) != 0) {
        return false;
    }
    const bool isFromBefore = start && Nanoseconds(status.st_ctim) < *start;
    return (isFromBefore || !IsRunning(writer)) && unlink(draft.c_str()) == 0;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
    Contents contents = ReadAtMost(path, std::numeric_limits<std::size_t>::max());
    return contents.fault == Fault::None ? std::optional(std::move(contents.bytes)) : std::nullopt;
}

int OpenForReading(const std::string& path, Fault& fault) {
    // Without waiting: a FIFO opens at once, and is then refused as no regular file.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        fault = errno == ENOENT || errno == ENOTDIR ? Fault::Missing : Fault::Denied;
        return -1;
    }
    struct stat status {};
    const bool isStated = fstat(file, &status) == 0;
    const int flags = fcntl(file, F_GETFL);
    if (!isStated || !S_ISREG(status.st_mode) || flags < 0 || fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        fault = isStated && !S_ISREG(status.st_mode) ? Fault::NotAFile : Fault::Failed;
        close(file);
        return -1;
    }
    fault = Fault::None;
    return file;
}

std::string_view Describe(Fault fault) {
    switch (fault) {
        case Fault::None: return "was read";
        case Fault::Missing: return "does not exist";
        case Fault::Denied: return "cannot be opened";
        case Fault::NotAFile: return "is not a regular file";
        case Fault::TooLarge: return "is too large";
        case Fault::Failed: return "cannot be read";
    }
    return "cannot be read";
}

std::string PlainText(std::string_view bytes) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    return Contains(bytes, "\r\n") ? ReplaceAll(bytes, "\r\n", "\n") : std::string(bytes);
}

Contents ReadAtMost(const std::string& path, std::size_t limit) {
    Fault opening = Fault::None;
    const Descriptor file(OpenForReading(path, opening));
    if (file.number < 0) return {.fault = opening};
    struct stat status {};
    if (fstat(file.number, &status) != 0) return {.fault = Fault::Failed};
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

namespace {

bool IsRegularOrMissing(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

/// Gives the file that is about to be replaced a second name, so that it is never missing: a crash leaves it under one
/// name or both. Where the folder takes no second names, a copy of it is written there instead. Nothing that is not
/// a regular file is replaced.
void KeepOld(const std::string& file, const std::string& keepOldAs) {
    const std::string copy = Resolved(keepOldAs);
    if (!IsRegularOrMissing(copy)) {
        Log::WarningOnce("{} is not a regular file, and is not replaced by a copy of {}", copy, file);
        return;
    }
    const std::string draft = DraftOf(copy);
    unlink(draft.c_str());
    bool isKept = HardLink(file.c_str(), draft.c_str()) == 0;
    if (!isKept && errno == ENOENT) return;
    if (!isKept) {
        struct stat status {};
        const std::optional<std::string> old = stat(file.c_str(), &status) == 0 ? Read(file) : std::nullopt;
        isKept = old && WriteDurably(draft, *old, status.st_mode & 07777);
    }
    isKept = isKept && rename(draft.c_str(), copy.c_str()) == 0;
    if (!isKept) {
        Log::WarningOnce("Cannot keep a copy of {} as {}: {}", file, copy, std::generic_category().message(errno));
    }
    unlink(draft.c_str());
}

}  // namespace

bool Replace(const std::string& path, std::string_view bytes, unsigned permissions, const std::string& keepOldAs) {
    const std::string file = Resolved(path);
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(file, ignored).parent_path();
    std::filesystem::create_directories(folder, ignored);

    const std::string draft = DraftOf(file);
    if (!WriteDurably(draft, bytes, permissions)) {
        Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
        unlink(draft.c_str());
        return false;
    }
    if (!keepOldAs.empty()) KeepOld(file, keepOldAs);
    if (rename(draft.c_str(), file.c_str()) != 0) {
        Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
        unlink(draft.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::string Resolved(const std::string& path) {
    std::filesystem::path at = path;
    for (int hop = 0; hop < MostLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(at, error)) break;
        const std::filesystem::path target = std::filesystem::read_symlink(at, error);
        if (error) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.string();
}

void RefuseHardLinks(bool isRefused) { areHardLinksRefused = isRefused; }

namespace {

std::string FreeName(const std::string& path, std::string_view suffix) {
    std::string aside = path + std::string(suffix);
    struct stat status {};
    for (int number = 2; lstat(aside.c_str(), &status) == 0; ++number) {
        aside = fmt::format("{}{}{}", path, suffix, number);
    }
    return aside;
}

/// Gives the file a free name beside it by `give` (a rename, or a second name), and makes that last.
std::optional<std::string> PutAside(const std::string& path, std::string_view suffix,
                                    int (*give)(const char* from, const char* to)) {
    // The file itself, not a link to it, which would show whatever replaces the file next.
    const std::string file = Resolved(path);
    const std::string aside = FreeName(file, suffix);
    if (give(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    std::error_code ignored;
    SyncFolder(std::filesystem::absolute(file, ignored).parent_path());
    return aside;
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
    return PutAside(path, suffix, rename);
}

std::optional<std::string> KeepAside(const std::string& path, std::string_view suffix) {
    return PutAside(path, suffix, HardLink);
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
    // Drafts are written beside the file that a link names.
    const std::filesystem::path file = std::filesystem::absolute(Resolved(path), ignored);
    return RemoveDraftsIn(file.parent_path().string(), file.filename().string());
}

}  // namespace Files
