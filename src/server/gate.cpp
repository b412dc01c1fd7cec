/*
 * Takes each connection from its first packet to its end and hands its messages to the service
 * that its role allows. A peer arrives as a Stranger; an accepted Hello makes it a RoomClient, an
 * accepted StoreHello a StoreClient, and a refusal makes it Refused. OnMessage decodes, charges
 * the sender through Charge and then calls Route, and false from either ends the connection.
 * `visitors` is indexed by peer, while `players`, `playerCount` and `admissions` concern room
 * clients only and are undone in OnDisconnected.
 */
#include "server/gate.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using wire::Refusal;

/// From the first packet of a connection.
constexpr auto GreetingLimit = 10s;
constexpr auto SweepInterval = 1s;
// What a message costs its sender: 500 events, 20 other requests or 64 kilobytes a second, after a first burst of
// ten seconds' worth. A fighter sends some 60 small events a second, at most 6 kilobytes. After a stall of eight
// seconds it sends the frames that it owes in one go, some 500 events, and a spectator's catch-up stream and an avatar
// are a few kilobytes each.
constexpr auto EventCost = 2ms;
constexpr auto RequestCost = 50ms;
// Whole nanoseconds: 1,000,000,000 / 65,536 is cut to 15,258 a byte.
constexpr auto ByteCost = std::chrono::nanoseconds(std::chrono::seconds(1)) / (64 << 10);
constexpr auto Burst = 10s;
/// A player's earlier room client that has been silent for this long gives way to a new one.
constexpr auto SilenceBeforeTakeover = 2s;
/// Only events are large.
constexpr std::size_t MaxRequestBytes = 2 * wire::MaxChatBytes;
/// Each player may also run a store client. No network holds more than this share of the players.
constexpr int ConnectionsPerPlayer = 2;
constexpr int NetworksToFillTheServer = 8;

}  // namespace

// An address gets half as many players as peers, since a player may hold two connections: 16 peers
// leave 8 players.
Gate::Gate(wire::Transport& socket, const Tokens& issuer, const GateRules& gateRules)
    : transport(socket),
      tokens(issuer),
      rules(gateRules),
      rooms(socket),
      friendLobbies(socket, rules.latestVersion),
      visitors(rules.MaxConnections()),
      admissions(rules.connections.maxPeersPerAddress / ConnectionsPerPlayer,
                 rules.maxPlayers / NetworksToFillTheServer) {}

void Gate::Poll(int waitMilliseconds) {
    transport.Poll({[this](PeerId peer) {
                        visitors[peer] = {Role::Stranger, transport.FirstHeard(peer)};
                    },
                    [this](PeerId peer, std::string_view bytes) { OnMessage(peer, bytes); },
                    [this](PeerId peer) { OnDisconnected(peer); }},
                   waitMilliseconds);
    rooms.Pump();
    friendLobbies.Pump();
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
    // Check calls this itself after a Drop, so it may run twice for one peer. The second run finds
    // Role::None and stops before the counts are lowered again.
    const Role role = std::exchange(visitors[peer].role, Role::None);
    tokens.Spend(std::exchange(visitors[peer].token, {}));
    if (role == Role::StoreClient) friendLobbies.Remove(peer);
    if (role != Role::RoomClient) return;
    rooms.Remove(peer);
    admissions.Leave(std::exchange(visitors[peer].address, {}));
    --playerCount;
    const std::string player = std::exchange(visitors[peer].player, {});
    if (const auto found = players.find(player); found != players.end() && found->second == peer) players.erase(found);
}

bool Gate::Charge(Visitor& visitor, const wire::ClientMessage& message, std::size_t size) const {
    const bool isEvent = std::holds_alternative<wire::RoomEvent>(message);
    const Stopwatch::time_point now = Stopwatch::now();
    // `paidUntil` is the time up to which the sender's messages have used its allowance. An event
    // of 100 bytes adds 2 ms and 100 times 15,258 ns, about 3.5 ms. Silence lets the clock catch
    // up, and being more than Burst ahead of it is too much. The max keeps a long idle time from
    // being saved up on top of that burst.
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
        // True although refused: Refuse has sent the reason and closed, and false would have
        // OnMessage drop the peer as well.
        Refuse(peer, refusal);
        return true;
    }
    Visitor& visitor = visitors[peer];
    visitor.address = transport.AddressOf(peer);
    if (!admissions.Admit(visitor.address)) {
        Refuse(peer, Refusal::ServerFull);
        return true;
    }
    visitor.role = Role::RoomClient;
    visitor.token = hello.credentials.token;
    visitor.player = PlayerOf(hello);
    if (!visitor.player.empty()) players[visitor.player] = peer;
    ++playerCount;
    transport.Trust(peer);
    rooms.Admit(peer, hello);
    return true;
}

Refusal Gate::Check(const wire::Hello& hello) {
    if (hello.protocol != wire::ProtocolVersion) return Refusal::WrongProtocol;
    const wire::Credentials& given = hello.credentials;
    // A token goes before a ticket, and a ticket before a guest. PlayerOf must choose in the same
    // order, or the proof would be for one player and the entry for another.
    const bool isProven = !given.token.empty()    ? tokens.IsRoomToken(given.token, given.playerId, hello.application)
                          : !given.ticket.empty() ? friendLobbies.IsTicket(given.ticket)
                                                  : rules.allowGuests;
    if (!isProven) return Refusal::NotAuthenticated;
    if (const auto earlier = players.find(PlayerOf(hello)); earlier != players.end()) {
        // A connection that went silent is most likely one that the player has left behind.
        if (Stopwatch::now() - transport.LastHeard(earlier->second) < SilenceBeforeTakeover)
            return Refusal::AlreadyConnected;
        // This comes after the proof, so an unproven hello cannot push a player out, and before
        // the count, so the player's own place is free again: at 100 of 100 the count falls to 99
        // and the new connection fits.
        transport.Drop(earlier->second);
        OnDisconnected(earlier->second);
    }
    return playerCount < rules.maxPlayers ? Refusal::None : Refusal::ServerFull;
}

std::string Gate::PlayerOf(const wire::Hello& hello) const {
    const wire::Credentials& given = hello.credentials;
    if (!given.token.empty()) return given.playerId;
    return given.ticket.empty() ? "" : friendLobbies.PlayerOfTicket(given.ticket);
}

bool Gate::Greet(PeerId peer, const wire::StoreHello& hello) {
    if (hello.name.empty() || hello.name.size() > wire::MaxNameBytes) return false;
    const wire::Credentials& given = hello.credentials;
    if (hello.protocol != wire::ProtocolVersion) {
        Refuse(peer, Refusal::WrongProtocol);
    } else if (!tokens.IsRoomToken(given.token, given.playerId, std::string(wire::StoreApplication))) {
        Refuse(peer, Refusal::NotAuthenticated);
    } else {
        // No look for an earlier connection here, as FriendLobbies::Admit replaces it. Store
        // clients count neither in `playerCount` nor in `admissions`.
        visitors[peer].role = Role::StoreClient;
        visitors[peer].token = given.token;
        transport.Trust(peer);
        friendLobbies.Admit(peer, given.playerId, hello.name);
    }
    return true;
}

void Gate::Refuse(PeerId peer, Refusal reason) {
    // From now on Route ignores what the peer sends, and DropLoiterers cuts it off if it lingers.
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
        // With sweeps a second apart, an unproven peer goes some 10 to 11 seconds after it
        // arrived.
        if (isUnproven && now - visitor.arrived > GreetingLimit) transport.Drop(peer);
    }
}

}  // namespace server
