/// Stands between the socket and the two services: lets in only who proves themselves, and drops whoever sends
/// garbage or floods.
#pragma once

#include <chrono>
#include <map>

#include "server/friend_lobbies.h"
#include "server/login_limits.h"
#include "server/rooms.h"
#include "server/tokens.h"

namespace server {

struct GateRules {
    /// Room clients at one time.
    int maxPlayers = 500;
    /// Lets room clients in that bring no credentials at all.
    bool allowGuests = false;
    /// What the store tells games is the newest version.
    std::string latestVersion;
    /// Connections by address, and queues. The number of connections follows from the number of players.
    wire::TransportLimits connections;

    /// Each player may also run a store client, and a few more need a connection to be told that there is no room.
    int MaxConnections() const { return 2 * maxPlayers + 16; }
    wire::TransportLimits TransportLimits() const {
        wire::TransportLimits limits = connections;
        limits.maxPeers = MaxConnections();
        return limits;
    }
};

class Gate {
public:
    Gate(wire::Transport& transport, const Tokens& tokens, const GateRules& rules);

    /// Waits that long for traffic, and handles it.
    void Poll(int waitMilliseconds);

private:
    using Stopwatch = std::chrono::steady_clock;
    enum class Role { None, Stranger, Refused, RoomClient, StoreClient };
    struct Visitor {
        Role role = Role::None;
        Stopwatch::time_point arrived;
        /// Every message moves this into the future; a flood moves it too far.
        Stopwatch::time_point paidUntil;
        /// Whom a room client's credentials name; empty for a guest.
        std::string player;
        /// What it came in with, spent when it leaves.
        std::string token;
        /// Where an admitted room client is, as it counts towards its address and network.
        std::string address;
    };

    void OnMessage(PeerId peer, std::string_view bytes);
    void OnDisconnected(PeerId peer);
    bool Charge(Visitor& visitor, const wire::ClientMessage& message, std::size_t size) const;
    bool Route(PeerId peer, const wire::ClientMessage& message);
    bool Greet(PeerId peer, const wire::Hello& hello);
    bool Greet(PeerId peer, const wire::StoreHello& hello);
    bool Greet(PeerId /*peer*/, const auto& /*message*/) { return false; }
    wire::Refusal Check(const wire::Hello& hello);
    /// Whom the credentials name, once they are checked.
    std::string PlayerOf(const wire::Hello& hello) const;
    void Refuse(PeerId peer, wire::Refusal reason);
    void DropLoiterers();

    wire::Transport& transport;
    const Tokens& tokens;
    const GateRules rules;
    Rooms rooms;
    FriendLobbies friendLobbies;
    /// By peer.
    std::vector<Visitor> visitors;
    int playerCount = 0;
    AdmissionLimits admissions;
    /// The room client of each player who has one.
    std::map<std::string, PeerId> players;
    Stopwatch::time_point nextSweep;
};

}  // namespace server
