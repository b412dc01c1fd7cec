/// What keeps a few clients, or a crowd of addresses, from taking the login service and the room service: open
/// connections, rates and players per address and per network, and fair turns at password hashing. Each is safe on
/// any thread.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace server {

/// The network that an address belongs to, as one operator holds it: its /24 for IPv4, its /64 for IPv6. Text that
/// is no address is its own network.
std::string NetworkOf(const std::string& address);

/// Counts the connections that are open, by address and by network. When all the places are taken, one that has not
/// yet sent its whole request gives way: first one that has sent nothing at all, then one of the network and address
/// that hold the most, and the oldest of those. So idle or slow clients from many addresses cannot lock others out, and
/// a request that has arrived whole is always answered.
class ConnectionLimits {
public:
    /// Told, while the limits are locked, to cut off a connection that gives way; it is closed later as usual.
    using CutOff = std::function<void(int connection)>;

    ConnectionLimits(int perAddress, int perNetwork, int total, CutOff cutOff = {})
        : perAddress(perAddress), perNetwork(perNetwork), total(total), cutOff(std::move(cutOff)) {}

    /// False, and nothing counted, when the address or its network already has as many open as it may, or when the
    /// service is full of connections that have all sent their requests.
    bool Open(const std::string& address, int connection);
    /// The first byte of the request has arrived, so the connection is no longer idle.
    void Began(int connection);
    /// The connection has sent its whole request, so it will soon be done and never gives way.
    void Received(int connection);
    void Close(int connection);

private:
    enum class Stage { Idle, Sending, Received };
    struct Connection {
        std::string address;
        std::string network;
        std::uint64_t arrival = 0;
        Stage stage = Stage::Idle;
        bool isCutOff = false;
    };

    /// The connection that gives way to a new one, if any may; of that network alone when it is given.
    std::optional<int> GivingWay(const std::string* network) const;
    void Forget(Connection& connection);

    const int perAddress;
    const int perNetwork;
    const int total;
    const CutOff cutOff;
    std::mutex mutex;
    std::map<std::string, int> openByAddress;
    std::map<std::string, int> openByNetwork;
    std::map<int, Connection> connections;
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
    /// How long it would have to wait, counting nothing.
    std::chrono::seconds Wait(const std::string& address, Clock::time_point now = Clock::now());

private:
    Clock::duration WaitLocked(const std::string& address, Clock::time_point now) const;

    const int burst;
    const Clock::duration interval;
    std::mutex mutex;
    /// When each address will have its whole burst again. Only addresses that used some are kept.
    std::map<std::string, Clock::time_point> refilledAt;
};

/// A rate for each address and another for each network, which both have to allow: a crowd of addresses in one
/// network gets no more than the network's share.
class SpreadRateLimit {
public:
    struct Rate {
        int burst;
        RateLimit::Clock::duration interval;
    };

    SpreadRateLimit(Rate perAddress, Rate perNetwork)
        : byAddress(perAddress.burst, perAddress.interval), byNetwork(perNetwork.burst, perNetwork.interval) {}

    /// Zero when the address may, which counts it for the address and its network; otherwise how long to wait.
    std::chrono::seconds Take(const std::string& address, RateLimit::Clock::time_point now = RateLimit::Clock::now());

private:
    std::mutex mutex;
    RateLimit byAddress;
    RateLimit byNetwork;
};

/// Counts the room service's players by address and by network, so that a crowd of addresses in a few networks
/// cannot fill the server.
class AdmissionLimits {
public:
    /// A network may hold at least as many as one address.
    AdmissionLimits(int perAddress, int perNetwork)
        : perAddress(perAddress), perNetwork(std::max(perAddress, perNetwork)) {}

    /// False, and nothing counted, when the address or its network has as many players as it may.
    bool Admit(const std::string& address);
    /// For each address that was admitted, once.
    void Leave(const std::string& address);

private:
    const int perAddress;
    const int perNetwork;
    std::mutex mutex;
    std::map<std::string, int> byAddress;
    std::map<std::string, int> byNetwork;
};

/// Password digests are slow on purpose, so only a few are made at one time. The turns go round the networks that
/// wait, and within a network round its addresses, so that many guessers slow down only themselves. An address and a
/// network may have only a few waiting; the rest are turned away at once.
class HashingShare {
public:
    /// A quarter of the processors, and at least one.
    HashingShare();
    /// `slots` digests at one time; `waitingPerAddress` and `waitingPerNetwork` may wait for one.
    HashingShare(int slots, int waitingPerAddress, int waitingPerNetwork);

    /// Runs `hash` once it is the address's turn; false when its turn did not come within `patience`, or when too many
    /// of its address or network are waiting already.
    template <class Work>
    bool Run(const std::string& address, std::chrono::milliseconds patience, Work&& hash) {
        if (!Acquire(address, patience)) return false;
        hash();
        Release();
        return true;
    }

private:
    struct Waiter {
        std::uint64_t number;
        std::string address;
    };
    /// The waiters of one network, in the order in which their addresses take turns.
    struct Network {
        std::deque<Waiter> waiting;
        std::map<std::string, int> waitingByAddress;
    };

    bool Acquire(const std::string& address, std::chrono::milliseconds patience);
    void Release();
    /// Hands free slots to the next waiters in turn.
    void Grant();
    void Withdraw(const std::string& network, std::uint64_t number);

    const int waitingPerAddress;
    const int waitingPerNetwork;
    std::mutex mutex;
    std::condition_variable turnCame;
    int freeSlots;
    std::map<std::string, Network> networks;
    /// The network that had the last turn; the next goes to the one after it.
    std::string lastNetwork;
    std::uint64_t nextNumber = 0;
    /// The waiters whose turn has come.
    std::set<std::uint64_t> granted;
};

}  // namespace server
