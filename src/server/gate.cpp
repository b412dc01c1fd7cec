#include "server/gate.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using wire::Refusal;

constexpr auto GreetingLimit = 10s;
constexpr auto SweepInterval = 1s;
// What a message costs its sender: 2000 events, 20 other requests or two megabytes a second, after a first burst.
constexpr auto EventCost = 500us;
constexpr auto RequestCost = 50ms;
constexpr auto ByteCost = 500ns;
constexpr auto Burst = 4s;
/// Only events are large.
constexpr std::size_t MaxRequestBytes = 2 * wire::MaxChatBytes;

}  // namespace

Gate::Gate(wire::Transport& socket, const Tokens& issuer, const GateRules& gateRules)
    : transport(socket),
      tokens(issuer),
      rules(gateRules),
      rooms(socket),
      friendLobbies(socket, rules.latestVersion),
      visitors(rules.MaxConnections()) {}

void Gate::Poll(int waitMilliseconds) {
    transport.Poll({[this](PeerId peer) {
                        visitors[peer] = {Role::Stranger, Stopwatch::now()};
                    },
                    [this](PeerId peer, std::string_view bytes) { OnMessage(peer, bytes); },
                    [this](PeerId peer) { OnDisconnected(peer); }},
                   waitMilliseconds);
    DropLoiterers();
}

void Gate::OnMessage(PeerId peer, std::string_view bytes) {
    const std::optional<wire::ClientMessage> message = wire::DecodeFromClient(bytes);
    const bool isAffordable = message && Charge(visitors[peer], *message, bytes.size());
    if (isAffordable && Route(peer, *message)) return;
    Log::Info("Dropping connection {}: {}.", peer,
              message && !isAffordable ? "it sends too much" : "it makes no sense");
    transport.Drop(peer);
}

void Gate::OnDisconnected(PeerId peer) {
    const Role role = std::exchange(visitors[peer].role, Role::None);
    if (role == Role::StoreClient) friendLobbies.Remove(peer);
    if (role != Role::RoomClient) return;
    rooms.Remove(peer);
    --playerCount;
}

bool Gate::Charge(Visitor& visitor, const wire::ClientMessage& message, std::size_t size) const {
    const bool isEvent = std::holds_alternative<wire::RoomEvent>(message);
    const Stopwatch::time_point now = Stopwatch::now();
    visitor.paidUntil =
        std::max(visitor.paidUntil, now) + (isEvent ? EventCost : RequestCost) + ByteCost * static_cast<int>(size);
    return visitor.paidUntil <= now + Burst && (isEvent || size <= MaxRequestBytes);
}

bool Gate::Route(PeerId peer, const wire::ClientMessage& message) {
    return std::visit(
        [this, peer](const auto& content) {
            switch (visitors[peer].role) {
                case Role::Stranger: return this->Greet(peer, content);
                case Role::RoomClient: return rooms.Handle(peer, content);
                case Role::StoreClient: return friendLobbies.Handle(peer, content);
                default: return true;
            }
        },
        message);
}

bool Gate::Greet(PeerId peer, const wire::Hello& hello) {
    if (const Refusal refusal = Check(hello); refusal != Refusal::None) {
        Refuse(peer, refusal);
        return true;
    }
    visitors[peer].role = Role::RoomClient;
    ++playerCount;
    rooms.Admit(peer, hello);
    return true;
}

Refusal Gate::Check(const wire::Hello& hello) const {
    if (hello.protocol != wire::ProtocolVersion) return Refusal::WrongProtocol;
    const wire::Credentials& given = hello.credentials;
    const bool isProven = !given.token.empty()    ? tokens.IsRoomToken(given.token, given.playerId, hello.application)
                          : !given.ticket.empty() ? friendLobbies.IsTicket(given.ticket)
                                                  : rules.allowGuests;
    if (!isProven) return Refusal::NotAuthenticated;
    return playerCount < rules.maxPlayers ? Refusal::None : Refusal::ServerFull;
}

bool Gate::Greet(PeerId peer, const wire::StoreHello& hello) {
    if (hello.name.empty() || hello.name.size() > wire::MaxNameBytes) return false;
    const wire::Credentials& given = hello.credentials;
    if (hello.protocol != wire::ProtocolVersion) {
        Refuse(peer, Refusal::WrongProtocol);
    } else if (!tokens.IsRoomToken(given.token, given.playerId, std::string(wire::StoreApplication))) {
        Refuse(peer, Refusal::NotAuthenticated);
    } else {
        // A player's id is eight random bytes in hexadecimal.
        visitors[peer].role = Role::StoreClient;
        friendLobbies.Admit(peer, std::strtoull(given.playerId.c_str(), nullptr, 16), hello.name);
    }
    return true;
}

void Gate::Refuse(PeerId peer, Refusal reason) {
    visitors[peer].role = Role::Refused;
    transport.Send(peer, wire::EncodeForClient(wire::Refused{reason}));
    transport.Close(peer);
}

void Gate::DropLoiterers() {
    const Stopwatch::time_point now = Stopwatch::now();
    if (now < nextSweep) return;
    nextSweep = now + SweepInterval;
    for (PeerId peer = 0; peer < Count(visitors); ++peer) {
        const Visitor& visitor = visitors[peer];
        const bool isUnproven = visitor.role == Role::Stranger || visitor.role == Role::Refused;
        if (isUnproven && now - visitor.arrived > GreetingLimit) transport.Drop(peer);
    }
}

}  // namespace server
