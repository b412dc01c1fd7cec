/// A client of the room transport that speaks its datagrams by hand as well as through the library, so that it can
/// send what no honest client sends: commands made up, acknowledgements left out.
#pragma once

#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/wire/messages.h"

class RawPeer {
public:
    using Clock = std::chrono::steady_clock;

    /// Binds to that loopback address and starts to connect with a cookie fetched by hand.
    RawPeer(int port, const std::string& from);
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    /// Services the connection until it is made, it fails or the deadline passes.
    bool AwaitConnection(Clock::time_point deadline);
    /// Sends a message as an honest client does, and waits for an answer of that kind.
    void Send(const wire::ClientMessage& message);
    template <class Message>
    std::optional<Message> Await(Clock::time_point deadline) {
        while (Clock::now() < deadline && IsConnected()) {
            if (std::optional<wire::ServerMessage> next = Receive()) {
                if (auto* found = std::get_if<Message>(&*next)) return *found;
            }
        }
        return std::nullopt;
    }
    /// Acknowledges and reads what has come, without waiting, and throws it away.
    void Service();
    /// Reads the socket and throws all away without acknowledging anything; notes whether the server hung up.
    void Ignore();
    bool HasBeenToldToGo() const { return isToldToGo; }

    /// A datagram of these commands with the connection's header.
    void SendCommands(const std::string& commands);
    /// A datagram of nothing but the connection's header.
    void SendBareHeader();

    bool IsConnected() const { return peer && peer->state == ENET_PEER_STATE_CONNECTED; }
    const ENetPeer& Peer() const { return *peer; }
    /// The reliable sequence number that the server waits for next from this peer's messages.
    std::uint16_t NextSequence() const {
        return static_cast<std::uint16_t>(peer->channels[0].outgoingReliableSequenceNumber + 1);
    }

private:
    std::optional<wire::ServerMessage> Receive();
    std::string Header() const;

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    ENetAddress server{};
    bool isToldToGo = false;
};

/// Asks the server on that port for a cookie from that socket; nothing when it does not answer.
std::optional<std::uint32_t> FetchCookie(int socket, int port);

/// Commands, in network order, for `RawPeer::SendCommands`.
std::string FragmentCommand(std::uint16_t sequence, std::uint16_t start, std::uint32_t count, std::uint32_t number,
                            std::uint32_t totalLength, std::uint32_t offset, const std::string& data);
std::string ReliableCommand(std::uint16_t sequence, const std::string& data);
std::string CommandOfKind(std::uint8_t kind, std::uint16_t sequence);
