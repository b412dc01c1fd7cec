/// What keeps a few clients from taking the login service: open connections per address and in all, rates per
/// address, and the share of the processors that password hashing may use. Each is safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>

namespace server {

/// Counts the connections that are open, by address. When all the places are taken, the oldest connection that is
/// still sending its request gives way, so idle or slow clients from many addresses cannot lock others out.
class ConnectionLimits {
public:
    /// Told, while the limits are locked, to cut off a connection that gives way; it is closed later as usual.
    using CutOff = std::function<void(int connection)>;

    ConnectionLimits(int perAddress, int total, CutOff cutOff = {})
        : perAddress(perAddress), total(total), cutOff(std::move(cutOff)) {}

    /// False, and nothing counted, when the address already has as many open as it may, or when the service is full
    /// of connections that have all sent their requests.
    bool Open(const std::string& address, int connection);
    /// The connection has sent its whole request, so it will soon be done and never gives way.
    void Received(int connection);
    void Close(int connection);

private:
    struct Connection {
        std::string address;
        /// Order of arrival, while it may give way.
        std::optional<std::uint64_t> waiting;
        bool isCutOff = false;
    };

    void Forget(Connection& connection);

    const int perAddress;
    const int total;
    const CutOff cutOff;
    std::mutex mutex;
    std::map<std::string, int> openByAddress;
    std::map<int, Connection> connections;
    /// Those that may give way, oldest first.
    std::map<std::uint64_t, int> waiting;
    std::uint64_t arrivals = 0;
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
