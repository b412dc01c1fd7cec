#include "platform/accounts/device.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/folder_claim.h"
#include "platform/storage/notices.h"
#include "platform/wire/secrets.h"

namespace Device {
namespace {

constexpr int SecretBytes = 32;
constexpr std::size_t SecretLength = std::size_t{2} * SecretBytes;
/// Far more than a secret with blanks around it.
constexpr std::size_t LargestFile = 4096;
constexpr unsigned OwnerOnly = S_IRUSR | S_IWUSR;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

/// What may surround the secret: blanks, line ends, and the NUL, form feed and vertical tab that some editors and
/// copies leave, as well as a byte-order mark.
std::string_view TrimSecret(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view Blanks(" \t\r\n\f\v\0", 7);
    for (bool isTrimmed = false; !isTrimmed;) {
        const std::size_t before = text.size();
        if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
        while (!text.empty() && Contains(Blanks, text.substr(0, 1))) text.remove_prefix(1);
        while (!text.empty() && Contains(Blanks, text.substr(text.size() - 1))) text.remove_suffix(1);
        isTrimmed = text.size() == before;
    }
    return text;
}

/// The secret as the file holds it: one word of visible characters, with any blanks around it.
std::optional<std::string> ParseSecret(std::string_view file) {
    const std::string_view word = TrimSecret(file);
    const bool isWord = std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < 0x7f; });
    return word.size() == SecretLength && isWord ? std::optional<std::string>(word) : std::nullopt;
}

// The copy holds the secret and its digest, one to a line, so that a damaged copy is known as well.
std::string CopyText(const std::string& secret) { return fmt::format("{}\n{:016x}\n", secret, HashBytes(secret)); }

std::optional<std::string> ParseCopy(std::string_view bytes) {
    const std::string file = fmt::format("{}\n", TrimSecret(Files::PlainText(bytes)));
    const std::size_t end = file.find('\n');
    const std::optional<std::string> secret = ParseSecret(std::string_view(file).substr(0, end));
    return secret && CopyText(*secret) == file ? secret : std::nullopt;
}

bool IsUnopened(Files::Fault fault) {
    return fault == Files::Fault::Denied || fault == Files::Fault::NotAFile || fault == Files::Fault::Failed;
}

class SecretFile {
public:
    explicit SecretFile(std::string filePath) : path(std::move(filePath)), copyPath(path + ".backup") {}

    std::string Load() {
        std::error_code ignored;
        mayWrite = FolderClaim::IsOurs(std::filesystem::absolute(path, ignored).parent_path().string());
        if (mayWrite) {
            Files::RemoveDrafts(path);
            Files::RemoveDrafts(copyPath);
        }
        const Files::Contents file = Files::ReadAtMost(path, LargestFile);
        const Files::Contents copyFile = Files::ReadAtMost(copyPath, LargestFile);
        isCopyLocked = IsUnopened(copyFile.fault);
        const std::optional<std::string> copy =
            copyFile.fault == Files::Fault::None ? ParseCopy(copyFile.bytes) : std::nullopt;
        if (IsUnopened(file.fault)) return Unopened(path, copy);

        const std::optional<std::string> stored =
            file.fault == Files::Fault::None ? ParseSecret(file.bytes) : std::nullopt;
        // Only the copy has a digest: where the two differ, the copy is the one that is still as it was made.
        if (stored && (!copy || *copy == *stored)) {
            if (isCopyLocked) Unopened(copyPath, stored);
            if (!copy && !isCopyLocked && mayWrite) Files::Replace(copyPath, CopyText(*stored), OwnerOnly);
            return *stored;
        }
        // The copy that could mend the file cannot be read: both stay as they are.
        if (isCopyLocked) return Unopened(copyPath, std::nullopt);
        if (!mayWrite) return copy.value_or(wire::RandomHex(SecretBytes));
        if (file.fault == Files::Fault::Missing) return copy ? Restore(*copy, {}) : MakeNew({});

        const std::optional<std::string> aside = Files::MoveAside(path, ".damaged");
        if (!aside) {
            Log::Warning("The device secret {} cannot be read nor set aside, and is left as it is.", path);
            StoreNotices::Report({.kind = StoreNotices::Kind::CannotSetAside, .file = path});
            return copy.value_or(wire::RandomHex(SecretBytes));
        }
        return copy ? Restore(*copy, *aside) : MakeNew(*aside);
    }

private:
    /// Left as it is: what else was read stands in, or a secret for this run only.
    std::string Unopened(const std::string& unopened, const std::optional<std::string>& other) const {
        Log::Warning("The device secret {} cannot be opened or set aside, and is left as it is.", unopened);
        StoreNotices::Report({.kind = StoreNotices::Kind::CannotOpen, .file = unopened});
        return other.value_or(wire::RandomHex(SecretBytes));
    }

    std::string Restore(const std::string& secret, const std::string& aside) const {
        if (!aside.empty()) {
            Log::Warning("The device secret {} was damaged, is kept as {} and is mended from its copy.", path, aside);
            StoreNotices::Report({.kind = StoreNotices::Kind::Mended, .file = path, .keptAs = aside});
        } else {
            Log::Warning("The device secret {} is missing and is restored from {}.", path, copyPath);
            StoreNotices::Report({.kind = StoreNotices::Kind::Restored, .file = path, .keptAs = copyPath});
        }
        Save(secret, /*withCopy=*/false);
        return secret;
    }

    std::string MakeNew(const std::string& aside) const {
        std::string secret = wire::RandomHex(SecretBytes);
        if (!aside.empty()) {
            Log::Warning("The device secret {} cannot be read and is kept as {}. This device has a new one.", path,
                         aside);
            StoreNotices::Report({.kind = StoreNotices::Kind::NewIdentity, .file = path, .keptAs = aside});
        }
        Save(secret, /*withCopy=*/true);
        return secret;
    }

    void Save(const std::string& secret, bool withCopy) const {
        const bool isSaved = Files::Replace(path, secret, OwnerOnly);
        if (isSaved && withCopy) Files::Replace(copyPath, CopyText(secret), OwnerOnly);
        if (!isSaved) StoreNotices::ReportCannotSave(path);
    }

    const std::string path;
    const std::string copyPath;
    bool isCopyLocked = false;
    bool mayWrite = true;
};

}  // namespace

std::string UniqueIdentifier() {
    // Held for the run, so that a secret that could not be saved is still the same one at every request.
    static std::mutex mutex;
    static std::map<std::string, std::string, std::less<>> secrets;
    const std::string path = Application::dataFolder + "/device-secret";
    const std::lock_guard lock(mutex);
    const auto known = secrets.find(path);
    if (known != secrets.end()) return known->second;
    return secrets[path] = SecretFile(path).Load();
}

std::string Model() { return System().machine; }

std::string OperatingSystem() { return System().sysname; }

}  // namespace Device
