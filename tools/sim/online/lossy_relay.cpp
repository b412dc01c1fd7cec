/*
 * Forwards UDP datagrams between clients and one server port over loopback, dropping some and
 * holding the rest for a random time. Pump sends what is due, then polls the front socket and the
 * clients' sockets, and Drain queues what has arrived by due time, which is how packets overtake
 * each other. A client's port and its socket stay paired, so a reply from the server finds its
 * client by the socket it arrives on.
 */
#include "sim/online/lossy_relay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t LargestPacket = 4096;
/// A message between peers passes the relay twice, to the server and from it.
constexpr float LegsPerTrip = 2;

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

int OpenSocket() {
    // Must not block: Drain reads until a receive fails, and would hang after the last packet
    // otherwise.
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in address = Loopback(0);
    if (opened < 0 || bind(opened, Generic(address), sizeof address) != 0) {
        std::perror("relay");
        std::exit(EXIT_FAILURE);
    }
    return opened;
}

}  // namespace

LossyRelay::LossyRelay(int serverPort, const NetworkConditions& conditions, std::uint64_t seed)
    : serverPort(serverPort), conditions(conditions), random(seed), front(OpenSocket()) {}

LossyRelay::~LossyRelay() {
    close(front);
    for (const auto& [socket, port] : clients) close(socket);
}

int LossyRelay::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(front, Generic(address), &size);
    return ntohs(address.sin_port);
}

void LossyRelay::Pump() {
    // Ordered by due time, so the first packet that lies in the future ends the loop.
    for (; !inFlight.empty() && inFlight.begin()->first <= Clock::now(); inFlight.erase(inFlight.begin())) {
        const Packet& packet = inFlight.begin()->second;
        sockaddr_in to = Loopback(packet.toPort);
        sendto(packet.socket, packet.bytes.data(), packet.bytes.size(), 0, Generic(to), sizeof to);
    }
    // Built anew on each call, because Drain may open sockets for new clients.
    std::vector<pollfd> sockets{{front, POLLIN, 0}};
    for (const auto& [socket, port] : clients) sockets.push_back({socket, POLLIN, 0});
    poll(sockets.data(), sockets.size(), 1);
    for (const pollfd& polled : sockets) {
        if (polled.revents != 0) Drain(polled.fd);
    }
}

void LossyRelay::Drain(int socket) {
    std::array<char, LargestPacket> buffer;
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    for (ssize_t size; (size = recvfrom(socket, buffer.data(), buffer.size(), 0, Generic(from), &fromSize)) >= 0;) {
        // Drawn on each leg, so a loss of 10 lets about 81 of 100 packets through a whole trip.
        if (random.Range(0.0f, 100.0f) < conditions.loss) continue;
        const auto jitter = static_cast<float>(conditions.jitter);
        // With a delay of 100 and a jitter of 20, a leg takes 40 to 60 ms. A jitter above the
        // delay can give a negative time, and the packet is then due at once.
        const std::chrono::duration<float, std::milli> delay(
            (static_cast<float>(conditions.delay) + random.Range(-jitter, jitter)) / LegsPerTrip);
        std::string bytes(buffer.data(), static_cast<std::size_t>(size));
        // What reaches the front comes from a client and leaves for the server from that client's
        // socket. Anything else is a reply and leaves from the front, the address that the client
        // knows.
        inFlight.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay),
                         socket == front ? Packet{SocketFor(ntohs(from.sin_port)), serverPort, std::move(bytes)}
                                         : Packet{front, clients[socket], std::move(bytes)});
    }
}

int LossyRelay::SocketFor(int clientPort) {
    for (const auto& [socket, port] : clients) {
        if (port == clientPort) return socket;
    }
    return clients.emplace(OpenSocket(), clientPort).first->first;
}
