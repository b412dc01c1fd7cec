#include "platform/wire/transport.h"

#include <enet/enet.h>

#include <utility>

#include "platform/wire/messages.h"

namespace wire {
namespace {

constexpr std::size_t ChannelCount = 1;
constexpr std::size_t MaxQueuedBytes = 8 * MaxMessageBytes;
/// What a queued message costs besides its own bytes.
constexpr std::size_t MessageOverhead = 128;
/// A silent peer is given up somewhere between these two.
constexpr enet_uint32 ShortestTimeoutMilliseconds = 6000;
constexpr enet_uint32 LongestTimeoutMilliseconds = 9000;
constexpr int SocketBufferBytes = 4 << 20;

std::optional<ENetAddress> Resolve(const Address& address) {
    static const bool isReady = enet_initialize() == 0;
    ENetAddress resolved{.port = static_cast<enet_uint16>(address.port)};
    if (!isReady || enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
    return resolved;
}

void OnPacketFreed(ENetPacket* packet) {
    *static_cast<std::size_t*>(packet->userData) -= packet->dataLength + MessageOverhead;
}

}  // namespace

struct Transport::Host {
    static std::unique_ptr<Host> Open(const ENetAddress* address, int maxPeers) {
        ENetHost* enet = enet_host_create(address, maxPeers, ChannelCount, 0, 0);
        if (!enet) return nullptr;
        enet->maximumPacketSize = MaxMessageBytes;
        enet->maximumWaitingData = 2 * MaxMessageBytes;
        enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
        return std::unique_ptr<Host>(new Host{std::vector<std::size_t>(maxPeers), {}, {enet, enet_host_destroy}});
    }

    ENetPeer* Peer(PeerId peer) const { return &enet->peers[peer]; }

    void Handle(const ENetEvent& event, const Handlers& handlers) {
        const auto peer = static_cast<PeerId>(event.peer - enet->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            enet_peer_timeout(event.peer, 0, ShortestTimeoutMilliseconds, LongestTimeoutMilliseconds);
            handlers.onConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            handlers.onMessage(peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        } else {
            handlers.onDisconnected(peer);
        }
    }

    void ReportDropped(const Handlers& handlers) {
        while (!dropped.empty()) {
            for (const PeerId peer : std::exchange(dropped, {})) handlers.onDisconnected(peer);
        }
    }

    /// By peer. Packets point into it, so it outlives the host.
    std::vector<std::size_t> queuedBytes;
    std::vector<PeerId> dropped;
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> enet;
};

Transport::Transport(std::unique_ptr<Host> opened) : host(std::move(opened)) {}

std::unique_ptr<Transport> Transport::Listen(const Address& address, int maxPeers) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    std::unique_ptr<Host> host = resolved ? Host::Open(&*resolved, maxPeers) : nullptr;
    return std::unique_ptr<Transport>(host ? new Transport(std::move(host)) : nullptr);
}

std::unique_ptr<Transport> Transport::Connect(const Address& address) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    std::unique_ptr<Host> host = resolved ? Host::Open(nullptr, 1) : nullptr;
    if (!host || !enet_host_connect(host->enet.get(), &*resolved, ChannelCount, 0)) return nullptr;
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

Transport::~Transport() {
    for (std::size_t peer = 0; peer < host->enet->peerCount; ++peer)
        enet_peer_disconnect_now(&host->enet->peers[peer], 0);
}

void Transport::Poll(const Handlers& handlers, int waitMilliseconds) {
    // Before the socket is read, since that may give a dropped peer's number to a new one.
    host->ReportDropped(handlers);
    ENetEvent event;
    int found = enet_host_service(host->enet.get(), &event, waitMilliseconds);
    for (; found > 0; found = enet_host_check_events(host->enet.get(), &event)) host->Handle(event, handlers);
    host->ReportDropped(handlers);
}

void Transport::Send(PeerId peer, std::string_view bytes) {
    if (host->Peer(peer)->state != ENET_PEER_STATE_CONNECTED) return;
    std::size_t& queued = host->queuedBytes[peer];
    if (queued > MaxQueuedBytes) return Drop(peer);

    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    queued += bytes.size() + MessageOverhead;
    packet->userData = &queued;
    packet->freeCallback = OnPacketFreed;
    if (enet_peer_send(host->Peer(peer), 0, packet) == 0) return;
    // Going on would leave a hole in the peer's messages.
    enet_packet_destroy(packet);
    Drop(peer);
}

void Transport::Flush() { enet_host_flush(host->enet.get()); }

void Transport::Close(PeerId peer) { enet_peer_disconnect_later(host->Peer(peer), 0); }

void Transport::Drop(PeerId peer) {
    if (host->Peer(peer)->state == ENET_PEER_STATE_DISCONNECTED) return;
    enet_peer_disconnect_now(host->Peer(peer), 0);
    host->dropped.push_back(peer);
}

int Transport::Port() const { return host->enet->address.port; }

int Transport::RoundTripMilliseconds(PeerId peer) const { return static_cast<int>(host->Peer(peer)->roundTripTime); }

}  // namespace wire
