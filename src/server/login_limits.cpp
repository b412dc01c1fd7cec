#include "server/login_limits.h"

#include <algorithm>
#include <thread>

namespace server {
namespace {

/// Beyond this many addresses, those whose burst is whole again are forgotten.
constexpr std::size_t AddressesBeforePruning = 4096;
constexpr int ProcessorsPerHash = 4;

}  // namespace

bool ConnectionLimits::Open(const std::string& address) {
    const std::lock_guard lock(mutex);
    int& open = openByAddress[address];
    if (open >= perAddress || openCount >= total) {
        if (open == 0) openByAddress.erase(address);
        return false;
    }
    ++open;
    ++openCount;
    return true;
}

void ConnectionLimits::Close(const std::string& address) {
    const std::lock_guard lock(mutex);
    const auto entry = openByAddress.find(address);
    if (entry == openByAddress.end()) return;
    --openCount;
    if (--entry->second == 0) openByAddress.erase(entry);
}

std::chrono::seconds RateLimit::Take(const std::string& address, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (refilledAt.size() > AddressesBeforePruning) {
        std::erase_if(refilledAt, [now](const auto& entry) { return entry.second <= now; });
    }
    Clock::time_point& refilled = refilledAt[address];
    const Clock::time_point next = std::max(refilled, now) + interval;
    if (next <= now + burst * interval) {
        refilled = next;
        return std::chrono::seconds(0);
    }
    const auto wait = next - (now + burst * interval);
    return std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(wait));
}

HashingShare::HashingShare()
    : slots(std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / ProcessorsPerHash)) {}

}  // namespace server
