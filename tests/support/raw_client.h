/// A client that speaks to the server by hand, honestly or not.
#pragma once

#include <chrono>
#include <deque>
#include <functional>

#include "platform/wire/messages.h"
#include "platform/wire/transport.h"
#include "sim/child_process.h"

/// Runs `step` every millisecond until it gives true. False after `patience` seconds.
bool Eventually(const std::function<bool()>& step, double patience = PeerPatience);

class RawClient {
public:
    /// Returns once it is connected.
    explicit RawClient(int port);

    void Send(const wire::ClientMessage& message) { SendBytes(wire::EncodeForServer(message)); }
    void SendBytes(std::string_view bytes);
    void Poll();

    /// Waits for the next message; nothing when that is of another kind, or none comes.
    template <class Message>
    std::optional<Message> Next() {
        const std::optional<wire::ServerMessage> next = NextMessage();
        const Message* message = next ? std::get_if<Message>(&*next) : nullptr;
        return message ? std::optional(*message) : std::nullopt;
    }
    /// Sends a request and gives the refusal that answers it; None for any other answer.
    wire::Refusal Try(const wire::ClientMessage& request);
    bool IsDropped(double patience = PeerPatience);

    std::deque<wire::ServerMessage> inbox;

private:
    std::optional<wire::ServerMessage> NextMessage();

    std::unique_ptr<wire::Transport> transport;
    bool connected = false;
    bool ended = false;
};
