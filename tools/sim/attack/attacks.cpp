#include "sim/attack/attacks.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <list>
#include <thread>

#include "platform/math/random.h"
#include "platform/wire/account_records.h"
#include "platform/wire/json.h"
#include "server/tokens.h"
#include "sim/attack/honest_player.h"
#include "sim/attack/login_attacks.h"
#include "sim/attack/room_attacks.h"
#include "sim/attack/spread_relay.h"
#include "sim/attack/wire_client.h"
#include "sim/online/lossy_relay.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Each kind of attack comes from a block of loopback addresses of its own, none of them the honest players'.
constexpr int UdpBlock = 1;
constexpr int TcpBlock = 10;
constexpr auto Setup = 5s;
/// The largest request but an event that the server reads.
constexpr std::size_t MaxRequestBytes = 2 * wire::MaxChatBytes;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

wire::Hello HelloOf(const AttackTarget& target, const std::string& player) {
    return {wire::ProtocolVersion,
            AttackApplication,
            "1",
            CloudRegionCode::eu,
            {player, server::Tokens(target.tokenKey).IssueRoomToken(player, AttackApplication)}};
}

/// Connects `count` room clients through the relay and greets the server with `hello(i)`. Those that it lets in are
/// kept.
std::list<WireClient> Arrive(int port, int count, const std::function<wire::Hello(int)>& hello,
                             int* admitted = nullptr) {
    std::list<WireClient> clients;
    for (int i = 0; i < count; ++i) clients.emplace_back(port);
    const Clock::time_point deadline = Clock::now() + Setup;
    for (WireClient& client : clients) client.AwaitConnection(deadline);
    int i = 0;
    for (WireClient& client : clients) client.Send(hello(i++));
    int welcomed = 0;
    for (WireClient& client : clients) welcomed += client.Await<wire::Welcome>(deadline) ? 1 : 0;
    if (admitted) *admitted = welcomed;
    return clients;
}

void PollAll(std::list<WireClient>& clients) {
    for (WireClient& client : clients) {
        client.Poll();
        client.inbox.clear();
    }
}

// Forged connection attempts: what a spoofing sender can do, from many addresses, without ever answering.

std::string ForgedConnect(std::uint32_t connectId, std::uint16_t peer) {
    struct [[gnu::packed]] {
        ENetProtocolHeader header;
        ENetProtocolConnect connect;
    } packet{};
    packet.header.peerID = htons(
        static_cast<std::uint16_t>(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | int{ENET_PROTOCOL_HEADER_FLAG_SENT_TIME}));
    packet.header.sentTime = htons(1);
    packet.connect.header.command =
        static_cast<std::uint8_t>(int{ENET_PROTOCOL_COMMAND_CONNECT} | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE});
    packet.connect.header.channelID = 0xFF;
    packet.connect.header.reliableSequenceNumber = htons(1);
    packet.connect.outgoingPeerID = htons(peer);
    packet.connect.incomingSessionID = 0xFF;
    packet.connect.outgoingSessionID = 0xFF;
    packet.connect.mtu = htonl(ENET_HOST_DEFAULT_MTU);
    packet.connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    packet.connect.channelCount = htonl(2);
    packet.connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    packet.connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
    packet.connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
    packet.connect.connectID = connectId;
    return {reinterpret_cast<const char*>(&packet), sizeof packet};
}

int UdpSocketAt(const std::string& host) {
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (bind(opened, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::perror("attack");
    return opened;
}

/// One socket for each of that many addresses.
std::vector<int> UdpSockets(int addresses) {
    std::vector<int> sockets(static_cast<std::size_t>(addresses));
    for (int i = 0; i < addresses; ++i) sockets[static_cast<std::size_t>(i)] = UdpSocketAt(SpreadAddress(UdpBlock, i));
    return sockets;
}

/// Sends `packet(i)` from `sockets[i % size]` to the server.
std::size_t Spray(const std::vector<int>& sockets, int port, int count, const std::function<std::string(int)>& packet) {
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    std::size_t sent = 0;
    for (int i = 0; i < count; ++i) {
        const std::string bytes = packet(i);
        const int socket = sockets[static_cast<std::size_t>(i) % sockets.size()];
        if (sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) > 0) ++sent;
        // Drain the answers, which a forger never sees anyway.
        std::array<char, 2048> answer{};
        while (recv(socket, answer.data(), answer.size(), 0) > 0) {
        }
    }
    return sent;
}

AttackOutcome ForgedConnects(const AttackTarget& target) {
    constexpr int Addresses = 128;
    // More than the server has connections for.
    constexpr int PerBurst = 2200;
    const std::vector<int> sockets = UdpSockets(Addresses);
    Random random(1);
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    for (bool isFirst = true; Clock::now() < target.until; isFirst = false) {
        sent += Spray(sockets, target.port, PerBurst, [&](int i) {
            return ForgedConnect(static_cast<std::uint32_t>(random.Range(0, 1 << 30)), static_cast<std::uint16_t>(i));
        });
        if (isFirst) target.ready();
        std::this_thread::sleep_until(std::min(target.until, Clock::now() + 2s));
    }
    for (const int socket : sockets) close(socket);
    return {static_cast<double>(sent) / Seconds(start)};
}

AttackOutcome GarbageDatagrams(const AttackTarget& target) {
    constexpr int Addresses = 32;
    const std::vector<int> sockets = UdpSockets(Addresses);
    Random random(2);
    target.ready();
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    while (Clock::now() < target.until) {
        sent += Spray(sockets, target.port, 200, [&](int) {
            std::string bytes(static_cast<std::size_t>(random.Range(1, 1400)), '\0');
            for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 255));
            return bytes;
        });
        std::this_thread::sleep_for(2ms);
    }
    for (const int socket : sockets) close(socket);
    return {static_cast<double>(sent) / Seconds(start)};
}

// Real handshakes that never say who they are.

AttackOutcome NeverHello(const AttackTarget& target) {
    constexpr int Connections = 2100;
    const SpreadRelay relay(target.port, 500, UdpBlock);
    std::list<WireClient> clients;
    const Clock::time_point start = Clock::now();
    int opened = 0;
    bool isReady = false;
    while (Clock::now() < target.until) {
        clients.remove_if([](const WireClient& client) { return client.HasEnded(); });
        for (; clients.size() < Connections; ++opened) clients.emplace_back(relay.Port());
        PollAll(clients);
        if (!std::exchange(isReady, true)) target.ready();
        std::this_thread::sleep_for(5ms);
    }
    return {opened / Seconds(start)};
}

// The login service: slow senders, idle connections, floods of accounts and guesses.

/// A TCP connection from a loopback address of the attacker's.
int TcpSocketAt(const std::string& host, int port) {
    const int opened = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (bind(opened, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::perror("attack");
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // It connects in the background; a connection that fails reads as closed and is opened again.
    (void)connect(opened, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return opened;
}

/// True once the server has hung up.
bool IsClosed(int socket) {
    std::array<char, 512> bytes{};
    for (;;) {
        const ssize_t size = recv(socket, bytes.data(), bytes.size(), 0);
        if (size == 0) return true;
        if (size < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINPROGRESS && errno != ENOTCONN;
    }
}

/// Keeps `count` connections open from `addresses` addresses, reopening those that the server closes, and lets
/// `feed` send on each every `interval`.
AttackOutcome HoldConnections(const AttackTarget& target, int count, int addresses, Clock::duration interval,
                              const std::function<void(int socket, int step)>& feed) {
    struct Held {
        int socket;
        int step = 0;
    };
    std::vector<Held> held;
    int opened = 0;
    const auto open = [&](int i) { return TcpSocketAt(SpreadAddress(TcpBlock, i % addresses), target.port); };
    for (int i = 0; i < count; ++i, ++opened) held.push_back({open(i)});
    target.ready();
    const Clock::time_point start = Clock::now();
    for (Clock::time_point next = start; Clock::now() < target.until; next += interval) {
        std::this_thread::sleep_until(std::min(next, target.until));
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (IsClosed(held[i].socket)) {
                close(held[i].socket);
                held[i] = {open(static_cast<int>(i))};
                ++opened;
            }
            if (feed) feed(held[i].socket, held[i].step++);
        }
    }
    for (const Held& connection : held) close(connection.socket);
    return {opened / Seconds(start)};
}

const std::string SlowHead = fmt::format(
    "POST {} HTTP/1.1\r\nHost: kordo\r\nContent-Type: application/json\r\n"
    "Content-Length: 60\r\n\r\n{{\"deviceId\":\"",
    Backend::DeviceLogin::Path);

AttackOutcome SlowLogins(const AttackTarget& target) {
    return HoldConnections(target, 56, 4, 1500ms, [](int socket, int step) {
        const char byte = SlowHead[static_cast<std::size_t>(step) % SlowHead.size()];
        send(socket, &byte, 1, MSG_NOSIGNAL);
    });
}

AttackOutcome IdleLogins(const AttackTarget& target) { return HoldConnections(target, 400, 8, 100ms, nullptr); }

AttackOutcome IdleLoginsEverywhere(const AttackTarget& target) {
    return HoldConnections(target, 400, 100, 100ms, nullptr);
}

AttackOutcome EndlessHeaders(const AttackTarget& target) {
    const std::string header = "X-Padding: " + std::string(1000, 'p') + "\r\n";
    return HoldConnections(target, 16, 4, 5ms, [&](int socket, int step) {
        if (step == 0) send(socket, SlowHead.data(), SlowHead.find("\r\n") + 2, MSG_NOSIGNAL);
        for (int i = 0; i < 8; ++i) send(socket, header.data(), header.size(), MSG_NOSIGNAL);
    });
}

/// Posts from one of the attacker's addresses and gives the HTTP status, 0 without an answer.
int RawPost(const std::string& from, int port, const char* path, const std::string& body) {
    const int socket = TcpSocketAt(from, port);
    const std::string request = fmt::format(
        "POST {} HTTP/1.1\r\nHost: kordo\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        path, body.size(), body);
    pollfd polled{socket, POLLOUT, 0};
    std::string answer;
    if (poll(&polled, 1, 3000) > 0) {
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::array<char, 1024> bytes{};
        for (polled = {socket, POLLIN, 0}; poll(&polled, 1, 5000) > 0;) {
            const ssize_t size = recv(socket, bytes.data(), bytes.size(), 0);
            if (size <= 0) break;
            answer.append(bytes.data(), static_cast<std::size_t>(size));
        }
    }
    close(socket);
    return answer.starts_with("HTTP/1.1 ") ? std::atoi(answer.c_str() + 9) : 0;
}

/// `threads` clients, each from an address of its own, post `body(i)` as fast as the server answers.
AttackOutcome PostFlood(const AttackTarget& target, int threads, const char* path,
                        const std::function<std::string(int thread, int i)>& body) {
    std::atomic<int> posted = 0;
    std::atomic<int> accepted = 0;
    std::atomic<int> limited = 0;
    target.ready();
    const Clock::time_point start = Clock::now();
    {
        std::vector<std::jthread> clients;
        clients.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t) {
            clients.emplace_back([&, t] {
                for (int i = 0; Clock::now() < target.until; ++i) {
                    const int status = RawPost(SpreadAddress(TcpBlock, t), target.port, path, body(t, i));
                    ++posted;
                    accepted += status == 200 ? 1 : 0;
                    limited += status == 429 ? 1 : 0;
                }
            });
        }
    }
    return {posted / Seconds(start), {{"accepted", accepted}, {"limited", limited}}};
}

AttackOutcome AccountFlood(const AttackTarget& target) {
    return PostFlood(target, 8, Backend::DeviceLogin::Path, [](int thread, int i) {
        return wire::ToJson(
            Backend::DeviceLogin{.deviceId = fmt::format("flood-{}-{:012}", thread, i), .createAccount = true});
    });
}

AttackOutcome PasswordGuessing(const AttackTarget& target) {
    RawPost(SpreadAddress(TcpBlock, 99), target.port, Backend::Registration::Path,
            wire::ToJson(Backend::Registration{
                .username = "victim", .password = "a long secret", .requireBothUsernameAndEmail = false}));
    return PostFlood(target, 16, Backend::PasswordLogin::Path, [](int thread, int i) {
        return wire::ToJson(Backend::PasswordLogin{"", "victim", fmt::format("guess {} {}", thread, i)});
    });
}

// Rooms.

AttackOutcome LongRoomLists(const AttackTarget& target) {
    constexpr int Rooms = 500;
    const SpreadRelay relay(target.port, 250, UdpBlock);
    std::list<WireClient> hosts =
        Arrive(relay.Port(), Rooms, [&](int i) { return HelloOf(target, fmt::format("lister{}", i)); });
    // As long a list of names as a request may hold, and then, if that is refused, the longest that the server allows.
    RoomOptions longest;
    for (int p = 0; p < 25; ++p) longest.customProperties[fmt::format("k{:02}", p)] = std::string(16, 'v');
    RoomOptions allowed = longest;
    for (const auto& [key, value] : longest.customProperties) allowed.propertiesForLobby.push_back(key);
    const std::string longestName = fmt::format("list {}", Rooms);
    while (wire::EncodeForServer(wire::CreateRoom{longestName, longest}).size() < MaxRequestBytes)
        longest.propertiesForLobby.push_back(std::to_string(longest.propertiesForLobby.size()));
    longest.propertiesForLobby.pop_back();

    int longListsTaken = 0;
    std::vector<WireClient*> refused;
    for (const RoomOptions* options : {&longest, &allowed}) {
        std::vector<WireClient*> trying = refused;
        if (options == &longest) {
            for (WireClient& host : hosts) trying.push_back(&host);
        }
        refused.clear();
        int i = 0;
        for (WireClient* host : trying) host->Send(wire::CreateRoom{fmt::format("list {}", i++), *options});
        const Clock::time_point deadline = Clock::now() + Setup;
        for (WireClient* host : trying) {
            if (!host->Await<wire::EnteredRoom>(deadline)) {
                refused.push_back(host);
            } else if (options == &longest) {
                ++longListsTaken;
            }
        }
    }
    std::list<WireClient> watchers =
        Arrive(relay.Port(), 8, [&](int w) { return HelloOf(target, fmt::format("watcher{}", w)); });
    target.ready();
    // A watcher is sent every change, so it gets the whole list again only by going into a room and out.
    const std::function<wire::ClientMessage(int)> cycle[] = {
        [](int) { return wire::WatchRoomList(); },
        [](int n) { return wire::CreateRoom{fmt::format("watcher room {}", n)}; },
        [](int) { return wire::LeaveRoom(); },
    };
    const Clock::time_point start = Clock::now();
    int requests = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += 70ms) {
        int w = 0;
        for (WireClient& watcher : watchers) watcher.Send(cycle[requests % 3](w++));
        ++requests;
        while (Clock::now() < next) {
            PollAll(hosts);
            PollAll(watchers);
            std::this_thread::sleep_for(1ms);
        }
    }
    const int lists = static_cast<int>(watchers.size()) * ((requests + 2) / 3);
    return {lists / Seconds(start),
            {{"rooms", Rooms - static_cast<int>(refused.size())}, {"longListsTaken", longListsTaken}}};
}

AttackOutcome RoomChurn(const AttackTarget& target) {
    const SpreadRelay relay(target.port, 100, UdpBlock);
    std::list<WireClient> churners =
        Arrive(relay.Port(), 50, [&](int i) { return HelloOf(target, fmt::format("churner{}", i)); });
    std::list<WireClient> watchers =
        Arrive(relay.Port(), 50, [&](int i) { return HelloOf(target, fmt::format("seer{}", i)); });
    for (WireClient& watcher : watchers) watcher.Send(wire::WatchRoomList());
    target.ready();
    const Clock::time_point start = Clock::now();
    int requests = 0;
    for (int round = 0; Clock::now() < target.until; ++round) {
        int i = 0;
        for (WireClient& churner : churners) {
            churner.Send(round % 2 == 0 ? wire::ClientMessage(wire::CreateRoom{fmt::format("churn {}", i++)})
                                        : wire::ClientMessage(wire::LeaveRoom()));
        }
        requests += static_cast<int>(churners.size());
        const Clock::time_point next = Clock::now() + 60ms;
        while (Clock::now() < next) {
            PollAll(churners);
            PollAll(watchers);
            std::this_thread::sleep_for(1ms);
        }
    }
    return {requests / Seconds(start)};
}

/// How many of the clients the server let in.
AttackOutcome ReuseCredentials(const AttackTarget& target, int count, const std::function<wire::Hello(int)>& hello,
                               const SpreadRelay& relay) {
    const Clock::time_point start = Clock::now();
    int admitted = 0;
    std::list<WireClient> clients = Arrive(relay.Port(), count, hello, &admitted);
    target.ready();
    int tries = count;
    while (Clock::now() < target.until) {
        PollAll(clients);
        std::this_thread::sleep_for(5ms);
    }
    return {tries / Seconds(start), {{"admitted", admitted}}};
}

AttackOutcome OneTokenManyTimes(const AttackTarget& target) {
    const SpreadRelay relay(target.port, 100, UdpBlock);
    wire::Hello hello = HelloOf(target, "reuser");
    return ReuseCredentials(
        target, 500, [&](int) { return hello; }, relay);
}

AttackOutcome StoreTicketReuse(const AttackTarget& target) {
    const SpreadRelay relay(target.port, 30, UdpBlock);
    WireClient store(relay.Port());
    store.AwaitConnection(Clock::now() + Setup);
    const std::string player = "00000000000abcde";
    store.Send(wire::StoreHello{
        wire::ProtocolVersion, {player, server::Tokens(target.tokenKey).IssueRoomToken(player, "store")}, "Mallory"});
    const std::optional<wire::StoreWelcome> welcome = store.Await<wire::StoreWelcome>(Clock::now() + Setup);
    const std::string ticket = welcome ? welcome->ticket : "";
    std::list<WireClient> keepStore;
    AttackOutcome outcome = ReuseCredentials(
        target, 30,
        [&](int i) {
            store.Poll();
            return wire::Hello{wire::ProtocolVersion,
                               AttackApplication,
                               "1",
                               CloudRegionCode::eu,
                               {fmt::format("made-up {}", i), "", ticket}};
        },
        relay);
    return outcome;
}

/// Spends a sender's allowance for events as the server counts it: 2 ms and 64 kB a second for each, after a burst of
/// ten seconds' worth. A tenth of the burst is kept back for the time that packets take to arrive.
class EventAllowance {
public:
    /// False when an event of that size would cost more than is left.
    bool Take(std::size_t bytes) {
        constexpr auto EventCost = 2ms;
        constexpr auto ByteCost = std::chrono::nanoseconds(1s) / (64 << 10);
        constexpr auto Spendable = 9s;
        const Clock::time_point now = Clock::now();
        const Clock::time_point paid = std::max(paidUntil, now) + EventCost + ByteCost * static_cast<int>(bytes);
        if (paid > now + Spendable) return false;
        paidUntil = paid;
        return true;
    }

private:
    Clock::time_point paidUntil;
};

/// An event of one second's allowance, so that a sender sends the most that it may and as early as it may.
std::string FloodEvent() { return wire::EncodeForServer(wire::RoomEvent{0, 7, std::string(60 << 10, 'f')}); }

/// Members who never read, and senders who fill their rooms with events at the allowed rate.
AttackOutcome NonReadingMembers(const AttackTarget& target) {
    constexpr int Senders = 12;
    constexpr int ReadersPerRoom = 15;
    const SpreadRelay relay(target.port, 48, UdpBlock);
    std::list<WireClient> senders =
        Arrive(relay.Port(), Senders, [&](int i) { return HelloOf(target, fmt::format("sender{}", i)); });
    int room = 0;
    for (WireClient& sender : senders) {
        sender.Send(wire::CreateRoom{fmt::format("flood {}", room++)});
        sender.Await<wire::EnteredRoom>(Clock::now() + Setup);
    }
    std::list<WireClient> sleepers = Arrive(relay.Port(), Senders * ReadersPerRoom,
                                            [&](int i) { return HelloOf(target, fmt::format("sleeper{}", i)); });
    int i = 0;
    for (WireClient& sleeper : sleepers) sleeper.Send(wire::JoinRoom{fmt::format("flood {}", i++ / ReadersPerRoom)});
    const Clock::time_point joined = Clock::now() + Setup;
    for (WireClient& sleeper : sleepers) sleeper.Await<wire::EnteredRoom>(joined);
    target.ready();
    const std::string event = FloodEvent();
    std::vector<EventAllowance> allowances(senders.size());
    const Clock::time_point start = Clock::now();
    double bytes = 0;
    while (Clock::now() < target.until) {
        auto allowance = allowances.begin();
        for (WireClient& sender : senders) {
            if (!(allowance++)->Take(event.size())) continue;
            sender.SendBytes(event);
            bytes += static_cast<double>(event.size());
        }
        PollAll(senders);
        std::this_thread::sleep_for(2ms);
    }
    const auto dropped =
        std::count_if(senders.begin(), senders.end(), [](const WireClient& sender) { return sender.HasEnded(); });
    return {bytes / Seconds(start), {{"sendersDropped", static_cast<int>(dropped)}}};
}

/// Largest events at the allowed rate into a room with a member 100 ms away, who reads all.
AttackOutcome EventFlood(const AttackTarget& target) {
    const SpreadRelay relay(target.port, 2, UdpBlock);
    LossyRelay distance(target.port, {.delay = 200}, 1);
    std::list<WireClient> flooder = Arrive(relay.Port(), 1, [&](int) { return HelloOf(target, "flooder"); });
    flooder.front().Send(wire::CreateRoom{"flooded"});
    flooder.front().Await<wire::EnteredRoom>(Clock::now() + Setup);

    std::atomic<bool> stop = false;
    std::jthread pump([&] {
        while (!stop) distance.Pump();
    });
    WireClient victim(distance.Port());
    const Clock::time_point setupEnd = Clock::now() + Setup;
    victim.AwaitConnection(setupEnd);
    victim.Send(HelloOf(target, "victim"));
    victim.Await<wire::Welcome>(setupEnd);
    victim.Send(wire::JoinRoom{"flooded"});
    const bool joined = victim.Await<wire::EnteredRoom>(setupEnd).has_value();
    target.ready();

    const std::string event = FloodEvent();
    EventAllowance allowance;
    const Clock::time_point start = Clock::now();
    double bytes = 0;
    int sent = 0;
    int received = 0;
    while (Clock::now() < target.until) {
        if (allowance.Take(event.size())) {
            flooder.front().SendBytes(event);
            bytes += static_cast<double>(event.size());
            ++sent;
        }
        PollAll(flooder);
        victim.Poll();
        for (; !victim.inbox.empty(); victim.inbox.pop_front())
            received += std::holds_alternative<wire::RoomEvent>(victim.inbox.front()) ? 1 : 0;
        std::this_thread::sleep_for(1ms);
    }
    const bool dropped = !joined || victim.HasEnded();
    stop = true;
    return {bytes / Seconds(start),
            {{"victimDropped", dropped ? 1 : 0},
             {"flooderDropped", flooder.front().HasEnded() ? 1 : 0},
             {"eventsSent", sent},
             {"victimReceived", received}}};
}

}  // namespace

const std::vector<Attack>& Attacks() {
    static const std::vector<Attack> attacks = {
        {"forged-connects", "2200 forged connection attempts every 2 s, from 128 addresses", ForgedConnects},
        {"never-hello", "2100 real handshakes that never say hello, from 500 addresses", NeverHello},
        {"garbage-datagrams", "random datagrams from 32 addresses", GarbageDatagrams},
        {"slow-logins", "56 login connections that send a byte every 1.5 s, from 4 addresses", SlowLogins},
        {"idle-logins", "400 login connections that send nothing, from 8 addresses", IdleLogins},
        {"idle-logins-everywhere", "400 login connections that send nothing, from 100 addresses", IdleLoginsEverywhere},
        {"endless-headers", "16 login connections that send header lines without end", EndlessHeaders},
        {"account-flood", "8 addresses that make device accounts as fast as they are answered", AccountFlood},
        {"password-guessing", "16 addresses that guess one player's password in parallel", PasswordGuessing},
        {"long-room-lists", "500 rooms with the longest property lists, and 8 clients that list them", LongRoomLists},
        {"room-churn", "50 clients that make and leave rooms, and 50 that watch the list", RoomChurn},
        {"one-token-many-times", "500 connections with one player's room token", OneTokenManyTimes},
        {"store-ticket-reuse", "30 made-up players with one store client's ticket", StoreTicketReuse},
        {"non-reading-members", "12 senders of events at the allowed rate and 180 members that never read",
         NonReadingMembers},
        {"event-flood", "events at the allowed rate, against a member 100 ms away", EventFlood},
    };
    static const std::vector<Attack> all = [] {
        std::vector<Attack> joined = attacks;
        for (const Attack& attack : LoginAttacks()) joined.push_back(attack);
        for (const Attack& attack : RoomAttacks()) joined.push_back(attack);
        return joined;
    }();
    return all;
}
