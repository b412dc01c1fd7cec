/*
 * Drives the transport by polling on the caller's own thread: the callbacks run inside `Poll`,
 * fill the inbox and set the two flags that the waiting loops test.
 */
#include "sim/attack/wire_client.h"

#include <thread>

// Without a transport the client counts as ended, so waits give up at once.
WireClient::WireClient(int port) : transport(wire::Transport::Connect({"127.0.0.1", port})) { ended = !transport; }

void WireClient::SendBytes(std::string_view bytes) {
    if (!transport || ended) return;
    transport->Send(0, bytes);
    transport->Flush();
}

void WireClient::Poll() {
    if (!transport || ended) return;
    transport->Poll({[this](wire::PeerId) { connected = true; },
                     [this](wire::PeerId, std::string_view bytes) {
                         // Bytes that do not decode are dropped and the connection goes on.
                         if (auto message = wire::DecodeFromServer(bytes)) inbox.push_back(std::move(*message));
                     },
                     [this](wire::PeerId) { ended = true; }});
}

bool WireClient::AwaitConnection(Clock::time_point deadline) {
    while (!connected && !ended && Clock::now() < deadline) Wait();
    return connected && !ended;
}

void WireClient::Wait() {
    Poll();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}
