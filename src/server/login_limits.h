/// What keeps a few clients from taking the login service: open connections per address and in all, rates per
/// address, and the share of the processors that password hashing may use. Each is safe on any thread.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>

namespace server {

/// Counts the connections that are open, by address.
class ConnectionLimits {
public:
    ConnectionLimits(int perAddress, int total) : perAddress(perAddress), total(total) {}

    /// False, and nothing counted, when the address or the service already has as many open as it may.
    bool Open(const std::string& address);
    void Close(const std::string& address);

private:
    const int perAddress;
    const int total;
    std::mutex mutex;
    std::map<std::string, int> openByAddress;
    int openCount = 0;
};

/// Lets each address do something `burst` times at once, and then once every `interval`.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    RateLimit(int burst, Clock::duration interval) : burst(burst), interval(interval) {}

    /// Zero when the address may, which counts it; otherwise how long it has to wait, rounded up to a second.
    std::chrono::seconds Take(const std::string& address, Clock::time_point now = Clock::now());

private:
    const int burst;
    const Clock::duration interval;
    std::mutex mutex;
    /// When each address will have its whole burst again. Only addresses that used some are kept.
    std::map<std::string, Clock::time_point> refilledAt;
};

/// Password digests are slow on purpose, so only a few are made at one time, whoever asks.
class HashingShare {
public:
    /// A quarter of the processors, and at least one.
    HashingShare();

    /// Runs `hash` once a slot is free; false when none came free within `patience`.
    template <class Work>
    bool Run(std::chrono::milliseconds patience, Work&& hash) {
        if (!slots.try_acquire_for(patience)) return false;
        hash();
        slots.release();
        return true;
    }

private:
    std::counting_semaphore<> slots;
};

}  // namespace server
