/// Lets many clients of this machine reach the server from loopback addresses of their own (127.0.0.2 and on), as
/// if from many machines: it passes their UDP packets on unchanged, each client through a socket of its own.
#pragma once

#include <atomic>
#include <map>
#include <thread>

class SpreadRelay {
public:
    /// `addresses` different ones, from 127.0.`block`.1 on. Passes packets on a thread of its own until destroyed.
    SpreadRelay(int serverPort, int addresses, int block);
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
    const int addresses;
    const int block;
    int front = -1;
    int port = 0;
    /// By socket towards the server, the client's port.
    std::map<int, int> clients;
    std::map<int, int> socketOfClient;
    std::atomic<bool> stop = false;
    std::thread thread;
};

/// A loopback address that is not 127.0.0.1: the `index`th of the block.
std::string SpreadAddress(int block, int index);
