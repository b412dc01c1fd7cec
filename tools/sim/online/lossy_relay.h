/// A bad network on the loopback interface: it passes UDP packets between clients and a server late, out of order or
/// not at all.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math/random.h"

struct NetworkConditions {
    /// Milliseconds from one peer to another, and by how much that varies either way.
    int delay = 0;
    int jitter = 0;
    /// Percent of the packets on each leg.
    float loss = 0;
};

class LossyRelay {
public:
    /// Listens on a free port. Ends the process when it cannot.
    LossyRelay(int serverPort, const NetworkConditions& conditions, std::uint64_t seed);
    ~LossyRelay();
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    int Port() const;
    /// Passes on what is due, and waits a millisecond for more.
    void Pump();

private:
    using Clock = std::chrono::steady_clock;
    struct Packet {
        int socket;
        int toPort;
        std::string bytes;
    };

    /// Reads what has arrived on the socket.
    void Drain(int socket);
    int SocketFor(int clientPort);

    const int serverPort;
    const NetworkConditions conditions;
    Random random;
    const int front;
    /// The server sees each client at a socket of its own. By socket, the client's port.
    std::map<int, int> clients;
    std::multimap<Clock::time_point, Packet> inFlight;
};
