/*
 * Drives the transport by hand: `Poll` turns its events into `connected`, `ended` and the inbox,
 * and nothing arrives between polls. The waits repeat `Poll` through `Eventually` until what they
 * look for is there.
 */
#include "support/raw_client.h"

#include <thread>

// The step runs before the deadline is looked at, so at least once, even with no patience.
bool Eventually(const std::function<bool()>& step, double patience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

RawClient::RawClient(int port) : transport(wire::Transport::Connect({"127.0.0.1", port})) {
    Eventually([this] {
        Poll();
        return connected;
    });
}

void RawClient::SendBytes(std::string_view bytes) {
    transport->Send(0, bytes);
    transport->Flush();
}

void RawClient::Poll() {
    transport->Poll(
        {[this](wire::PeerId) { connected = true; },
         [this](wire::PeerId, std::string_view bytes) { inbox.push_back(wire::DecodeFromServer(bytes).value()); },
         [this](wire::PeerId) { ended = true; }});
}

std::optional<wire::ServerMessage> RawClient::NextMessage() {
    Eventually([this] {
        Poll();
        return !inbox.empty() || ended;
    });
    // Messages that came before the connection ended are still handed out, oldest first.
    if (inbox.empty()) return std::nullopt;
    const wire::ServerMessage message = std::move(inbox.front());
    inbox.pop_front();
    return message;
}

// The oldest unread message counts as the answer, so earlier ones must be taken first. Without an
// answer, `value()` throws.
wire::Refusal RawClient::Try(const wire::ClientMessage& request) {
    Send(request);
    const wire::ServerMessage answer = NextMessage().value();
    const auto* refused = std::get_if<wire::Refused>(&answer);
    return refused ? refused->reason : wire::Refusal::None;
}

bool RawClient::IsDropped(double patience) {
    return Eventually(
        [this] {
            Poll();
            return ended;
        },
        patience);
}
