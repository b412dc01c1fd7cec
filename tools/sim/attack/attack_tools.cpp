#include "sim/attack/attack_tools.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "server/tokens.h"
#include "sim/attack/honest_player.h"

using namespace std::chrono_literals;
using Clock = AttackClock;

double SecondsSince(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

wire::Hello HelloOf(const AttackTarget& target, const std::string& player) {
    return {wire::ProtocolVersion,
            AttackApplication,
            "1",
            CloudRegionCode::eu,
            {player, server::Tokens(target.tokenKey).IssueRoomToken(player, AttackApplication)}};
}

std::list<WireClient> Arrive(int port, int count, const std::function<wire::Hello(int)>& hello, int* admitted) {
    std::list<WireClient> clients;
    for (int i = 0; i < count; ++i) clients.emplace_back(port);
    const Clock::time_point connected = Clock::now() + AttackSetup;
    for (WireClient& client : clients) client.AwaitConnection(connected);
    int i = 0;
    for (WireClient& client : clients) client.Send(hello(i++));
    // The server may have turned some away, which then used up the first wait.
    const Clock::time_point greeted = Clock::now() + AttackSetup;
    clients.remove_if(
        [&](WireClient& client) { return !client.IsConnected() || !client.Await<wire::Welcome>(greeted); });
    if (admitted) *admitted = static_cast<int>(clients.size());
    return clients;
}

void PollAll(std::list<WireClient>& clients) {
    for (WireClient& client : clients) {
        client.Poll();
        client.inbox.clear();
    }
}

KeepPolling::KeepPolling(std::list<WireClient>& clients)
    : thread([this, &clients] {
          while (!stop) {
              PollAll(clients);
              std::this_thread::sleep_for(2ms);
          }
      }) {}

KeepPolling::~KeepPolling() {
    stop = true;
    thread.join();
}

std::string ConnectRequest(std::uint32_t connectId, std::uint16_t peer, std::uint32_t cookie) {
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
    packet.connect.channelCount = htonl(1);
    packet.connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    packet.connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
    packet.connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
    packet.connect.connectID = connectId;
    packet.connect.data = htonl(cookie);
    return {reinterpret_cast<const char*>(&packet), sizeof packet};
}

int UdpSocketAt(const std::string& host) {
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (bind(opened, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::perror("attack");
    return opened;
}

std::vector<int> UdpSockets(const AddressSpread& spread) {
    std::vector<int> sockets;
    sockets.reserve(static_cast<std::size_t>(spread.addresses));
    for (int i = 0; i < spread.addresses; ++i) sockets.push_back(UdpSocketAt(spread.Address(i)));
    return sockets;
}

void CloseAll(const std::vector<int>& sockets) {
    for (const int socket : sockets) close(socket);
}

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

bool IsClosed(int socket) {
    std::array<char, 512> bytes{};
    for (;;) {
        const ssize_t size = recv(socket, bytes.data(), bytes.size(), 0);
        if (size == 0) return true;
        if (size < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINPROGRESS && errno != ENOTCONN;
    }
}

AttackOutcome HoldConnections(const AttackTarget& target, int count, Clock::duration interval,
                              const std::function<void(int socket, int step)>& feed) {
    struct Held {
        int socket;
        int step = 0;
    };
    std::vector<Held> held;
    int opened = 0;
    const auto open = [&](int i) { return TcpSocketAt(target.spread.Address(i), target.port); };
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
    return {opened / SecondsSince(start)};
}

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
                    const int status = RawPost(target.spread.Address(t), target.port, path, body(t, i));
                    ++posted;
                    accepted += status == 200 ? 1 : 0;
                    limited += status == 429 ? 1 : 0;
                }
            });
        }
    }
    return {posted / SecondsSince(start), {{"accepted", accepted}, {"limited", limited}}};
}

bool EventAllowance::Take(std::size_t bytes) {
    constexpr auto EventCost = 2ms;
    constexpr auto ByteCost = std::chrono::nanoseconds(1s) / (64 << 10);
    constexpr auto Spendable = 9s;
    const Clock::time_point now = Clock::now();
    const Clock::time_point paid = std::max(paidUntil, now) + EventCost + ByteCost * static_cast<int>(bytes);
    if (paid > now + Spendable) return false;
    paidUntil = paid;
    return true;
}

std::string FloodEvent() { return wire::EncodeForServer(wire::RoomEvent{0, 7, std::string(60 << 10, 'f')}); }
