/*
 * Decides who may connect, act, play or hash a password now, from counts and times kept by address
 * and by network. Each limiter locks its own mutex for a whole decision, so checking and counting
 * cannot be split by another thread. A refusal leaves nothing counted, so only a success has to be
 * paired with its release: Open with Close, Admit with Leave, Acquire with Release. Hashing is the
 * one limit that makes its caller wait; the others answer at once. Entries that fall to zero are
 * removed, which keeps the maps as small as what is in use.
 */
#include "server/login_limits.h"

#include <arpa/inet.h>

#include <array>
#include <thread>
#include <tuple>

namespace server {
namespace {

/// Beyond this many addresses, those whose burst is whole again are forgotten.
constexpr std::size_t AddressesBeforePruning = 4096;
constexpr int ProcessorsPerHash = 4;
/// A player logs in once at a time; a few players may share a network.
constexpr int HashWaitersPerAddress = 1;
constexpr int HashWaitersPerNetwork = 4;
constexpr int NetworkBitsV4 = 24;
constexpr int NetworkBitsV6 = 64;
constexpr int BitsPerByte = 8;

/// Keeps the first `bits` of the address's bytes and clears the rest.
template <std::size_t Size>
void KeepNetwork(std::array<unsigned char, Size>& bytes, int bits) {
    // Works in whole bytes, so `bits` has to be a multiple of 8: 24 clears everything from byte 3
    // on.
    for (std::size_t i = static_cast<std::size_t>(bits / BitsPerByte); i < Size; ++i) bytes[i] = 0;
}

// Looks up without inserting, so that asking about an address leaves no zero entry behind.
int Get(const std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// Erases a count that reaches zero; a key that is not there is ignored.
void Decrement(std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    if (found != counts.end() && --found->second <= 0) counts.erase(found);
}

}  // namespace

std::string NetworkOf(const std::string& address) {
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1) {
        std::array<unsigned char, sizeof(in_addr)> v4{};
        std::copy_n(bytes.begin(), v4.size(), v4.begin());
        KeepNetwork(v4, NetworkBitsV4);
        return std::string(inet_ntop(AF_INET, v4.data(), text.data(), text.size())) + "/24";
    }
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) {
        KeepNetwork(bytes, NetworkBitsV6);
        return std::string(inet_ntop(AF_INET6, bytes.data(), text.data(), text.size())) + "/64";
    }
    return address;
}

bool ConnectionLimits::Open(const std::string& address, int connection) {
    const std::lock_guard lock(mutex);
    const std::string network = NetworkOf(address);
    // An address at its own limit is refused outright; none of its connections gives way for it.
    if (Get(openByAddress, address) >= perAddress) return false;
    // If the network and the whole service are both full, one connection of that network is
    // enough, since its going lowers both counts.
    const bool isNetworkFull = Get(openByNetwork, network) >= perNetwork;
    if (isNetworkFull || openCount >= total) {
        // A full network makes room only among its own.
        const std::optional<int> givingWay = GivingWay(isNetworkFull ? &network : nullptr);
        if (!givingWay) return false;
        Connection& entry = connections.at(*givingWay);
        // Its place is free at once, although its thread may take a while to notice. The entry
        // stays, marked, until Close, so that it is neither chosen nor subtracted again.
        Forget(entry);
        entry.isCutOff = true;
        // Called under the lock, which Close needs too, so the connection cannot be taken off the
        // books in between. The callback must not call back into these limits: the mutex is not
        // recursive.
        if (cutOff) cutOff(*givingWay);
    }
    ++openByAddress[address];
    ++openByNetwork[network];
    ++openCount;
    connections[connection] = {address, network, arrivals++};
    return true;
}

std::optional<int> ConnectionLimits::GivingWay(const std::string* network) const {
    std::optional<int> chosen;
    // Smallest first: idle before sending, then the crowded network and address before others, then the oldest.
    std::tuple<Stage, int, int, std::uint64_t> chosenRank;
    for (const auto& [number, entry] : connections) {
        if (entry.isCutOff || entry.stage == Stage::Received || (network && entry.network != *network)) continue;
        // Counts are negated so that the larger sorts first: among idle connections, one from a
        // network with 3 open (-3) goes before one from a network with 1 (-1). The arrival number
        // breaks ties, so the order of the map never matters.
        const auto rank = std::tuple(entry.stage, -Get(openByNetwork, entry.network),
                                     -Get(openByAddress, entry.address), entry.arrival);
        if (!chosen || rank < chosenRank) {
            chosen = number;
            chosenRank = rank;
        }
    }
    return chosen;
}

void ConnectionLimits::Began(int connection) {
    const std::lock_guard lock(mutex);
    const auto entry = connections.find(connection);
    // Only moves forward: a connection that is already past idle keeps its stage.
    if (entry != connections.end() && entry->second.stage == Stage::Idle) entry->second.stage = Stage::Sending;
}

void ConnectionLimits::Received(int connection) {
    const std::lock_guard lock(mutex);
    const auto entry = connections.find(connection);
    if (entry != connections.end()) entry->second.stage = Stage::Received;
}

void ConnectionLimits::Close(int connection) {
    const std::lock_guard lock(mutex);
    const auto entry = connections.find(connection);
    if (entry == connections.end()) return;
    // A connection that was cut off has already been subtracted when it gave way.
    if (!entry->second.isCutOff) Forget(entry->second);
    connections.erase(entry);
}

void ConnectionLimits::Forget(Connection& entry) {
    --openCount;
    Decrement(openByAddress, entry.address);
    Decrement(openByNetwork, entry.network);
}

std::chrono::seconds RateLimit::Take(const std::string& address, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    // An entry whose time has passed means the same as no entry, so dropping it changes no answer.
    // The scan runs only when the map has grown large.
    if (refilledAt.size() > AddressesBeforePruning) {
        std::erase_if(refilledAt, [now](const auto& entry) { return entry.second <= now; });
    }
    const Clock::duration wait = WaitLocked(address, now);
    if (wait <= Clock::duration::zero()) {
        Clock::time_point& refilled = refilledAt[address];
        // Each use pushes the time of the full burst one interval further, counted from now if it
        // already lay in the past, so idle time never saves up more than one burst.
        refilled = std::max(refilled, now) + interval;
        return std::chrono::seconds(0);
    }
    // Rounded up, and at least 1, because zero means allowed.
    return std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(wait));
}

std::chrono::seconds RateLimit::Wait(const std::string& address, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    const Clock::duration wait = WaitLocked(address, now);
    if (wait <= Clock::duration::zero()) return std::chrono::seconds(0);
    return std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(wait));
}

// Zero or less means allowed. With a burst of 3 and an interval of 10 s, a new address gets 10 -
// 30 = -20 s. After three uses at once its refill lies 30 s ahead, so the fourth gets 30 + 10 - 30
// = 10 s. The caller must hold the mutex.
RateLimit::Clock::duration RateLimit::WaitLocked(const std::string& address, Clock::time_point now) const {
    const auto found = refilledAt.find(address);
    const Clock::time_point refilled = found == refilledAt.end() ? now : std::max(found->second, now);
    return refilled + interval - (now + burst * interval);
}

std::chrono::seconds SpreadRateLimit::Take(const std::string& address, RateLimit::Clock::time_point now) {
    // Covers both rates together: without it, two threads could both see the last free use before
    // either took it.
    const std::lock_guard lock(mutex);
    const std::string network = NetworkOf(address);
    // Both are asked before either is charged, so a refusal by the network costs the address
    // nothing, and the other way round.
    const std::chrono::seconds wait = std::max(byAddress.Wait(address, now), byNetwork.Wait(network, now));
    if (wait > std::chrono::seconds(0)) return wait;
    byAddress.Take(address, now);
    byNetwork.Take(network, now);
    return wait;
}

bool AdmissionLimits::Admit(const std::string& address) {
    const std::lock_guard lock(mutex);
    const std::string network = NetworkOf(address);
    if (Get(byAddress, address) >= perAddress || Get(byNetwork, network) >= perNetwork) return false;
    ++byAddress[address];
    ++byNetwork[network];
    return true;
}

// Has to get the same text as Admit did, or other counts would be lowered.
void AdmissionLimits::Leave(const std::string& address) {
    const std::lock_guard lock(mutex);
    Decrement(byAddress, address);
    Decrement(byNetwork, NetworkOf(address));
}

// 16 processors give 4 slots; 2 give 0, raised to 1, as does an unknown number, which the library
// reports as 0.
HashingShare::HashingShare()
    : HashingShare(std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / ProcessorsPerHash),
                   HashWaitersPerAddress, HashWaitersPerNetwork) {}

HashingShare::HashingShare(int slots, int waitingPerAddress, int waitingPerNetwork)
    : waitingPerAddress(waitingPerAddress), waitingPerNetwork(waitingPerNetwork), freeSlots(slots) {}

bool HashingShare::Acquire(const std::string& address, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex);
    // A free slot is taken directly only while nobody waits, so a newcomer cannot overtake the
    // queue.
    if (freeSlots > 0 && networks.empty()) {
        --freeSlots;
        return true;
    }
    const std::string network = NetworkOf(address);
    Network& waiters = networks[network];
    if (Get(waiters.waitingByAddress, address) >= waitingPerAddress ||
        static_cast<int>(waiters.waiting.size()) >= waitingPerNetwork) {
        // Looking the network up may just have created it. An empty one must not stay, since Grant
        // takes the first waiter of whichever network it picks.
        if (waiters.waiting.empty()) networks.erase(network);
        return false;
    }
    const std::uint64_t number = nextNumber++;
    waiters.waiting.push_back({number, address});
    ++waiters.waitingByAddress[address];
    Grant();
    // Waits for its own number, not for a free slot: Grant has already taken the slot on its
    // behalf. The condition is checked once more at the timeout, so a turn granted at the last
    // moment is used and not lost.
    if (turnCame.wait_for(lock, patience, [&] { return granted.contains(number); })) {
        granted.erase(number);
        return true;
    }
    // Still in the queue, as no turn came; left there, it would later be granted a slot that
    // nobody gives back.
    Withdraw(network, number);
    return false;
}

void HashingShare::Release() {
    const std::lock_guard lock(mutex);
    ++freeSlots;
    Grant();
}

void HashingShare::Grant() {
    bool isAnyGranted = false;
    while (freeSlots > 0 && !networks.empty()) {
        // The first network after the last one served, in key order, wrapping round at the end:
        // with A and C waiting and A served last, C is next, then A. This works even if the last
        // network is no longer in the map.
        auto next = networks.upper_bound(lastNetwork);
        if (next == networks.end()) next = networks.begin();
        Network& waiters = next->second;
        const Waiter waiter = waiters.waiting.front();
        waiters.waiting.pop_front();
        Decrement(waiters.waitingByAddress, waiter.address);
        // Copied before the erase below, which destroys the key.
        lastNetwork = next->first;
        if (waiters.waiting.empty()) networks.erase(next);
        granted.insert(waiter.number);
        --freeSlots;
        isAnyGranted = true;
    }
    // All are woken because each looks for its own number; waking a single one could pick a waiter
    // whose turn has not come.
    if (isAnyGranted) turnCame.notify_all();
}

// Takes a waiter that gave up out of the queue, wherever it stands, and its network too if that
// leaves it empty. The caller must hold the mutex.
void HashingShare::Withdraw(const std::string& network, std::uint64_t number) {
    const auto found = networks.find(network);
    if (found == networks.end()) return;
    std::deque<Waiter>& waiting = found->second.waiting;
    const auto waiter =
        std::find_if(waiting.begin(), waiting.end(), [number](const Waiter& w) { return w.number == number; });
    if (waiter != waiting.end()) {
        Decrement(found->second.waitingByAddress, waiter->address);
        waiting.erase(waiter);
    }
    if (waiting.empty()) networks.erase(found);
}

}  // namespace server
