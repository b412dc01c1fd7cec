#include "platform/storage/notices.h"

#include <algorithm>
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

std::vector<Notice> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

}  // namespace StoreNotices
