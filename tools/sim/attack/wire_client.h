/// A room or store client that speaks the messages by hand, for players honest or not.
#pragma once

#include <chrono>
#include <deque>
#include <memory>

#include "platform/wire/messages.h"
#include "platform/wire/transport.h"

class WireClient {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts to connect; `IsConnected` tells when it has.
    explicit WireClient(int port);

    void Send(const wire::ClientMessage& message) { SendBytes(wire::EncodeForServer(message)); }
    void SendBytes(std::string_view bytes);
    /// Handles what has arrived, without waiting.
    void Poll();
    /// Polls until a message of that kind arrives, the connection ends or the deadline passes.
    template <class Message>
    std::optional<Message> Await(Clock::time_point deadline) {
        for (;;) {
            while (!inbox.empty()) {
                const wire::ServerMessage next = std::move(inbox.front());
                inbox.pop_front();
                if (const auto* message = std::get_if<Message>(&next)) return *message;
                if (std::holds_alternative<wire::Refused>(next)) return std::nullopt;
            }
            if (ended || Clock::now() > deadline) return std::nullopt;
            Wait();
        }
    }
    bool AwaitConnection(Clock::time_point deadline);

    bool IsConnected() const { return connected; }
    bool HasEnded() const { return ended; }

    std::deque<wire::ServerMessage> inbox;

private:
    void Wait();

    std::unique_ptr<wire::Transport> transport;
    bool connected = false;
    bool ended = false;
};
