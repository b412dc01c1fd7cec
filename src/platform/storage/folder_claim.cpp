#include "platform/storage/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/base/log.h"
#include "platform/storage/notices.h"

namespace FolderClaim {
namespace {

/// The folders that were settled in this run: true for ours, each held by the descriptor kept open for it. A child
/// process inherits the descriptors, and with them the claims.
std::map<std::string, bool, std::less<>> settled;
std::mutex mutex;

std::string Key(const std::string& folder) {
    std::error_code ignored;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ignored);
    return canonical.empty() ? folder : canonical.string();
}

}  // namespace

bool IsOurs(const std::string& folder) {
    const std::string key = Key(folder);
    const std::lock_guard lock(mutex);
    const auto found = settled.find(key);
    if (found != settled.end()) return found->second;

    const int listing = open(key.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    // Missing still, or one that no lock can be asked of: nothing to share with another game.
    if (listing < 0) return true;
    if (flock(listing, LOCK_EX | LOCK_NB) == 0) return settled[key] = true;
    const bool isHeld = errno == EWOULDBLOCK;
    close(listing);
    if (!isHeld) return true;
    Log::Warning("Another game is using the data folder {}: this one saves nothing there.", key);
    StoreNotices::Report({.kind = StoreNotices::Kind::FolderInUse, .file = key});
    return settled[key] = false;
}

}  // namespace FolderClaim
