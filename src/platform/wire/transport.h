/// Reliable, ordered messages over UDP, between a server and its clients. One thread at a time.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/wire/address.h"

namespace wire {

/// Names a connection while it lasts; a later one may get the same number.
using PeerId = int;

class Transport {
public:
    struct Handlers {
        std::function<void(PeerId)> onConnected;
        std::function<void(PeerId, std::string_view)> onMessage;
        /// Also for a connection that never came about, and for one that was dropped here.
        std::function<void(PeerId)> onDisconnected;
    };

    /// Both are null when the socket cannot be opened or the name is unknown. Port 0 listens on any free one.
    static std::unique_ptr<Transport> Listen(const Address& address, int maxPeers);
    /// The server is peer 0.
    static std::unique_ptr<Transport> Connect(const Address& address);
    /// Tells every peer, without waiting for an answer.
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    /// Waits that long for traffic, then handles all that has arrived.
    void Poll(const Handlers& handlers, int waitMilliseconds = 0);
    /// Queues a message. A peer that has too much waiting for it is dropped.
    void Send(PeerId peer, std::string_view bytes);
    void Flush();
    /// Disconnects once what is queued has arrived.
    void Close(PeerId peer);
    /// Disconnects at once; nothing more is heard of the peer but the notice at the end of the next Poll.
    void Drop(PeerId peer);

    int Port() const;
    int RoundTripMilliseconds(PeerId peer) const;

private:
    struct Host;
    explicit Transport(std::unique_ptr<Host> host);
    std::unique_ptr<Host> host;
};

}  // namespace wire
