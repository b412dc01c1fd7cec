/// A client's connection to the server. A thread of its own keeps it alive while nobody reads or writes.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/wire/messages.h"
#include "platform/wire/transport.h"

namespace wire {

class ServerLink {
public:
    enum class Status {
        Connecting,
        Open,
        /// The server never answered.
        Unreachable,
        Lost,
        /// The server sent what cannot be read, or more than can be kept.
        Broken,
    };

    explicit ServerLink(const Address& address);
    /// Gives what was sent a moment to arrive.
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    /// An ended link counts as open until its last message is taken.
    Status CurrentStatus() const;
    bool HasEnded() const { return CurrentStatus() > Status::Open; }
    int RoundTripMilliseconds() const;

    /// Reads the socket now, rather than when the thread next does.
    void Poll();
    std::optional<ServerMessage> Take();
    /// Messages wait for a Flush that finds the link open.
    void Send(const ClientMessage& message) { outbox.push_back(EncodeForServer(message)); }
    void Flush();

private:
    void KeepAlive(const std::stop_token& stop, const Address& address);
    void Service(int waitMilliseconds);

    std::vector<std::string> outbox;
    /// Guards the four below it.
    mutable std::mutex mutex;
    std::unique_ptr<Transport> transport;
    Status status = Status::Connecting;
    std::deque<std::string> inbox;
    std::size_t inboxBytes = 0;
    std::jthread thread;
};

}  // namespace wire
