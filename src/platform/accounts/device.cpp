#include "platform/accounts/device.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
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

/// The secret as the file holds it: one word of visible characters, with any blanks around it.
std::optional<std::string> ParseSecret(std::string_view file) {
    const std::string_view word = Trim(file);
    const bool isWord = std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < 0x7f; });
    return word.size() == SecretLength && isWord ? std::optional<std::string>(word) : std::nullopt;
}

// The copy holds the secret and its digest, one to a line, so that a damaged copy is known as well.
std::string CopyText(const std::string& secret) { return fmt::format("{}\n{:016x}\n", secret, HashBytes(secret)); }

std::optional<std::string> ParseCopy(std::string_view file) {
    const std::size_t end = file.find('\n');
    const std::optional<std::string> secret = ParseSecret(file.substr(0, end));
    return secret && CopyText(*secret) == file ? secret : std::nullopt;
}

class SecretFile {
public:
    explicit SecretFile(std::string filePath) : path(std::move(filePath)), copyPath(path + ".backup") {}

    std::string Load() {
        Files::RemoveDrafts(path);
        Files::RemoveDrafts(copyPath);
        const Files::Contents file = Files::ReadAtMost(path, LargestFile);
        const Files::Contents copyFile = Files::ReadAtMost(copyPath, LargestFile);
        const std::optional<std::string> copy =
            copyFile.fault == Files::Fault::None ? ParseCopy(copyFile.bytes) : std::nullopt;
        if (file.fault == Files::Fault::Denied || file.fault == Files::Fault::Failed) return Unopened(copy);

        const std::optional<std::string> stored =
            file.fault == Files::Fault::None ? ParseSecret(file.bytes) : std::nullopt;
        // Only the copy has a digest: where the two differ, the copy is the one that is still as it was made.
        if (stored && (!copy || *copy == *stored)) {
            if (!copy) Files::Replace(copyPath, CopyText(*stored), OwnerOnly);
            return *stored;
        }
        if (file.fault == Files::Fault::Missing) return copy ? Restore(*copy, {}) : MakeNew({});

        const std::optional<std::string> aside = Files::MoveAside(path, ".damaged");
        if (!aside) return Unopened(copy);
        return copy ? Restore(*copy, *aside) : MakeNew(*aside);
    }

private:
    /// Left as it is: the copy stands in, or a secret for this run only.
    std::string Unopened(const std::optional<std::string>& copy) const {
        Log::Warning("The device secret {} cannot be opened or set aside, and is left as it is.", path);
        StoreNotices::Report({.kind = StoreNotices::Kind::CannotOpen, .file = path});
        return copy.value_or(wire::RandomHex(SecretBytes));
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
        if (!isSaved) StoreNotices::Report({.kind = StoreNotices::Kind::CannotSave, .file = path});
    }

    const std::string path;
    const std::string copyPath;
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
