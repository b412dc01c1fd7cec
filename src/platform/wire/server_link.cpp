/*
 * Shares one transport between a background thread and the link's user, under a mutex. Service,
 * called with the mutex held or the thread joined, puts received bytes in the inbox and turns
 * connection events into status. Take decodes one message per call, and Flush hands the outbox
 * over once the link is open.
 */
#include "platform/wire/server_link.h"

#include <utility>

namespace wire {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr PeerId Server = 0;
/// Long enough for a link that loses a fifth of its packets each way.
constexpr auto ConnectLimit = 8s;
constexpr auto FarewellLimit = 250ms;
constexpr auto KeepAliveInterval = 10ms;
constexpr std::size_t MaxInboxBytes = 32 * MaxMessageBytes;

}  // namespace

// The thread is the last member, so the others exist before it starts.
ServerLink::ServerLink(const Address& address)
    : thread([this, address](const std::stop_token& stop) { KeepAlive(stop, address); }) {}

ServerLink::~ServerLink() {
    thread.request_stop();
    thread.join();
    if (status != Status::Open) return;
    Flush();
    transport->Close(Server);
    // With the thread joined, Service needs no lock here; the loop ends early once the disconnect
    // makes the status Lost.
    const auto deadline = Stopwatch::now() + FarewellLimit;
    while (status == Status::Open && Stopwatch::now() < deadline) Service(1);
}

void ServerLink::KeepAlive(const std::stop_token& stop, const Address& address) {
    // Looking up a name can take long, so it is done here.
    std::unique_ptr<Transport> connecting = Transport::Connect(address);
    const auto deadline = Stopwatch::now() + ConnectLimit;
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    transport = std::move(connecting);
    while (status <= Status::Open && !stop.stop_requested()) {
        Service(0);
        if (status == Status::Connecting && (!transport || Stopwatch::now() > deadline)) status = Status::Unreachable;
        // Frees the mutex for callers while waiting; the predicate is never true, so only the
        // interval or a stop request ends the wait.
        sleeper.wait_for(lock, stop, KeepAliveInterval, [] { return false; });
    }
}

void ServerLink::Service(int waitMilliseconds) {
    if (!transport || status > Status::Open) return;
    const auto keep = [this](PeerId, std::string_view bytes) {
        // Counting the string object too bounds a flood of empty messages; 32 waiting messages of
        // full size already pass the limit.
        inboxBytes += inbox.emplace_back(bytes).size() + sizeof(std::string);
        if (inboxBytes > MaxInboxBytes) status = Status::Broken;
    };
    const auto end = [this](PeerId) { status = status == Status::Connecting ? Status::Unreachable : Status::Lost; };
    transport->Poll({[this](PeerId) { status = Status::Open; }, keep, end}, waitMilliseconds);
}

ServerLink::Status ServerLink::CurrentStatus() const {
    const std::lock_guard lock(mutex);
    return inbox.empty() ? status : Status::Open;
}

int ServerLink::RoundTripMilliseconds() const {
    const std::lock_guard lock(mutex);
    return status == Status::Open ? transport->RoundTripMilliseconds(Server) : 0;
}

void ServerLink::Poll() {
    const std::lock_guard lock(mutex);
    Service(0);
}

std::optional<ServerMessage> ServerLink::Take() {
    const std::lock_guard lock(mutex);
    if (inbox.empty()) return std::nullopt;
    std::optional<ServerMessage> message = DecodeFromServer(inbox.front());
    inboxBytes -= inbox.front().size() + sizeof(std::string);
    inbox.pop_front();
    if (!message) {
        status = Status::Broken;
        // Nothing after an unreadable message is delivered, and the empty inbox lets CurrentStatus
        // show Broken at once.
        inbox.clear();
    }
    return message;
}

void ServerLink::Flush() {
    const std::lock_guard lock(mutex);
    if (status != Status::Open || outbox.empty()) return;
    // The mutex does not cover Send's use of the outbox, so Send and Flush belong on one thread.
    for (const std::string& bytes : std::exchange(outbox, {})) transport->Send(Server, bytes);
    transport->Flush();
}

}  // namespace wire
