/*
 * Keeps two lists under one mutex: the notices given in this run, which turn away repeats, and
 * those still to be collected. Collecting empties only the second, so a notice that was taken is
 * not queued again.
 */
#include "platform/storage/notices.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

namespace StoreNotices {
namespace {

std::mutex mutex;
std::vector<Notice> given;
std::vector<Notice> waiting;

}  // namespace

void Report(Notice notice) {
    const std::lock_guard lock(mutex);
    if (std::find(given.begin(), given.end(), notice) != given.end()) return;
    given.push_back(notice);
    waiting.push_back(std::move(notice));
}

void ReportCannotSave(const std::string& file) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(file, ignored).parent_path();
    // A missing folder says nothing about permissions, so the notice then names the file.
    if (access(folder.c_str(), W_OK) != 0 && errno != ENOENT) {
        return Report({.kind = Kind::FolderCannotSave, .file = folder.string()});
    }
    Report({.kind = Kind::CannotSave, .file = file});
}

std::vector<Notice> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

}  // namespace StoreNotices
