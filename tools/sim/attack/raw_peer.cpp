#include "sim/attack/raw_peer.h"

#include <arpa/inet.h>

#include <cstring>
#include <span>
#include <thread>

#include "platform/wire/transport.h"

namespace {

using namespace std::chrono_literals;
constexpr auto CookieWait = 200ms;
constexpr int CookieTries = 10;

std::string Bytes(const void* data, std::size_t size) { return {static_cast<const char*>(data), size}; }

std::optional<std::uint32_t> FetchCookie(ENetSocket socket, const ENetAddress& server) {
    std::array<char, wire::CookieRequestBytes> request{};
    std::memcpy(request.data(), wire::CookieRequestMark.data(), wire::CookieRequestMark.size());
    for (int tries = 0; tries < CookieTries; ++tries) {
        ENetBuffer buffer{.data = request.data(), .dataLength = request.size()};
        enet_socket_send(socket, &server, &buffer, 1);
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        if (enet_socket_wait(socket, &condition, CookieWait.count()) != 0 || !(condition & ENET_SOCKET_WAIT_RECEIVE))
            continue;
        std::array<enet_uint8, 64> answer{};
        ENetAddress from{};
        ENetBuffer into{.data = answer.data(), .dataLength = answer.size()};
        const int size = enet_socket_receive(socket, &from, &into, 1);
        if (size == static_cast<int>(wire::CookieAnswerBytes) &&
            std::memcmp(answer.data(), wire::CookieMark.data(), wire::CookieMark.size()) == 0) {
            std::uint32_t cookie = 0;
            std::memcpy(&cookie, answer.data() + wire::CookieMark.size(), sizeof cookie);
            return ntohl(cookie);
        }
    }
    return std::nullopt;
}

/// Whether a datagram from the server, which always carries the time it was sent, holds a hang-up.
bool HasDisconnect(std::span<const enet_uint8> datagram) {
    for (std::size_t at = sizeof(ENetProtocolHeader); at + sizeof(ENetProtocolCommandHeader) <= datagram.size();) {
        const auto* command = reinterpret_cast<const ENetProtocol*>(datagram.data() + at);
        switch (command->header.command & ENET_PROTOCOL_COMMAND_MASK) {
            case ENET_PROTOCOL_COMMAND_DISCONNECT: return true;
            case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: at += sizeof(ENetProtocolAcknowledge); break;
            case ENET_PROTOCOL_COMMAND_PING: at += sizeof(ENetProtocolPing); break;
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                at += sizeof(ENetProtocolSendReliable) + ntohs(command->sendReliable.dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
                at += sizeof(ENetProtocolSendFragment) + ntohs(command->sendFragment.dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT: at += sizeof(ENetProtocolBandwidthLimit); break;
            case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE: at += sizeof(ENetProtocolThrottleConfigure); break;
            default: return false;
        }
    }
    return false;
}

}  // namespace

std::optional<std::uint32_t> FetchCookie(int socket, int port) {
    ENetAddress server{.port = static_cast<enet_uint16>(port)};
    enet_address_set_host_ip(&server, "127.0.0.1");
    return FetchCookie(static_cast<ENetSocket>(socket), server);
}

RawPeer::RawPeer(int port, const std::string& from) {
    static const bool isReady = enet_initialize() == 0;
    ENetAddress local{.port = 0};
    enet_address_set_host_ip(&local, from.c_str());
    enet_address_set_host_ip(&server, "127.0.0.1");
    server.port = static_cast<enet_uint16>(port);
    host = isReady ? enet_host_create(&local, 1, 1, 0, 0) : nullptr;
    if (!host) return;
    if (const std::optional<std::uint32_t> cookie = FetchCookie(host->socket, server))
        peer = enet_host_connect(host, &server, 1, *cookie);
}

RawPeer::~RawPeer() {
    if (host) enet_host_destroy(host);
}

bool RawPeer::AwaitConnection(Clock::time_point deadline) {
    while (peer && !IsConnected() && peer->state != ENET_PEER_STATE_DISCONNECTED && Clock::now() < deadline) {
        ENetEvent event;
        if (enet_host_service(host, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
    }
    // The acknowledgement that ends the handshake at the server.
    if (IsConnected()) enet_host_flush(host);
    return IsConnected();
}

void RawPeer::Send(const wire::ClientMessage& message) {
    if (!IsConnected()) return;
    const std::string bytes = wire::EncodeForServer(message);
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host);
}

std::optional<wire::ServerMessage> RawPeer::Receive() {
    ENetEvent event;
    if (enet_host_service(host, &event, 1) <= 0 || event.type != ENET_EVENT_TYPE_RECEIVE) return std::nullopt;
    std::optional<wire::ServerMessage> message =
        wire::DecodeFromServer({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
    enet_packet_destroy(event.packet);
    return message;
}

void RawPeer::Service() {
    if (!host) return;
    ENetEvent event;
    for (int found = enet_host_service(host, &event, 0); found > 0; found = enet_host_check_events(host, &event)) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
}

void RawPeer::Ignore() {
    if (!host) return;
    std::array<enet_uint8, ENET_PROTOCOL_MAXIMUM_MTU> bytes{};
    ENetAddress from{};
    ENetBuffer into{.data = bytes.data(), .dataLength = bytes.size()};
    for (int size; (size = enet_socket_receive(host->socket, &from, &into, 1)) > 0;)
        isToldToGo |= HasDisconnect(std::span(bytes.data(), static_cast<std::size_t>(size)));
}

std::string RawPeer::Header() const {
    const int session = peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT;
    const ENetProtocolHeader header{
        .peerID = htons(static_cast<enet_uint16>(peer->outgoingPeerID | session | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)),
        .sentTime = htons(static_cast<enet_uint16>(enet_time_get()))};
    return Bytes(&header, sizeof header);
}

void RawPeer::SendCommands(const std::string& commands) {
    if (!peer) return;
    const std::string datagram = Header() + commands;
    const ENetBuffer buffer{.data = const_cast<char*>(datagram.data()), .dataLength = datagram.size()};
    enet_socket_send(host->socket, &server, &buffer, 1);
}

void RawPeer::SendBareHeader() { SendCommands(""); }

std::string FragmentCommand(std::uint16_t sequence, std::uint16_t start, std::uint32_t count, std::uint32_t number,
                            std::uint32_t totalLength, std::uint32_t offset, const std::string& data) {
    ENetProtocolSendFragment command{};
    command.header.command = int{ENET_PROTOCOL_COMMAND_SEND_FRAGMENT} | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE};
    command.header.reliableSequenceNumber = htons(sequence);
    command.startSequenceNumber = htons(start);
    command.dataLength = htons(static_cast<enet_uint16>(data.size()));
    command.fragmentCount = htonl(count);
    command.fragmentNumber = htonl(number);
    command.totalLength = htonl(totalLength);
    command.fragmentOffset = htonl(offset);
    return Bytes(&command, sizeof command) + data;
}

std::string ReliableCommand(std::uint16_t sequence, const std::string& data) {
    ENetProtocolSendReliable command{};
    command.header.command = int{ENET_PROTOCOL_COMMAND_SEND_RELIABLE} | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE};
    command.header.reliableSequenceNumber = htons(sequence);
    command.dataLength = htons(static_cast<enet_uint16>(data.size()));
    return Bytes(&command, sizeof command) + data;
}

std::string CommandOfKind(std::uint8_t kind, std::uint16_t sequence) {
    // Long enough for the largest command without data.
    std::array<char, sizeof(ENetProtocol)> command{};
    auto& header = *reinterpret_cast<ENetProtocolCommandHeader*>(command.data());
    header.command = static_cast<enet_uint8>(kind | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
    header.reliableSequenceNumber = htons(sequence);
    return Bytes(command.data(), command.size());
}
