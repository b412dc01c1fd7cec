/// Lets many clients of this machine reach the server from loopback addresses of their own (none of them 127.0.0.x), as
/// if from many machines: it passes their UDP packets on unchanged, each client through a socket of its own.
#pragma once

#include <atomic>
#include <map>
#include <thread>

#include "sim/attack/attacks.h"

class SpreadRelay {
public:
    /// From the addresses of the spread, in turn. Passes packets on a thread of its own until destroyed.
    SpreadRelay(int serverPort, const AddressSpread& spread);
    ~SpreadRelay();
    SpreadRelay(const SpreadRelay&) = delete;
    SpreadRelay& operator=(const SpreadRelay&) = delete;

    /// Where the clients connect.
    int Port() const { return port; }

private:
    void Pump();
    void Drain(int socket);
    int SocketFor(int clientPort);

    const int serverPort;
    const AddressSpread spread;
    int front = -1;
    int port = 0;
    /// By socket towards the server, the client's port.
    std::map<int, int> clients;
    std::map<int, int> socketOfClient;
    std::atomic<bool> stop = false;
    std::thread thread;
};
