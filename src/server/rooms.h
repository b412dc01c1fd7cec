/// The room service: room lists, rooms, and the relay of their events.
#pragma once

#include <list>
#include <map>
#include <set>
#include <tuple>

#include "platform/wire/messages.h"
#include "platform/wire/transport.h"

namespace server {

using wire::PeerId;

class Rooms {
public:
    explicit Rooms(wire::Transport& transport) : transport(transport) {}

    /// For a peer whose credentials were checked.
    void Admit(PeerId peer, const wire::Hello& hello);
    void Remove(PeerId peer);

    /// Each gives false for a message that no honest client sends.
    bool Handle(PeerId peer, const wire::WatchRoomList& message);
    bool Handle(PeerId peer, const wire::CreateRoom& message);
    bool Handle(PeerId peer, const wire::JoinRoom& message);
    bool Handle(PeerId peer, const wire::LeaveRoom& message);
    bool Handle(PeerId peer, const wire::ChangeProperties& message);
    bool Handle(PeerId peer, const wire::ChangeAccess& message);
    bool Handle(PeerId peer, const wire::RoomEvent& message);
    bool Handle(PeerId peer, const wire::AskForCounts& message);
    bool Handle(PeerId /*peer*/, const auto& /*message*/) { return false; }

private:
    struct Member {
        PeerId peer;
        int actorId;
    };
    struct Room {
        RoomInfo info;
        std::vector<std::string> listedProperties;
        std::string passwordDigest;
        /// Oldest first.
        std::vector<Member> members;
        int lastActorId = 0;
        /// `info` with only the listed properties, made again whenever `info` changes.
        RoomInfo listing;

        void Relist();
        wire::Refusal Check(const std::string& offeredDigest) const;
    };
    /// The rooms of one application, game version and region.
    struct Realm {
        std::list<Room> rooms;
        std::set<PeerId> watchers;
        int guestCount = 0;
        /// The whole list of the rooms that it shows, as sent; empty once a room in it has changed.
        std::string wholeList;

        const std::string& WholeList();
    };
    using Realms = std::map<std::tuple<std::string, std::string, CloudRegionCode>, Realm>;
    struct Guest {
        Realms::iterator realm;
        Room* room = nullptr;
        int actorId = 0;

        Realm& Home() const { return realm->second; }
    };

    void Enter(PeerId peer, Room& room);
    void Leave(PeerId peer);
    /// Tells the watchers how the room now stands in the list.
    void Publish(Realm& realm, const Room& room);
    void Send(PeerId peer, const wire::ServerMessage& message);
    void SendToMembers(const Room& room, const wire::ServerMessage& message);

    wire::Transport& transport;
    Realms realms;
    std::map<PeerId, Guest> guests;
};

}  // namespace server
