#include "sim/attack/spread_relay.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::size_t LargestPacket = 4096;
constexpr int SocketBufferBytes = 4 << 20;

sockaddr_in AddressOf(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

int OpenSocket(const std::string& host) {
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    setsockopt(opened, SOL_SOCKET, SO_RCVBUF, &SocketBufferBytes, sizeof SocketBufferBytes);
    setsockopt(opened, SOL_SOCKET, SO_SNDBUF, &SocketBufferBytes, sizeof SocketBufferBytes);
    sockaddr_in address = AddressOf(host, 0);
    if (bind(opened, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::perror("relay");
    return opened;
}

}  // namespace

std::string AddressSpread::Address(int index) const {
    // The networks are 127.1.0.x to 127.255.255.x, and the hosts in each from 1 to 254.
    constexpr int NetworksOfSecondByte = 256;
    index %= std::max(1, addresses);
    const int network = firstPrefix + index % prefixes;
    const int host = index / prefixes;
    return fmt::format("127.{}.{}.{}", 1 + network / NetworksOfSecondByte, network % NetworksOfSecondByte, 1 + host);
}

SpreadRelay::SpreadRelay(int serverPort, const AddressSpread& spread)
    : serverPort(serverPort), spread(spread), front(OpenSocket("127.0.0.1")) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(front, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        while (!stop) Pump();
    });
}

SpreadRelay::~SpreadRelay() {
    stop = true;
    thread.join();
    close(front);
    for (const auto& [socket, clientPort] : clients) close(socket);
}

void SpreadRelay::Pump() {
    std::vector<pollfd> sockets{{front, POLLIN, 0}};
    for (const auto& [socket, clientPort] : clients) sockets.push_back({socket, POLLIN, 0});
    poll(sockets.data(), sockets.size(), 1);
    for (const pollfd& polled : sockets) {
        if (polled.revents != 0) Drain(polled.fd);
    }
}

void SpreadRelay::Drain(int socket) {
    std::array<char, LargestPacket> buffer{};
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    for (ssize_t size; (size = recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                        &fromSize)) >= 0;) {
        const bool isFromClient = socket == front;
        sockaddr_in to = AddressOf("127.0.0.1", isFromClient ? serverPort : clients[socket]);
        sendto(isFromClient ? SocketFor(ntohs(from.sin_port)) : front, buffer.data(), static_cast<std::size_t>(size), 0,
               reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
}

int SpreadRelay::SocketFor(int clientPort) {
    if (const auto known = socketOfClient.find(clientPort); known != socketOfClient.end()) return known->second;
    const int opened = OpenSocket(spread.Address(static_cast<int>(socketOfClient.size())));
    clients[opened] = clientPort;
    socketOfClient[clientPort] = opened;
    return opened;
}
