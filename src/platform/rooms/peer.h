/// More room clients than the game's own, for load tests.
#pragma once

#include <memory>
#include <utility>

class RoomClient;

namespace PhotonNetwork {

/// Null stands for the game's own client.
using Peer = std::shared_ptr<RoomClient>;

/// The client that the functions of PhotonNetwork and the pump work on.
inline Peer currentPeer;

Peer NewPeer();

/// Makes a peer the current one while it lives.
class PeerScope {
public:
    explicit PeerScope(Peer peer) : previous(std::exchange(currentPeer, std::move(peer))) {}
    ~PeerScope() { currentPeer = std::move(previous); }
    PeerScope(const PeerScope&) = delete;
    PeerScope& operator=(const PeerScope&) = delete;

private:
    Peer previous;
};

}  // namespace PhotonNetwork
