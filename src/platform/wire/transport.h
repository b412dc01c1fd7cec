/// Reliable, ordered messages over UDP, between a server and its clients. One thread at a time.
///
/// A client first asks the server for a cookie bound to its address and brings it in its connection request, so the
/// server keeps nothing for a sender that cannot receive at the address it claims. A peer is given up only once nothing
/// at all has come from it for a while: retransmissions that back off under loss do not count as silence.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/wire/address.h"

namespace wire {

/// The datagrams that come before a connection, for a host that answers our clients without this class. A request is
/// `CookieRequestBytes` long and begins with `CookieRequestMark`; its answer is `CookieMark` and then the cookie, four
/// bytes in network order, which the client brings as the data of its connection request. Both marks begin with bytes
/// that ENet takes for a compressed packet, which neither side accepts. A request is larger than its answer, so that
/// nobody can use a server to send more to an address than they sent it.
inline constexpr std::array<char, 4> CookieRequestMark{'K', 'r', 'd', '?'};
inline constexpr std::array<char, 4> CookieMark{'K', 'r', 'd', '!'};
inline constexpr std::size_t CookieRequestBytes = 24;
inline constexpr std::size_t CookieAnswerBytes = CookieMark.size() + 4;
static_assert(CookieAnswerBytes < CookieRequestBytes);

/// Names a connection while it lasts; a later one may get the same number.
using PeerId = int;

/// What a listening transport grants its peers.
struct TransportLimits {
    int maxPeers = 1;
    /// Open and opening connections from one IP address.
    int maxPeersPerAddress = 16;
    /// Connections that one IP address may begin at once, and then each second.
    int attemptBurst = 32;
    double attemptsPerSecond = 4;
    /// Bytes queued for one peer and not yet acknowledged by it; beyond that it is dropped.
    std::size_t maxQueuedBytes = 4 << 20;
    /// Bytes queued for all peers together, a message sent to many counted once. Beyond that, the peer that is the
    /// furthest behind is dropped until the rest fits.
    std::size_t maxTotalQueuedBytes = 96 << 20;
};

class Transport {
public:
    using Stopwatch = std::chrono::steady_clock;
    struct Handlers {
        std::function<void(PeerId)> onConnected;
        std::function<void(PeerId, std::string_view)> onMessage;
        /// Also for a connection that never came about, and for one that was dropped here.
        std::function<void(PeerId)> onDisconnected;
    };

    /// Both are null when the socket cannot be opened or the name is unknown. Port 0 listens on any free one.
    static std::unique_ptr<Transport> Listen(const Address& address, const TransportLimits& limits);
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
    /// Queues one message for each of them, keeping a single copy of its bytes.
    void Send(std::span<const PeerId> peers, std::string_view bytes);
    void Flush();
    /// Disconnects once what is queued has arrived.
    void Close(PeerId peer);
    /// Disconnects at once; nothing more is heard of the peer but the notice at the end of the next Poll.
    void Drop(PeerId peer);

    int Port() const;
    int RoundTripMilliseconds(PeerId peer) const;
    /// When the first packet of the peer's connection arrived.
    Stopwatch::time_point FirstHeard(PeerId peer) const;
    /// When the last packet of any kind arrived from the peer.
    Stopwatch::time_point LastHeard(PeerId peer) const;
    /// The peer's IP address, as text.
    std::string AddressOf(PeerId peer) const;

private:
    struct Host;
    explicit Transport(std::unique_ptr<Host> host);
    std::unique_ptr<Host> host;
};

}  // namespace wire
