#include "server/login_limits.h"

#include <algorithm>
#include <thread>

namespace server {
namespace {

/// Beyond this many addresses, those whose burst is whole again are forgotten.
constexpr std::size_t AddressesBeforePruning = 4096;
constexpr int ProcessorsPerHash = 4;

}  // namespace

bool ConnectionLimits::Open(const std::string& address, int connection) {
    const std::lock_guard lock(mutex);
    if (const auto known = openByAddress.find(address); known != openByAddress.end() && known->second >= perAddress)
        return false;
    if (openCount >= total) {
        if (waiting.empty()) return false;
        const int oldest = waiting.begin()->second;
        Connection& givingWay = connections.at(oldest);
        Forget(givingWay);
        givingWay.isCutOff = true;
        if (cutOff) cutOff(oldest);
    }
    ++openByAddress[address];
    ++openCount;
    waiting[arrivals] = connection;
    connections[connection] = {address, arrivals++};
    return true;
}

void ConnectionLimits::Received(int connection) {
    const std::lock_guard lock(mutex);
    const auto entry = connections.find(connection);
    if (entry == connections.end() || !entry->second.waiting) return;
    waiting.erase(*entry->second.waiting);
    entry->second.waiting.reset();
}

void ConnectionLimits::Close(int connection) {
    const std::lock_guard lock(mutex);
    const auto entry = connections.find(connection);
    if (entry == connections.end()) return;
    if (!entry->second.isCutOff) Forget(entry->second);
    connections.erase(entry);
}

void ConnectionLimits::Forget(Connection& entry) {
    if (entry.waiting) waiting.erase(*entry.waiting);
    entry.waiting.reset();
    --openCount;
    if (--openByAddress[entry.address] == 0) openByAddress.erase(entry.address);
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
