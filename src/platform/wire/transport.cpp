#include "platform/wire/transport.h"

#include <enet/enet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/base/log.h"
#include "platform/wire/messages.h"
#include "platform/wire/secrets.h"

namespace wire {
namespace {

using namespace std::chrono_literals;
using Stopwatch = Transport::Stopwatch;

constexpr std::size_t ChannelCount = 1;
/// What a queued copy of a message costs besides its bytes: the packet, its command and our record of it.
constexpr std::size_t CopyOverhead = 160;
constexpr int SocketBufferBytes = 4 << 20;
/// ENet walks all of a peer's queued packets each time it sends, so it is handed a peer's messages only while less than
/// this of them is unacknowledged, twice what it keeps in flight; the rest wait with us.
constexpr std::size_t HandedBytes = 128 << 10;

/// A peer from which nothing at all has arrived for this long is given up. It pings every half second when it has
/// nothing else to say.
constexpr auto SilenceLimit = 10s;
/// ENet's own limit, for acknowledgements alone; the silence limit above comes first.
constexpr enet_uint32 AcknowledgementLimitMilliseconds = 60'000;
/// Retransmissions back off to at most this many round trips, so that a lost packet on a lossy link holds up the
/// messages behind it for a bounded time.
constexpr enet_uint32 RetransmissionRoundTrips = 2;
constexpr enet_uint32 ShortestRetransmissionMilliseconds = 100;
constexpr enet_uint32 LongestRetransmissionMilliseconds = 1500;
/// Only for a peer heard from this recently: one that has gone quiet, or never reads, is left to back off, so that
/// resending to it costs little.
constexpr auto BoundedRetransmissionSilence = 1s;
/// Before the first round trip is known.
constexpr enet_uint32 LongestHandshakeRetransmissionMilliseconds = 500;
/// From the first packet of a connection to its end of the handshake.
constexpr auto HandshakeLimit = 5s;

/// A cookie is good for one or two of these.
constexpr auto CookiePeriod = 10s;
constexpr auto RequestInterval = 200ms;
/// Addresses of which the attempts are counted; beyond that the longest quiet ones are forgotten.
constexpr std::size_t MostCountedAddresses = 4096;

std::optional<ENetAddress> Resolve(const Address& address) {
    static const bool isReady = enet_initialize() == 0;
    ENetAddress resolved{.port = static_cast<enet_uint16>(address.port)};
    if (!isReady || enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
    return resolved;
}

bool StartsWith(std::span<const enet_uint8> bytes, const std::array<char, 4>& mark) {
    return bytes.size() >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

enet_uint32 ReadBigEndian32(const enet_uint8* bytes) {
    return static_cast<enet_uint32>(bytes[0]) << 24 | static_cast<enet_uint32>(bytes[1]) << 16 |
           static_cast<enet_uint32>(bytes[2]) << 8 | bytes[3];
}

/// Bytes that many peers share while each has a packet of its own.
struct SharedBytes {
    std::string bytes;
    int copies = 0;
};

bool IsConnecting(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

}  // namespace

struct Transport::Host {
    struct Copy {
        Host* host;
        PeerId peer;
        SharedBytes* shared;
        bool isHanded = false;
    };
    struct Attempts {
        double allowance = 0;
        Stopwatch::time_point counted;
    };
    struct PeerRecord {
        std::size_t queuedBytes = 0;
        /// Of the messages that ENet has.
        std::size_t handedBytes = 0;
        /// Those that ENet has not been given yet, in order.
        std::deque<ENetPacket*> held;
        Stopwatch::time_point firstHeard;
        Stopwatch::time_point lastHeard;
        /// Of the connection that the times above belong to; another one in the same slot starts again.
        enet_uint32 connectId = 0;
        bool isKnown = false;
    };

    static std::unique_ptr<Host> Open(const ENetAddress* address, const TransportLimits& limits) {
        ENetHost* enet = enet_host_create(address, limits.maxPeers, ChannelCount, 0, 0);
        if (!enet) return nullptr;
        enet->maximumPacketSize = MaxMessageBytes;
        // Enough for one whole message on its way in, besides the small ones.
        enet->maximumWaitingData = MaxMessageBytes + (64 << 10);
        enet->duplicatePeers = limits.maxPeersPerAddress;
        enet->intercept = address ? InterceptAtServer : InterceptAtClient;
        enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
        auto host = std::unique_ptr<Host>(new Host(limits, enet, address != nullptr));
        const std::lock_guard lock(OwnersGuard());
        Owners()[enet] = host.get();
        return host;
    }

    Host(const TransportLimits& given, ENetHost* opened, bool listens)
        : limits(given),
          isServer(listens),
          peers(given.maxPeers),
          cookieKey(listens ? RandomHex(32) : ""),
          enet(opened, enet_host_destroy) {}
    ~Host() {
        for (PeerId peer = 0; peer < PeerCount(); ++peer) ReleaseHeld(peer);
        const std::lock_guard lock(OwnersGuard());
        Owners().erase(enet.get());
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// ENet's callback has no room for a pointer of ours.
    static std::unordered_map<const ENetHost*, Host*>& Owners() {
        static std::unordered_map<const ENetHost*, Host*> owners;
        return owners;
    }
    static std::mutex& OwnersGuard() {
        static std::mutex guard;
        return guard;
    }
    static Host& OwnerOf(const ENetHost* enet) {
        const std::lock_guard lock(OwnersGuard());
        return *Owners().at(enet);
    }

    ENetPeer* Peer(PeerId peer) const { return &enet->peers[peer]; }
    PeerId IdOf(const ENetPeer* peer) const { return static_cast<PeerId>(peer - enet->peers); }

    // Connecting ------------------------------------------------------------------------------------------------------

    enet_uint32 CookieFor(const ENetAddress& address, std::int64_t period) const {
        const std::string text = fmt::format("{}:{}:{}", address.host, address.port, period);
        return static_cast<enet_uint32>(std::stoul(KeyedDigest(cookieKey, text).substr(0, 8), nullptr, 16));
    }

    static std::int64_t CookiePeriodNow() {
        return std::chrono::duration_cast<std::chrono::seconds>(Stopwatch::now().time_since_epoch()) / CookiePeriod;
    }

    static int InterceptAtServer(ENetHost* enet, ENetEvent* /*event*/) {
        Host& host = OwnerOf(enet);
        const std::span<const enet_uint8> bytes(enet->receivedData, enet->receivedDataLength);
        if (StartsWith(bytes, CookieRequestMark)) {
            if (bytes.size() == CookieRequestBytes) host.AnswerRequest();
            return 1;
        }
        const int peerBits = bytes.size() >= 2 ? (bytes[0] << 8 | bytes[1]) : 0;
        if ((peerBits & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
            host.NoteHeard(peerBits & ENET_PROTOCOL_MAXIMUM_PEER_ID);
            return 0;
        }
        // The peer number of a sender who has none yet: it may only ask to connect.
        return host.IsWelcomeRequest(bytes, peerBits) ? 0 : 1;
    }

    void AnswerRequest() {
        std::array<enet_uint8, CookieAnswerBytes> answer{};
        std::memcpy(answer.data(), CookieMark.data(), CookieMark.size());
        const enet_uint32 cookie = ENET_HOST_TO_NET_32(CookieFor(enet->receivedAddress, CookiePeriodNow()));
        std::memcpy(answer.data() + CookieMark.size(), &cookie, sizeof cookie);
        const ENetBuffer buffer{.data = answer.data(), .dataLength = answer.size()};
        enet_socket_send(enet->socket, &enet->receivedAddress, &buffer, 1);
    }

    /// A lone connection request that brings a fresh cookie for its address, from an address that has room left.
    bool IsWelcomeRequest(std::span<const enet_uint8> bytes, int peerBits) {
        const std::size_t headerSize =
            (peerBits & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
        if ((peerBits & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) ||
            bytes.size() != headerSize + sizeof(ENetProtocolConnect))
            return false;
        const enet_uint8* command = bytes.data() + headerSize;
        if ((command[0] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return false;
        const enet_uint32 connectId = ReadBigEndian32(command + offsetof(ENetProtocolConnect, connectID));
        const enet_uint32 cookie = ReadBigEndian32(command + offsetof(ENetProtocolConnect, data));
        const ENetAddress& from = enet->receivedAddress;
        const std::int64_t period = CookiePeriodNow();
        if (cookie != CookieFor(from, period) && cookie != CookieFor(from, period - 1)) return false;
        int fromThere = 0;
        for (std::size_t i = 0; i < enet->peerCount; ++i) {
            const ENetPeer& peer = enet->peers[i];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.address.host != from.host) continue;
            // A repeated request of a connection under way costs nothing more.
            if (peer.address.port == from.port && peer.connectID == ENET_NET_TO_HOST_32(connectId)) return true;
            ++fromThere;
        }
        return fromThere < limits.maxPeersPerAddress && CountAttempt(from.host);
    }

    bool CountAttempt(enet_uint32 address) {
        const Stopwatch::time_point now = Stopwatch::now();
        if (attempts.size() >= MostCountedAddresses && !attempts.contains(address)) ForgetQuietAddresses(now);
        Attempts& counted = attempts.try_emplace(address, Attempts{double(limits.attemptBurst), now}).first->second;
        const std::chrono::duration<double> passed = now - counted.counted;
        counted.allowance =
            std::min(double(limits.attemptBurst), counted.allowance + passed.count() * limits.attemptsPerSecond);
        counted.counted = now;
        if (counted.allowance < 1) return false;
        counted.allowance -= 1;
        return true;
    }

    /// Those whose allowance is whole again are like new; when all are still counting, the oldest goes.
    void ForgetQuietAddresses(Stopwatch::time_point now) {
        const auto refill = std::chrono::duration<double>(limits.attemptBurst / limits.attemptsPerSecond);
        std::erase_if(attempts, [&](const auto& entry) { return now - entry.second.counted > refill; });
        if (attempts.size() < MostCountedAddresses) return;
        attempts.erase(std::min_element(attempts.begin(), attempts.end(), [](const auto& a, const auto& b) {
            return a.second.counted < b.second.counted;
        }));
    }

    static int InterceptAtClient(ENetHost* enet, ENetEvent* /*event*/) {
        Host& host = OwnerOf(enet);
        const std::span<const enet_uint8> bytes(enet->receivedData, enet->receivedDataLength);
        if (!StartsWith(bytes, CookieMark)) {
            host.NoteHeard(0);
            return 0;
        }
        const bool isFromServer =
            enet->receivedAddress.host == host.server.host && enet->receivedAddress.port == host.server.port;
        if (bytes.size() == CookieAnswerBytes && isFromServer && !host.cookie) {
            host.cookie = ReadBigEndian32(bytes.data() + CookieMark.size());
        }
        return 1;
    }

    /// The client's side of the cookie exchange, until it can ask to connect.
    void Challenge() {
        if (isServer || isConnectRequested) return;
        if (cookie) {
            isConnectRequested = true;
            // When that fails the connection never comes about, which the caller's deadline tells.
            enet_host_connect(enet.get(), &server, ChannelCount, *cookie);
            return;
        }
        const Stopwatch::time_point now = Stopwatch::now();
        if (now < nextRequest) return;
        nextRequest = now + RequestInterval;
        std::array<enet_uint8, CookieRequestBytes> request{};
        std::memcpy(request.data(), CookieRequestMark.data(), CookieRequestMark.size());
        const ENetBuffer buffer{.data = request.data(), .dataLength = request.size()};
        enet_socket_send(enet->socket, &server, &buffer, 1);
    }

    // Keeping track of peers ------------------------------------------------------------------------------------------

    /// For a packet that names that peer; ENet checks the rest.
    void NoteHeard(int peer) {
        if (peer >= PeerCount()) return;
        const ENetPeer& enetPeer = enet->peers[peer];
        if (enetPeer.state == ENET_PEER_STATE_DISCONNECTED || enetPeer.address.host != enet->receivedAddress.host ||
            enetPeer.address.port != enet->receivedAddress.port)
            return;
        peers[peer].lastHeard = Stopwatch::now();
    }

    int PeerCount() const { return static_cast<int>(peers.size()); }

    /// A connection in that slot that was not there before.
    void Know(PeerId id, Stopwatch::time_point now) {
        PeerRecord& record = peers[id];
        if (record.isKnown && record.connectId == Peer(id)->connectID) return;
        record.isKnown = true;
        record.connectId = Peer(id)->connectID;
        record.firstHeard = record.lastHeard = now;
    }

    /// Starts the clocks of new connections, and ends those that are silent or never finish their handshake.
    void Watch(const Handlers& handlers) {
        const Stopwatch::time_point now = Stopwatch::now();
        for (PeerId id = 0; id < PeerCount(); ++id) {
            ENetPeer& peer = *Peer(id);
            PeerRecord& record = peers[id];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
            Know(id, now);
            // A client has its own deadline for connecting.
            if (isServer && IsConnecting(peer) && now - record.firstHeard > HandshakeLimit) {
                enet_peer_reset(&peer);
                record.isKnown = false;
            } else if (peer.state == ENET_PEER_STATE_CONNECTED && now - record.lastHeard > SilenceLimit) {
                Drop(id);
            }
        }
        ReportDropped(handlers);
    }

    /// ENet doubles the wait before each retransmission without end; this keeps it near the round trip while the peer
    /// is heard from.
    void BoundRetransmissions() {
        const Stopwatch::time_point now = Stopwatch::now();
        for (std::size_t i = 0; i < enet->peerCount; ++i) {
            ENetPeer& peer = enet->peers[i];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED || enet_list_empty(&peer.sentReliableCommands)) continue;
            const PeerRecord& record = peers[i];
            if (record.isKnown && now - record.lastHeard > BoundedRetransmissionSilence) continue;
            const enet_uint32 longest =
                peer.state != ENET_PEER_STATE_CONNECTED
                    ? LongestHandshakeRetransmissionMilliseconds
                    : std::clamp(RetransmissionRoundTrips * (peer.roundTripTime + 4 * peer.roundTripTimeVariance),
                                 ShortestRetransmissionMilliseconds, LongestRetransmissionMilliseconds);
            for (ENetListIterator command = enet_list_begin(&peer.sentReliableCommands);
                 command != enet_list_end(&peer.sentReliableCommands); command = enet_list_next(command)) {
                auto& outgoing = *reinterpret_cast<ENetOutgoingCommand*>(command);
                outgoing.roundTripTimeout = std::min(outgoing.roundTripTimeout, longest);
            }
        }
    }

    void Handle(const ENetEvent& event, const Handlers& handlers) {
        const PeerId peer = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Know(peer, Stopwatch::now());
            enet_peer_timeout(event.peer, AcknowledgementLimitMilliseconds, AcknowledgementLimitMilliseconds,
                              AcknowledgementLimitMilliseconds);
            // ENet narrows the window of packets in flight when the round trip varies; under jitter that starves a
            // link that has bandwidth to spare, and the game sends little.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
            handlers.onConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            handlers.onMessage(peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        } else {
            peers[peer].isKnown = false;
            ReleaseHeld(peer);
            handlers.onDisconnected(peer);
        }
    }

    void ReportDropped(const Handlers& handlers) {
        while (!dropped.empty()) {
            for (const PeerId peer : std::exchange(dropped, {})) handlers.onDisconnected(peer);
        }
    }

    // Sending ---------------------------------------------------------------------------------------------------------

    void Send(std::span<const PeerId> to, std::string_view bytes) {
        const std::size_t size = bytes.size() + CopyOverhead;
        // Held until the end, since dropping a peer here may free the copies made so far.
        auto* shared = new SharedBytes{std::string(bytes), 1};
        totalQueuedBytes += bytes.size();
        for (const PeerId peer : to) {
            if (Peer(peer)->state != ENET_PEER_STATE_CONNECTED) continue;
            if (peers[peer].queuedBytes + size > limits.maxQueuedBytes) {
                Drop(peer);
                continue;
            }
            MakeRoom(size);
            if (Peer(peer)->state != ENET_PEER_STATE_CONNECTED) continue;
            ENetPacket* packet = enet_packet_create(shared->bytes.data(), shared->bytes.size(),
                                                    ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_NO_ALLOCATE);
            if (!packet) {
                Drop(peer);
                continue;
            }
            ++shared->copies;
            peers[peer].queuedBytes += size;
            totalQueuedBytes += CopyOverhead;
            packet->userData = new Copy{this, peer, shared};
            packet->freeCallback = OnPacketFreed;
            peers[peer].held.push_back(packet);
            HandOver(peer);
        }
        if (--shared->copies == 0) Release(shared);
    }

    /// Gives ENet what it has room for of the peer's held messages, or all of them; a message larger than the room
    /// goes alone.
    void HandOver(PeerId peer, std::size_t room = HandedBytes) {
        PeerRecord& record = peers[peer];
        while (!record.held.empty() && record.handedBytes < room) {
            ENetPacket* packet = record.held.front();
            record.held.pop_front();
            static_cast<Copy*>(packet->userData)->isHanded = true;
            record.handedBytes += packet->dataLength;
            // Going on after a failure would leave a hole in the peer's messages.
            if (enet_peer_send(Peer(peer), 0, packet) != 0) {
                enet_packet_destroy(packet);
                Drop(peer);
                return;
            }
        }
    }

    void HandOverAll() {
        for (PeerId peer = 0; peer < PeerCount(); ++peer) {
            if (!peers[peer].held.empty() && Peer(peer)->state == ENET_PEER_STATE_CONNECTED) HandOver(peer);
        }
    }

    void ReleaseHeld(PeerId peer) {
        for (ENetPacket* packet : std::exchange(peers[peer].held, {})) enet_packet_destroy(packet);
    }

    /// Drops the peers that are the furthest behind until a copy of that size fits in the total.
    void MakeRoom(std::size_t size) {
        while (totalQueuedBytes + size > limits.maxTotalQueuedBytes) {
            const auto furthest = std::max_element(
                peers.begin(), peers.end(), [](const auto& a, const auto& b) { return a.queuedBytes < b.queuedBytes; });
            if (furthest->queuedBytes == 0) return;
            const PeerId peer = static_cast<PeerId>(furthest - peers.begin());
            // Its packets go at once, which lowers the total.
            Drop(peer);
        }
    }

    static void OnPacketFreed(ENetPacket* packet) {
        const auto* copy = static_cast<Copy*>(packet->userData);
        Host& host = *copy->host;
        PeerRecord& record = host.peers[copy->peer];
        record.queuedBytes -= packet->dataLength + CopyOverhead;
        if (copy->isHanded) record.handedBytes -= packet->dataLength;
        host.totalQueuedBytes -= CopyOverhead;
        if (--copy->shared->copies == 0) host.Release(copy->shared);
        delete copy;
    }

    void Release(SharedBytes* shared) {
        totalQueuedBytes -= shared->bytes.size();
        delete shared;
    }

    void Drop(PeerId peer) {
        if (Peer(peer)->state == ENET_PEER_STATE_DISCONNECTED) return;
        enet_peer_disconnect_now(Peer(peer), 0);
        ReleaseHeld(peer);
        peers[peer].isKnown = false;
        dropped.push_back(peer);
    }

    const TransportLimits limits;
    const bool isServer;
    /// By peer.
    std::vector<PeerRecord> peers;
    std::size_t totalQueuedBytes = 0;
    std::vector<PeerId> dropped;
    /// At a server.
    const std::string cookieKey;
    std::unordered_map<enet_uint32, Attempts> attempts;
    /// At a client.
    ENetAddress server{};
    std::optional<enet_uint32> cookie;
    bool isConnectRequested = false;
    Stopwatch::time_point nextRequest;
    /// Last, since destroying it frees the packets, whose callbacks use the fields above.
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> enet;
};

Transport::Transport(std::unique_ptr<Host> opened) : host(std::move(opened)) {}

std::unique_ptr<Transport> Transport::Listen(const Address& address, const TransportLimits& limits) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    std::unique_ptr<Host> host = resolved ? Host::Open(&*resolved, limits) : nullptr;
    return std::unique_ptr<Transport>(host ? new Transport(std::move(host)) : nullptr);
}

std::unique_ptr<Transport> Transport::Connect(const Address& address) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    std::unique_ptr<Host> host = resolved ? Host::Open(nullptr, {}) : nullptr;
    if (!host) return nullptr;
    host->server = *resolved;
    host->Challenge();
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

Transport::~Transport() {
    for (std::size_t peer = 0; peer < host->enet->peerCount; ++peer)
        enet_peer_disconnect_now(&host->enet->peers[peer], 0);
}

void Transport::Poll(const Handlers& handlers, int waitMilliseconds) {
    // Before the socket is read, since that may give a dropped peer's number to a new one.
    host->ReportDropped(handlers);
    host->BoundRetransmissions();
    host->HandOverAll();
    ENetEvent event;
    int found = enet_host_service(host->enet.get(), &event, waitMilliseconds);
    for (; found > 0; found = enet_host_check_events(host->enet.get(), &event)) host->Handle(event, handlers);
    host->Challenge();
    host->Watch(handlers);
}

void Transport::Send(PeerId peer, std::string_view bytes) { host->Send(std::span(&peer, 1), bytes); }

void Transport::Send(std::span<const PeerId> peers, std::string_view bytes) { host->Send(peers, bytes); }

void Transport::Flush() {
    host->HandOverAll();
    enet_host_flush(host->enet.get());
}

void Transport::Close(PeerId peer) {
    // ENet disconnects once what it has is sent.
    if (host->Peer(peer)->state == ENET_PEER_STATE_CONNECTED) host->HandOver(peer, SIZE_MAX);
    enet_peer_disconnect_later(host->Peer(peer), 0);
}

void Transport::Drop(PeerId peer) { host->Drop(peer); }

int Transport::Port() const { return host->enet->address.port; }

int Transport::RoundTripMilliseconds(PeerId peer) const { return static_cast<int>(host->Peer(peer)->roundTripTime); }

Transport::Stopwatch::time_point Transport::FirstHeard(PeerId peer) const { return host->peers[peer].firstHeard; }

Transport::Stopwatch::time_point Transport::LastHeard(PeerId peer) const { return host->peers[peer].lastHeard; }

std::string Transport::AddressOf(PeerId peer) const {
    std::array<char, INET_ADDRSTRLEN> text{};
    if (enet_address_get_host_ip(&host->Peer(peer)->address, text.data(), text.size()) != 0) return {};
    return text.data();
}

}  // namespace wire
