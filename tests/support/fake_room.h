/// An online interface whose other end is the test: it keeps what the game sends, and delivers what it is given.
#pragma once

#include <vector>

#include "netcode/multiplayer_api.h"

class FakeRoom : public NullMultiplayerAPI {
public:
    struct Sent {
        Bytes bytes;
        /// Empty for everybody.
        std::vector<int> targets;
        bool operator==(const Sent&) const = default;
    };

    /// Becomes the launched game's interface, not yet in a room.
    static FakeRoom& Install(int localActor);

    std::vector<Sent> sent;

    /// These reach the game in its next step, as they would from a service.
    void Create();
    void Join();
    void Arrive(int actor) { RaiseOnPlayerConnectedToMatch(PlayerInformation({actor})); }
    void Leave(int actor) { RaiseOnPlayerDisconnectedFromMatch(PlayerInformation({actor})); }
    void Deliver(int sender, const Bytes& bytes);

    /// Puts the game at once into a room of these actors, whose first is the host.
    void Seat(const std::vector<int>& actors);
    /// Delivers one message, and has the game read it at once.
    void Receive(int sender, const Bytes& bytes);
    /// What the lobby does when a match starts, without its screens.
    static void BeginMatch();

    std::optional<PlayerInformation> Player() const override { return PlayerInformation({localActor}); }
    NetworkState GetConnectionState() const override {
        return isInRoom ? NetworkState::Client : NetworkState::Disconnected;
    }
    void DisconnectFromMatch() override { isInRoom = false; }
    bool SendNetworkMessage(const Bytes& bytes) override { return SendNetworkMessageTo({}, bytes); }
    bool SendNetworkMessageTo(std::span<const int> actors, const Bytes& bytes) override;
    int SendID() const override { return lastSender; }

private:
    int localActor = 0;
    int lastSender = 0;
    bool isInRoom = false;
};
