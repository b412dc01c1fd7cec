/// What the attacks have in common: clients of every kind, from the addresses of an attack's spread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "platform/wire/messages.h"
#include "sim/attack/attacks.h"
#include "sim/attack/wire_client.h"

using AttackClock = std::chrono::steady_clock;

/// How long an attack waits for the server while it sets itself up.
inline constexpr std::chrono::seconds AttackSetup{5};
/// The largest request but an event that the server reads.
inline constexpr std::size_t MaxRequestBytes = 2 * wire::MaxChatBytes;

double SecondsSince(AttackClock::time_point since);

/// A room client's greeting as that player, with a token signed by the stolen key.
wire::Hello HelloOf(const AttackTarget& target, const std::string& player);

/// Connects `count` room clients through `port` and greets the server with `hello(i)`. Only those that it lets in are
/// kept.
std::list<WireClient> Arrive(int port, int count, const std::function<wire::Hello(int)>& hello,
                             int* admitted = nullptr);
/// Handles what has arrived for each, and forgets it.
void PollAll(std::list<WireClient>& clients);

/// Polls the clients on a thread of its own while it lives, so that they keep acknowledging what they are sent while
/// the attack sets up others. Nothing else may touch them meanwhile.
class KeepPolling {
public:
    explicit KeepPolling(std::list<WireClient>& clients);
    ~KeepPolling();
    KeepPolling(const KeepPolling&) = delete;
    KeepPolling& operator=(const KeepPolling&) = delete;

private:
    std::atomic<bool> stop = false;
    std::thread thread;
};

// Raw datagrams
// --------------------------------------------------------------------------------------------------------

/// A connection request as a client of the server's transport makes it, without a cookie unless one is given.
std::string ConnectRequest(std::uint32_t connectId, std::uint16_t peer, std::uint32_t cookie = 0);
/// A non-blocking UDP socket bound to that loopback address.
int UdpSocketAt(const std::string& host);
/// One socket for each address of the spread.
std::vector<int> UdpSockets(const AddressSpread& spread);
void CloseAll(const std::vector<int>& sockets);
/// Sends `packet(i)` from `sockets[i % size]` to the server, and throws away what comes back.
std::size_t Spray(const std::vector<int>& sockets, int port, int count, const std::function<std::string(int)>& packet);

// The login service
// ----------------------------------------------------------------------------------------------------

/// A TCP connection to the server from that loopback address, connecting in the background.
int TcpSocketAt(const std::string& host, int port);
/// True once the server has hung up.
bool IsClosed(int socket);
/// Keeps `count` connections open from the addresses of the spread, reopening those that the server closes, and lets
/// `feed` send on each every `interval`.
AttackOutcome HoldConnections(const AttackTarget& target, int count, AttackClock::duration interval,
                              const std::function<void(int socket, int step)>& feed);
/// Posts from that address and gives the HTTP status, 0 without an answer.
int RawPost(const std::string& from, int port, const char* path, const std::string& body);
/// `threads` clients, each from an address of the spread, post `body(thread, i)` as fast as the server answers.
AttackOutcome PostFlood(const AttackTarget& target, int threads, const char* path,
                        const std::function<std::string(int thread, int i)>& body);

// Events
// ---------------------------------------------------------------------------------------------------------------

/// Spends a sender's allowance for events as the server counts it: 2 ms and 64 kB a second for each, after a burst of
/// ten seconds' worth. A tenth of the burst is kept back for the time that packets take to arrive.
class EventAllowance {
public:
    /// False when an event of that size would cost more than is left.
    bool Take(std::size_t bytes);

private:
    AttackClock::time_point paidUntil;
};

/// An event of one second's allowance, so that a sender sends the most that it may and as early as it may.
std::string FloodEvent();
